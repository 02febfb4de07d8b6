/*
 * Signs the player in as a guest or a registered user, then opens the realtime socket, and reports
 * both steps through one `AsyncResult`. `InitSession` starts the routine and `SetUpSession`
 * carries it out; the ids it needs are kept in the preferences between runs. Calls to the server
 * use the session alone, while `Authenticated` asks for an unexpired session and an open socket.
 */
#include "backend/server/nakama_connector.h"

#include "backend/accounts/credentials.h"
#include "platform/preferences.h"

namespace Nimbra {
using Platform::GameServerClient;
using Platform::WebSocket;

namespace {

constexpr const char* DeviceIdKey = "nakama.deviceId";
constexpr const char* Auth0IdKey = "nakama.auth0Id";
constexpr const char* SessionKey = "nakama.session";
constexpr double SocketTimeoutSeconds = 100;

Platform::Preferences& Preferences() {
    return Service<Platform::Preferences>();
}

// Gives callers a task that has already failed, so they can handle a missing session like any
// other failed call.
Platform::GameServerTask<std::string> FailedForLackOfSession() {
    return std::make_shared<Platform::GameServerCall<std::string>>(true, std::nullopt, false, "There is no session");
}

} // namespace

std::string NakamaConnector::GetDeviceId() {
    if (std::string kept = Preferences().GetString(DeviceIdKey); !kept.empty())
        return kept;
    std::string copy = Credentials::Load().DeviceId;
    if (!copy.empty()) {
        Log::Warning("The device id that signs the player in was not in the preferences; it was taken from {}",
                     Credentials::GetCredentialsPath().string());
        // Puts the copy back, so the next call finds it in the preferences.
        Preferences().SetString(DeviceIdKey, copy);
    }
    return copy;
}

void NakamaConnector::SetDeviceId(const std::string& deviceId) {
    Preferences().SetString(DeviceIdKey, deviceId);
    Credentials credentials = Credentials::Load();
    credentials.SaveCredentials();
}

void NakamaConnector::RemoveDeviceId() {
    Preferences().DeleteKey(DeviceIdKey);
}

void NakamaConnector::RemoveAuth0Id() {
    Preferences().DeleteKey(Auth0IdKey);
}

void NakamaConnector::RemoveSessionToken() {
    Preferences().DeleteKey(SessionKey);
}

AsyncResult NakamaConnector::InitSession(SessionOptions options) {
    // The old result has to be settled here: its routine is stopped next and would never complete
    // it, leaving its waiters hanging.
    if (Busy())
        _setUp->SetFailure("A newer set-up took over");
    _routines.StopAll();
    _setUp = NewResult();
    _routines.Start(SetUpSession(std::move(options), _setUp));
    return _setUp;
}

AsyncResult NakamaConnector::Reconnect(bool useGuest) {
    return Busy() ? _setUp : InitSession({.useDeviceId = useGuest});
}

Routine NakamaConnector::SetUpSession(SessionOptions options, AsyncResult result) {
    _session.reset();
    auto& client = Service<GameServerClient>();
    client.retryConfiguration = {.baseDelay = TimeSpan(1), .maxRetries = 5};
    // Runs for registered players too, so a device id exists if they later sign in as guests. A
    // new one is made only when neither the preferences nor the credentials hold one.
    if (GetDeviceId().empty())
        SetDeviceId(Random::NewGuid());

    const std::string customId = options.auth0Id.value_or(Preferences().GetString(Auth0IdKey));
    // With no options, a stored id "abc" signs in as registered and an empty one as guest.
    // `useDeviceId` overrides both, and leaves the stored id in place for a later set-up.
    const bool registered = !options.useDeviceId && (options.auth0Id || !customId.empty());
    if (registered && !customId.empty())
        Preferences().SetString(Auth0IdKey, customId);
    const auto authentication =
        registered ? client.AuthenticateCustom(customId) : client.AuthenticateDevice(GetDeviceId());
    co_await authentication;
    if (!authentication->result) {
        Log::Error("No session with the game server: {}", authentication->error);
        // Only a refused registered id gets the special text; a refused guest or a lost connection
        // reports the client's own error.
        result->SetFailure(registered && authentication->wasRefused ? IdentityRefused : authentication->error);
        co_return;
    }

    _session = authentication->result;
    Preferences().SetString(SessionKey, _session->authToken);
    _socket = client.OpenSocket(*_session, true, "en");
    const double deadline = Time::Unscaled() + SocketTimeoutSeconds;
    // Ends when the socket leaves `Connecting` or after 100 seconds, so the state must be checked
    // again below. If it is not open the set-up fails, though the session is kept.
    co_await While{[&] { return _socket->GetState() == WebSocket::State::Connecting && Time::Unscaled() < deadline; }};
    if (Available()) {
        result->SetSuccess();
    } else {
        _socket->Close();
        result->SetFailure("The realtime socket did not connect");
    }
}

void NakamaConnector::Disconnect() {
    // Closing during a set-up could shut the very socket it is waiting for.
    if (_socket && !Busy())
        _socket->Close();
}

bool NakamaConnector::Available() const {
    return _socket && _socket->GetState() == WebSocket::State::Open;
}

bool NakamaConnector::Authenticated() const {
    return _session && !_session->IsExpired() && Available();
}

Platform::GameServerTask<std::string> NakamaConnector::GetDisplayName() const {
    return _session ? Service<GameServerClient>().GetDisplayName(*_session) : FailedForLackOfSession();
}

Platform::GameServerTask<std::string> NakamaConnector::Call(const std::string& rpcId,
                                                            const std::string& payload) const {
    return _session ? Service<GameServerClient>().Rpc(*_session, rpcId, payload) : FailedForLackOfSession();
}

} // namespace Nimbra
