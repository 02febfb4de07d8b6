/*
 * Carries requests to the game server and spreads what comes back. Send starts a routine for a
 * request, AwaitReply turns the reply into one response, and Complete hands that to the caller's
 * result and then to the events. Beside this, a monitor started by InitPostBoot looks at the
 * network every second, keeps the connection state that Send obeys, and starts a reconnect when
 * the session is gone.
 */
#include "backend/backend_manager.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "backend/accounts/account_manager.h"
#include "backend/dialogs.h"
#include "backend/server/nlog_event_request.h"
#include "backend/server/requests.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/store/store_manager.h"
#include "platform/device.h"

namespace Nimbra {
namespace {

constexpr int ReconnectAttempts = 3;
constexpr double ReconnectTimeoutGrowthSeconds = 20;

BackendResponse Failure(BackendEvents kind, ErrorCodes code, Strings title, Strings message) {
    return {kind, code, BackendError{.title = Localise(title), .message = Localise(message)}};
}

/// A refusal names its code; one that names none is the server's own failure.
BackendResponse Refused(BackendEvents kind, const ServerRefusal& refusal) {
    const ErrorCodes code = ParseEnum<ErrorCodes>(refusal.code).value_or(ErrorCodes::InternalServerError);
    BackendError error{.id = refusal.id,
                       .title = refusal.title.empty() ? Localise(Strings("ERROR_TitleError")) : refusal.title,
                       .message =
                           refusal.message.empty() ? Localise(Strings("ERROR_MessageUnexpected")) : refusal.message};
    // State sent along with a refusal is kept, and Complete passes it to OnStateUpdate just as it
    // does after a success.
    if (refusal.state)
        error.update = std::make_shared<ServerStateUpdate>(*refusal.state);
    // A refusal stays a failure whatever it names: the code Success is replaced by
    // InternalServerError.
    return {kind, code == ErrorCodes::Success ? ErrorCodes::InternalServerError : code, std::move(error)};
}

} // namespace

Ref<BackendManager> BackendManager::Instance() {
    return ApplicationBehaviour::BackendManager();
}

void BackendManager::Init() {
    // Only the boot subset is loaded here. InitDefinitions puts the whole catalogue in its place
    // later.
    SetCatalogue(LoadDefinitions(true));
    OnRequestFailure.Add(this, &BackendManager::DisconnectIfRefused);
}

void BackendManager::InitBoot(std::shared_ptr<const ServerStateUpdate> update) {
    PlayerInventory::InitBoot(update ? *update : ServerStateUpdate());
}

Routine BackendManager::InitDefinitions() {
    // Null means that a stored patch was unusable. LoadDefinitions has already asked for its
    // deletion by then, so that the reload below can start from the built-in catalogue.
    if (auto catalogue = LoadDefinitions(false)) {
        SetCatalogue(std::move(catalogue));
        co_return;
    }
    co_await BackendDialogs::Show(Strings("ERROR_TitlePatchStorageError"),
                                  Strings("ERROR_MessagePatchStorageReadFailed"));
    co_await BackendDialogs::Reload();
}

void BackendManager::InitPostBoot(std::shared_ptr<const ServerStateUpdate> setup) {
    // Without a setup nothing is started, and IsReady stays false.
    if (!setup)
        return;
    // First in line, so that everybody else applies an update by the clock that it sets.
    OnStateUpdate.Add(this, &BackendManager::SetServerTime);
    OnStateUpdate(*setup);
    PlayerInventory::InitPostBoot(*setup);
    if (const Ref<StoreManager> store = ApplicationBehaviour::StoreManager())
        store->Init(*setup);
    // Started last, since a value in _monitor is what makes IsReady true, and by now the inventory
    // and the store have had their setup.
    _monitor = RoutineRunner::StartRoutine(MonitorConnection());
}

void BackendManager::Shutdown() {
    if (const Ref<StoreManager> store = ApplicationBehaviour::StoreManager())
        store->Shutdown();
    PlayerInventory::Shutdown();
    // The member is emptied before the routine is stopped, so IsReady is already false during the
    // stop, and a second call finds nothing to stop.
    if (const auto monitor = std::exchange(_monitor, std::nullopt))
        monitor->Stop();
    _reconnect.Stop();
    OnRequestFailure.Remove(this, &BackendManager::DisconnectIfRefused);
}

Definitions& BackendManager::Definitions() const {
    return Catalogue();
}

std::shared_ptr<BackendResult> BackendManager::Send(const BackendRequest& request, int /*timeoutMillis*/) {
    const NLogEventRequest call = request.ToNLogEventRequest();
    const BackendEvents kind = request.GetEventType();
    const auto result = std::make_shared<BackendResult>();
    // Unknown is let through like Connected, so requests made before the monitor has first looked
    // at the network still go out.
    if (_connectionState == ConnectionStates::Unreachable) {
        // The failure events fire inside this call, so listeners hear of it before the caller
        // holds the result.
        Complete(*result, Failure(kind, ErrorCodes::ConnectionUnreachable, Strings("ERROR_TitleNetworkUnreachable"),
                                  Strings("ERROR_MessageNetworkUnreachable")));
    } else if (_connectionState == ConnectionStates::Lost) {
        Complete(*result, Failure(kind, ErrorCodes::ConnectionLost, Strings("ERROR_TitleConnectionLost"),
                                  Strings("ERROR_MessageConnectionLost")));
    } else {
        // The routine shares ownership of the result, so the caller may drop its own reference
        // before the reply arrives.
        _replies.Start(AwaitReply(kind, call.Send(request.GetRpcId()), result));
    }
    return result;
}

Routine BackendManager::AwaitReply(BackendEvents kind, Platform::GameServerTask<std::string> call,
                                   std::shared_ptr<BackendResult> result) {
    co_await call;
    std::optional<ServerStateUpdate> update;
    // An empty payload is read as "{}", which makes it a success that changes nothing. A payload
    // that cannot be read leaves the update empty and ends in the last branch below.
    if (call->result)
        update = ReadServerReply<ServerStateUpdate>(call->result->empty() ? "{}" : *call->result);

    const std::optional<ServerRefusal> refusal =
        call->wasRefused ? ReadServerReply<ServerRefusal>(call->refusal) : std::nullopt;
    if (update) {
        Complete(*result, {kind, ErrorCodes::Success, std::nullopt,
                           std::make_shared<ServerStateUpdate>(std::move(*update)), *call->result});
    } else if (refusal) {
        Log::Info("The server refused {}: {} {}", EnumName(kind), refusal->code, refusal->message);
        Complete(*result, Refused(kind, *refusal));
    } else {
        Log::Error("The request {} failed: {}", EnumName(kind), call->result ? "Unreadable payload" : call->error);
        // A failed call and an unreadable payload both report ConnectionLost. That concerns this
        // request alone: _connectionState is set by the monitor and stays as it is.
        Complete(*result, Failure(kind, ErrorCodes::ConnectionLost, Strings("ERROR_TitleGameSparksProxyREST"),
                                  Strings("ERROR_MessageUnexpectedSetup")));
    }
}

void BackendManager::Complete(BackendResult& result, BackendResponse response) {
    // The order matters. The result is filled first, because the lines below read from it, and
    // state updates go out before success or failure, so that listeners to the latter find the new
    // state already announced.
    result.SetComplete(std::move(response));
    if (result.ServerStateUpdate)
        OnStateUpdate(*result.ServerStateUpdate);
    else if (result.Error && result.Error->update)
        OnStateUpdate(*result.Error->update);
    (result.Succeeded() ? OnRequestSuccess : OnRequestFailure)(result.EventType, result);
}

void BackendManager::DisconnectIfRefused(BackendEvents kind, const BackendResult& result) {
    // A refused setup leaves the session alone. For other requests, once the connector is no
    // longer authenticated, the monitor's next pass can go from Connected to Lost and start a
    // reconnect.
    if (kind != BackendEvents::Setup && result.ResultCode == ErrorCodes::Authentication)
        NakamaConnector::Instance().Disconnect();
}

void BackendManager::SetServerTime(const ServerStateUpdate& update) {
    if (update.timeUpdate <= 0)
        return;
    // The two fields belong together: the server's time in milliseconds, and the local time in
    // seconds at which it was noted. Setting one without the other would shift the clock.
    _previousServerTimeUpdate = update.timeUpdate;
    _previousRealTimeSinceStartup = Time::Unscaled();
}

DateTime BackendManager::ServerTime() const {
    // The clock runs on locally between updates. With 1000000 noted at 50 seconds, a call at 53
    // seconds gives 1000000 ms plus 3 s, which is 1003000 ms. Before the first update both fields
    // are 0, and the result lies just after the Unix epoch.
    const std::chrono::duration<double> elapsed(Time::Unscaled() - _previousRealTimeSinceStartup);
    return FromUnixMilliseconds(_previousServerTimeUpdate) + std::chrono::floor<TimeSpan>(elapsed);
}

Routine BackendManager::MonitorConnection() {
    _connectionState = ConnectionStates::Unknown;
    for (;;) {
        co_await RealSeconds{1};
        const bool reachable =
            Service<Platform::Device>().Reachability() != Platform::NetworkReachability::NotReachable;
        if (const ConnectionStates next = ProcessConnectionState(reachable); next != _connectionState)
            OnConnectionStateChanged(next);
        // Asked on every pass and not only on a change, so a reconnect that ended without a
        // session is followed by another. The running check keeps two from working at once.
        if (_connectionState == ConnectionStates::Lost && !_reconnect.IsRunning())
            _reconnect = RoutineRunner::StartRoutine(ReconnectToNakama());
    }
}

BackendManager::ConnectionStates BackendManager::ProcessConnectionState(bool reachable) const {
    using enum ConnectionStates;
    if (!reachable)
        return Unreachable;
    // Coming from either state, the network alone is enough, and the session is not looked at
    // until the next pass. A phone that regains its network without a session therefore goes from
    // Unreachable to Connected, and a second later to Lost.
    if (_connectionState == Unknown || _connectionState == Unreachable)
        return Connected;
    return NakamaConnector::Instance().Authenticated() ? Connected : Lost;
}

void BackendManager::OnConnectionStateChanged(ConnectionStates next) {
    Log::Info("Connection: {} -> {}", EnumName(_connectionState), EnumName(next));
    _connectionState = next;
}

Routine BackendManager::ReconnectToNakama() {
    NakamaConnector& connector = NakamaConnector::Instance();
    const auto reconnect = [&] {
        connector.Disconnect();
        connector.Reconnect(ApplicationBehaviour::AccountManager()->Credential.GuestUpgrade);
    };

    reconnect();
    for (int attempt = 0; attempt < ReconnectAttempts; ++attempt) {
        // The wait grows with each attempt: for an account timeout of T seconds it is T, then T +
        // 20, then T + 40. Unscaled time keeps it independent of the game's time scale.
        const double deadline =
            Time::Unscaled() + AccountManager::AccountTimeoutSeconds() + attempt * ReconnectTimeoutGrowthSeconds;
        co_await Until{[&] { return connector.Authenticated() || Time::Unscaled() >= deadline; }};
        if (connector.Authenticated())
            co_return;
        reconnect();
    }

    // If another box is in the way, none is queued behind it, and the reload only waits until that
    // one is gone.
    if (UIMessageBox::CanShowMessageBox())
        co_await BackendDialogs::Show(Strings("ERROR_TitleAuthentication"), Strings("ERROR_MessageAuthentication"));
    else
        co_await Until{UIMessageBox::CanShowMessageBox};
    co_await BackendDialogs::Reload();
}

} // namespace Nimbra
