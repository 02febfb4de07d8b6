#pragma once

#include "app/core/async_request_result.h"
#include "platform/game_server_client.h"

namespace Nimbra {

/// Holds the player's session and the realtime socket, and sets them up. It outlasts the full reload.
class NakamaConnector : public Object {
public:
    struct SessionOptions {
        /// The id token of a registered player. Without one, the stored one is used if there is one.
        std::optional<std::string> auth0Id;
        /// Use the guest's device id whatever is stored.
        bool useDeviceId = false;
    };

    /// The failure text of a set-up whose id token the server refused, as opposed to one that did not get through.
    static constexpr const char* IdentityRefused = "AUTH0_FAILURE";

    static NakamaConnector& Instance() { return Global<NakamaConnector>(); }

    static std::string GetDeviceId();
    static void SetDeviceId(const std::string& deviceId);
    static void RemoveDeviceId();
    static void RemoveAuth0Id();
    static void RemoveSessionToken();

    /// Authenticates anew and connects a new socket. A set-up that is still running fails.
    AsyncResult InitSession(SessionOptions options);
    AsyncResult Connect() { return InitSession({}); }
    /// The same, but a set-up that is still running is returned instead.
    AsyncResult Reconnect(bool useGuest);
    /// Does nothing during a set-up.
    void Disconnect();

    /// None before the first set-up, and from the start of one until it has authenticated.
    const std::optional<Platform::GameServerSession>& Session() const { return _session; }
    bool Available() const;
    bool Authenticated() const;

    /// Both fail at once without a session.
    Platform::GameServerTask<std::string> GetDisplayName() const;
    Platform::GameServerTask<std::string> Call(const std::string& rpcId, const std::string& payload) const;

private:
    bool Busy() const { return _setUp && !_setUp->IsDone; }
    Routine SetUpSession(SessionOptions options, AsyncResult result);

    std::optional<Platform::GameServerSession> _session;
    std::shared_ptr<Platform::WebSocket> _socket;
    AsyncResult _setUp;
    RoutineHost _routines;
};

} // namespace Nimbra
