#pragma once

#include "platform/encoding.h"
#include "platform/json.h"
#include "sandbox/server_thread.h"

#include <deque>
#include <map>

class QHttpServerRequest;
class QHttpServerResponder;

namespace Sandbox {

using Platform::Json;

/// Thrown to answer a call with an HTTP error.
struct Refusal : std::runtime_error {
    explicit Refusal(const std::string& reason, int status = 400) : runtime_error(reason), status(status) {}

    int status;
};

/// Refuses the call unless the condition holds.
void Require(bool condition, const std::string& reason, int status = 400);

struct WebCall {
    /// Lower case.
    std::string name;
    Platform::FormFields query;
    std::string authorization;
    std::string body;
    /// The languages that the caller reads, as its Accept-Language lists them.
    std::string acceptLanguage;
};

struct WebReply {
    static WebReply OfJson(const Json& json, int status = 200);
    static WebReply Redirect(std::string location);

    /// 0 writes nothing, and leaves the connection to a WebSocket upgrade.
    int status = 200;
    std::string contentType;
    std::string body;
    std::string location;
};

/// A stand-in that answers HTTP, remembers its latest calls and misbehaves on demand. Its public methods are for any
/// thread.
class WebStandIn {
public:
    enum class Fault {
        /// HTTP 401, which clients take as final.
        Refuse,
        /// HTTP 503, which clients try again.
        Fail,
        /// No answer at all. A test must let its clock run meanwhile.
        Stall,
        /// The connection is cut before the call is carried out.
        DropRequest,
        /// The call is carried out, and the connection cut before the reply.
        DropReply,
    };

    static constexpr const char* EveryCall = "*";
    static constexpr int Always = std::numeric_limits<int>::max();

    virtual ~WebStandIn() = default;

    /// Spoils the next attempts at a call, retries included.
    void Disrupt(const std::string& name, Fault fault, int attempts = Always);
    /// Ends all disruptions.
    void Restore();
    /// Oldest first, spoilt attempts included.
    std::vector<WebCall> Received(const std::string& name);

protected:
    using Handler = std::function<WebReply(const WebCall&)>;

    explicit WebStandIn(ServerThread& thread) : _thread(thread) {}

    void Route(const std::string& path, const std::string& name, Handler handler);
    /// The rest of the path is the call's name.
    void RouteBelow(const std::string& folder, Handler handler);

    ServerThread& _thread;

private:
    struct Disruption {
        Fault fault;
        int attempts;
    };

    void Serve(const std::string& name, const Handler& handler, const QHttpServerRequest& request,
               QHttpServerResponder& responder);
    std::optional<Fault> TakeFault(const std::string& name);

    std::map<std::string, Disruption> _disruptions;
    std::deque<WebCall> _received;
};

} // namespace Sandbox
