/*
 * Talks to the game server over HTTP and opens its realtime socket. Each HTTP call goes through
 * Start, which adds the authorization and the timeout, and runs as a Perform routine that sends,
 * retries and then fills in the shared call object. A reader passed along with the request turns a
 * successful body into the result. Authentication comes first, since the other calls carry the
 * token of its session; the socket is opened directly, without these retries.
 */
#include "platform/game_server_client.h"

#include "engine/core/services.h"
#include "platform/crypto.h"
#include "platform/json.h"

namespace Platform {
using namespace Engine;

namespace {

struct SessionReply {
    void Members(auto& visit) {
        visit("token", token);
        visit("created", created);
    }

    std::string token;
    bool created = false;
};

struct TokenClaims {
    void Members(auto& visit) {
        visit("uid", userId);
        visit("exp", expirySeconds);
    }

    std::string userId;
    uint32_t expirySeconds = 0;
};

std::optional<GameServerSession> ReadSession(const std::string& body) {
    const SessionReply reply = FromJsonText<SessionReply>(body).value_or(SessionReply());
    const std::vector<std::string> parts = Split(reply.token, ".");
    // The token must have three parts between dots, of which the middle one holds the claims as
    // base64 JSON. An unreadable reply has an empty token and ends here too.
    if (parts.size() != 3)
        return std::nullopt;
    const auto claims = FromJsonText<TokenClaims>(ToText(FromBase64(parts[1]).value_or(Bytes())));
    if (!claims || claims->userId.empty())
        return std::nullopt;
    // The expiry claim counts seconds since the epoch.
    return GameServerSession{reply.token, claims->userId, DateTime(std::chrono::seconds(claims->expirySeconds)),
                             reply.created};
}

/// The text at a JSON pointer. The server leaves out what is empty.
std::optional<std::string> ReadText(const std::string& body, const char* pointer) {
    const std::optional<Json> json = ParseJson(body);
    if (!json || !json->is_object())
        return std::nullopt;
    const Json::json_pointer place(pointer);
    // A missing member reads as an empty string, so a reply without a payload still succeeds; none
    // is kept for a body that is not a JSON object.
    return json->contains(place) ? FromJson<std::string>(json->at(place)) : std::string();
}

/// From the secure source, so that a failing network does not disturb a seeded game.
double Jitter() {
    // One byte gives a factor from 0 to 1, both included: 51 gives 0.2.
    return SecureRandomBytes(1)[0] / 255.0;
}

} // namespace

template <class T>
Routine GameServerClient::Perform(HttpRequest request, Reader<T> read, GameServerTask<T> task) {
    // The request and the task are held by value because this routine goes on after Start has
    // returned, even when the caller has dropped the task.
    std::shared_ptr<HttpOperation> attempt;
    double delay = TotalSeconds(retryConfiguration.baseDelay);
    // With 4 retries there are up to 5 attempts, and the waits between them are at most 1, 2, 4
    // and 8 times the base delay.
    for (int retries = 0;; ++retries, delay *= 2) {
        attempt = Service<HttpClient>().Send(request);
        co_await attempt;
        // A refusal ends the loop at once, as success does; other failures are sent again until
        // the retries are used up.
        if (attempt->Succeeded() || attempt->WasRefused() || retries == retryConfiguration.maxRetries)
            break;
        co_await RealSeconds{delay * Jitter()};
    }

    if (attempt->Succeeded())
        task->result = read(attempt->body);
    // Reached both when the request failed and when it succeeded with a body that the reader could
    // not use.
    if (!task->result) {
        const std::string reason = ReadText(attempt->body, "/message").value_or("");
        // Trimming removes the space left over when the server gave no message.
        task->error = attempt->Succeeded() ? "Unreadable reply" : Trim(attempt->error + " " + reason);
        if (attempt->WasRefused())
            task->refusal = reason;
    }
    task->wasRefused = attempt->WasRefused();
    // Set last, because a waiting caller goes on once it is true and must find the other fields
    // filled in.
    task->isDone = true;
}

template <class T>
GameServerTask<T> GameServerClient::Start(HttpRequest request, const std::string& authorization, Reader<T> read) {
    request.headers["Authorization"] = authorization;
    request.timeoutSeconds = RequestTimeoutSeconds;
    const auto task = std::make_shared<GameServerCall<T>>();
    _routines.Start(Perform(std::move(request), read, task));
    return task;
}

GameServerTask<GameServerSession> GameServerClient::Authenticate(const std::string& kind, const std::string& id) {
    const std::string url = Url("http", "/v2/account/authenticate/" + kind + "?create=true");
    // The server key is the user name of basic authentication, with nothing after the colon as the
    // password.
    return Start<GameServerSession>(HttpRequest::Post(url, WriteJson({{"id", id}}), "application/json"),
                                    "Basic " + ToBase64(_address.serverKey + ":"), ReadSession);
}

GameServerTask<std::string> GameServerClient::GetDisplayName(const GameServerSession& session) {
    // This lambda and the one in Rpc capture nothing, as Reader is a plain function pointer.
    return Start<std::string>(HttpRequest::Get(Url("http", "/v2/account")), "Bearer " + session.authToken,
                              [](const std::string& body) { return ReadText(body, "/user/display_name"); });
}

GameServerTask<std::string> GameServerClient::Rpc(const GameServerSession& session, const std::string& id,
                                                  const std::string& payload) {
    // The payload travels as one JSON string, both ways.
    return Start<std::string>(
        HttpRequest::Post(Url("http", "/v2/rpc/" + UrlEscape(id)), WriteJson(payload), "application/json"),
        "Bearer " + session.authToken, [](const std::string& body) { return ReadText(body, "/payload"); });
}

std::shared_ptr<WebSocket> GameServerClient::OpenSocket(const GameServerSession& session, bool appearOnline,
                                                        const std::string& language) {
    // The token travels in the query here, not in a header; EncodeForm escapes it together with
    // the language.
    const FormFields query{
        {"lang", language}, {"status", appearOnline ? "true" : "false"}, {"token", session.authToken}};
    return Service<WebSocketClient>().Open(Url("ws", "/ws?" + EncodeForm(query)));
}

std::string GameServerClient::Url(std::string scheme, const std::string& path) const {
    // Any host but a loopback one gets the encrypted scheme: "http" becomes "https" and "ws"
    // becomes "wss".
    if (!IsLoopbackHost(_address.host))
        scheme += 's';
    return scheme + "://" + _address.host + ":" + std::to_string(_address.port) + path;
}

} // namespace Platform
