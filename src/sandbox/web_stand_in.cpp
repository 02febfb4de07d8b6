/*
 * Takes HTTP calls along one path: a route hands the request to Serve, which records it, looks for
 * an ordered fault, and then either lets the handler answer or spoils the exchange. The log and
 * the table of disruptions have no lock of their own. The methods that tests call reach them
 * through _thread.Run, while Serve and TakeFault touch them directly and so belong inside a route
 * callback.
 */
#include "sandbox/web_stand_in.h"

#include "engine/core/log.h"

#include <QHttpServer>
#include <QTcpSocket>

namespace Sandbox {
namespace {

constexpr size_t RememberedCalls = 500;

WebReply ErrorReply(int status, const std::string& message) {
    return WebReply::OfJson({{"error", message}, {"message", message}}, status);
}

// Refusal has to be caught first. It is a std::exception too, so the other order would turn a
// handler's 400 into a logged 500.
WebReply Answer(const std::function<WebReply(const WebCall&)>& handler, const WebCall& call) {
    try {
        return handler(call);
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        Engine::Log::Fault("The sandbox failed in {}: {}", call.name, error.what());
        return ErrorReply(500, "Internal error");
    }
}

void Write(QHttpServerResponder& responder, const WebReply& reply) {
    if (reply.status == 0)
        return;
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
    // A location wins over the rest of the reply: the body and content type are then not sent.
    if (reply.location.empty())
        responder.write(QByteArray::fromStdString(reply.body), QByteArray::fromStdString(reply.contentType), status);
    else
        responder.write(QByteArray(), {{"Location", QByteArray::fromStdString(reply.location)}}, status);
}

} // namespace

void Require(bool condition, const std::string& reason, int status) {
    if (!condition)
        throw Refusal(reason, status);
}

WebReply WebReply::OfJson(const Json& json, int status) {
    return {status, "application/json", Platform::WriteJson(json)};
}

WebReply WebReply::Redirect(std::string location) {
    return {.status = 302, .location = std::move(location)};
}

void WebStandIn::Disrupt(const std::string& name, Fault fault, int attempts) {
    // Keyed in lower case, as WebCall names are. A second order for the same name replaces the
    // first, along with its remaining attempts.
    _thread.Run([&] { _disruptions[Engine::ToLower(name)] = {fault, attempts}; });
}

void WebStandIn::Restore() {
    _thread.Run([&] { _disruptions.clear(); });
}

std::vector<WebCall> WebStandIn::Received(const std::string& name) {
    std::vector<WebCall> calls;
    const auto matches = [&](const WebCall& call) { return name == EveryCall || call.name == Engine::ToLower(name); };
    _thread.Run([&] { std::ranges::copy_if(_received, std::back_inserter(calls), matches); });
    return calls;
}

// The closure holds its own copies of the name and handler but only a pointer to this object,
// which must outlive the route.
void WebStandIn::Route(const std::string& path, const std::string& name, Handler handler) {
    _thread.Http().route(QString::fromStdString(path),
                         [=, this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                             Serve(name, handler, request, responder);
                         });
}

void WebStandIn::RouteBelow(const std::string& folder, Handler handler) {
    _thread.Http().route(
        QString::fromStdString(folder + "/<arg>"),
        [=, this](const QString& name, const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            Serve(name.toStdString(), handler, request, responder);
        });
}

void WebStandIn::Serve(const std::string& name, const Handler& handler, const QHttpServerRequest& request,
                       QHttpServerResponder& responder) {
    // The query is taken still encoded, so that DecodeForm alone undoes the escapes.
    const WebCall call{Engine::ToLower(name),
                       Platform::DecodeForm(request.url().query(QUrl::FullyEncoded).toStdString()),
                       request.value("authorization").toStdString(), request.body().toStdString(),
                       request.value("accept-language").toStdString()};
    _received.push_back(call);
    if (_received.size() > RememberedCalls)
        _received.pop_front();

    const std::optional<Fault> fault = TakeFault(call.name);
    if (!fault)
        return Write(responder, Answer(handler, call));

    switch (*fault) {
    case Fault::Refuse:
        return Write(responder, ErrorReply(401, "Refused"));
    case Fault::Fail:
        return Write(responder, ErrorReply(503, "Unavailable"));
    case Fault::Stall:
        return;
    case Fault::DropReply:
        // The handler runs for its effects alone, so a client that retries meets state that its
        // first attempt has already changed.
        Answer(handler, call);
        [[fallthrough]];
    case Fault::DropRequest:
        // Queued, as the server is still reading from this socket.
        QMetaObject::invokeMethod(responder.socket(), &QTcpSocket::disconnectFromHost, Qt::QueuedConnection);
    }
}

std::optional<WebStandIn::Fault> WebStandIn::TakeFault(const std::string& name) {
    // The call's own entry goes before the shared one, and only the entry used loses an attempt.
    // With one attempt left for "patch" and two for "*", three patch calls in a row are spoilt and
    // the fourth is answered.
    for (const std::string& key : {name, std::string(EveryCall)}) {
        if (const auto found = _disruptions.find(key); found != _disruptions.end() && found->second.attempts > 0) {
            --found->second.attempts;
            return found->second.fault;
        }
    }
    return std::nullopt;
}

} // namespace Sandbox
