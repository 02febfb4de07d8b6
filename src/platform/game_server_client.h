#pragma once

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "platform/http.h"
#include "platform/web_socket.h"

namespace Platform {

struct GameServerAddress {
    std::string host;
    int port = 443;
    std::string serverKey = "qelvoSandbox";
};

struct GameServerSession {
    bool IsExpired() const { return Engine::Time::UtcNow() >= expiry; }

    std::string authToken;
    std::string userId;
    Engine::DateTime expiry;
    /// The authentication that opened it also made the account.
    bool created = false;
};

/// A call to the game server, to poll or to `co_await`. It runs to its end whether or not anybody keeps it.
template <class T>
struct GameServerCall {
    bool KeepWaiting() const { return !isDone; }

    bool isDone = false;
    /// None when it failed.
    std::optional<T> result;
    /// The server understood and said no, as opposed to being out of reach or out of order.
    bool wasRefused = false;
    std::string error;
    /// What the server said in refusing: the message of its error reply.
    std::string refusal;
};

template <class T>
using GameServerTask = std::shared_ptr<GameServerCall<T>>;

/// A client of the Nakama protocol: REST under "/v2", and the realtime socket. A service.
class GameServerClient : public Engine::Object {
public:
    /// A call that was not answered, or only with a passing error, is sent again. The delay doubles each time, and a
    /// random part of it is waited.
    struct RetryConfiguration {
        Engine::TimeSpan baseDelay{500};
        int maxRetries = 4;
    };

    /// For each attempt.
    static constexpr double RequestTimeoutSeconds = 10;

    explicit GameServerClient(GameServerAddress address) : _address(std::move(address)) {}

    /// Both create the account when there is none.
    GameServerTask<GameServerSession> AuthenticateDevice(const std::string& id) { return Authenticate("device", id); }
    GameServerTask<GameServerSession> AuthenticateCustom(const std::string& id) { return Authenticate("custom", id); }
    GameServerTask<std::string> GetDisplayName(const GameServerSession& session);
    /// The result is the reply's payload, empty when it has none.
    GameServerTask<std::string> Rpc(const GameServerSession& session, const std::string& id,
                                    const std::string& payload);
    std::shared_ptr<WebSocket> OpenSocket(const GameServerSession& session, bool appearOnline,
                                          const std::string& language);

    RetryConfiguration retryConfiguration;

private:
    template <class T>
    using Reader = std::optional<T> (*)(const std::string& body);

    GameServerTask<GameServerSession> Authenticate(const std::string& kind, const std::string& id);
    std::string Url(std::string scheme, const std::string& path) const;

    template <class T>
    GameServerTask<T> Start(HttpRequest request, const std::string& authorization, Reader<T> read);
    template <class T>
    Engine::Routine Perform(HttpRequest request, Reader<T> read, GameServerTask<T> task);

    GameServerAddress _address;
    Engine::RoutineHost _routines;
};

} // namespace Platform
