/*
 * Sends HTTP requests through Qt's network stack and hands each caller an operation to watch. Send
 * starts the request, and Follow ties the operation to its Qt reply, whose signals fill in
 * progress and result. Poll runs at every frame start: it applies the time limits, frees the
 * replies of finished operations and drops those operations from the running list. Callers may
 * hold an operation longer, since its results live in the operation and not in the reply.
 */
#include "platform/qt/qt_http_client.h"

#include "engine/core/background_work.h"
#include "engine/core/services.h"
#include "engine/runtime.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Platform {
namespace {

// Ends exactly once, through Finish or Fail; whichever comes first sets isDone, and the other then
// does nothing.
class QtHttpOperation final : public HttpOperation {
public:
    // Takes ownership of the reply. A timeout of zero or less sets no deadline.
    void Follow(QNetworkReply* reply, const HttpRequest& request) {
        _reply.reset(reply);
        _work.emplace();
        if (request.timeoutSeconds > 0)
            _deadline = Engine::Time::Unscaled() + request.timeoutSeconds;
        _idleSeconds = request.idleTimeoutSeconds;
        _lastHeard = Engine::Time::Unscaled();
        // Only a changed byte count resets the idle clock. Qt gives a total of -1 when the length
        // is unknown, and progress then stays 0. The reply is also the context object, so the
        // connections end with it.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 received, qint64 total) {
            if (static_cast<uint64_t>(received) != receivedBytes)
                _lastHeard = Engine::Time::Unscaled();
            receivedBytes = static_cast<uint64_t>(received);
            progress = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [this] { Finish(); });
    }

    void Abort() override { Fail("Request aborted"); }

    void CheckDeadline() {
        // Runs once per frame, so a limit takes effect at the first poll at or after it: with an
        // idle limit of 10 s and the last bytes at 100, the request fails from 110 on.
        const double now = Engine::Time::Unscaled();
        if (_deadline && now >= *_deadline)
            Fail("Request timeout");
        else if (_idleSeconds > 0 && now - _lastHeard >= _idleSeconds)
            Fail("Request timeout: nothing arrived for " + std::to_string(static_cast<int>(_idleSeconds)) + " s");
    }

    void Fail(std::string reason) {
        // isDone must be set before the abort below, because abort emits finished at once and so
        // re-enters Finish, which has to find the operation done. The reply is null for an address
        // that Send refused.
        if (std::exchange(isDone, true))
            return;
        isNetworkError = true;
        error = std::move(reason);
        if (_reply)
            _reply->abort();
        _work.reset();
    }

    // Kept apart from Finish and Fail because those can run inside one of the reply's own signals,
    // where deleting it would destroy the sender in mid-call. Poll calls this later.
    void ReleaseReply() { _reply.reset(); }

private:
    void Finish() {
        if (isDone)
            return;
        status = _reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Qt reports 4xx and 5xx answers as errors too, but they carry headers and a body worth
        // keeping, so a 404 goes on below. Without an answer the status is 0, and that fails here,
        // as does a 200 cut off midway.
        if (_reply->error() != QNetworkReply::NoError && status < 400)
            return Fail(_reply->errorString().toStdString());

        // Names are lowered so that a lookup need not care how the server spelled them.
        for (const auto& [name, value] : _reply->rawHeaderPairs())
            headers[name.toLower().toStdString()] = value.toStdString();
        body = _reply->readAll().toStdString();
        error = IsHttpError() ? "HTTP " + std::to_string(status) : "";
        progress = 1;
        isDone = true;
        _work.reset();
    }

    std::unique_ptr<QNetworkReply> _reply;
    // Both times are on the Engine::Time::Unscaled clock, in seconds; without a value there is no
    // overall limit.
    std::optional<double> _deadline;
    double _idleSeconds = 0;
    double _lastHeard = 0;
    std::optional<Engine::BackgroundWork> _work;
};

// Owns the network manager and shares the running operations with their callers.
class QtHttpClient final : public HttpClient, public Engine::Object {
public:
    QtHttpClient() { Engine::Service<Engine::Runtime>().FrameStarted.Add(this, &QtHttpClient::Poll); }

    // Callers may still hold operations whose replies belong to _network as its children. Aborting
    // marks them all done, and Poll then frees their replies while the manager is still alive;
    // otherwise they could be deleted twice.
    ~QtHttpClient() override {
        for (const auto& operation : _running)
            operation->Abort();
        Poll();
    }

    std::shared_ptr<HttpOperation> Send(const HttpRequest& request) override {
        const auto operation = std::make_shared<QtHttpOperation>();
        const QUrl url(QString::fromStdString(request.url));
        // A refused address still gives an operation, already failed, so callers handle it like
        // any other failure. It never enters _running. Plain HTTP passes for loopback hosts only.
        if (url.scheme() != "https" && !(url.scheme() == "http" && IsLoopbackHost(url.host().toStdString()))) {
            operation->Fail("Only HTTPS addresses are allowed");
            return operation;
        }

        QNetworkRequest outgoing(url);
        for (const auto& [name, value] : request.headers)
            outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        outgoing.setAttribute(QNetworkRequest::Http2AllowedAttribute, url.scheme() == "https");
        if (!request.followRedirects)
            outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        const QByteArray body = QByteArray::fromStdString(request.body);
        // A GET is sent without the body; every other method goes out under its own name with it.
        operation->Follow(request.method == "GET" ? _network.get(outgoing)
                                                  : _network.sendCustomRequest(outgoing, request.method.c_str(), body),
                          request);
        return _running.emplace_back(operation);
    }

private:
    void Poll() {
        // The limits are checked first, so an operation that times out is released and dropped in
        // the same pass.
        std::erase_if(_running, [](const auto& operation) {
            if (!operation->isDone)
                operation->CheckDeadline();
            if (operation->isDone)
                operation->ReleaseReply();
            return operation->isDone;
        });
    }

    QNetworkAccessManager _network;
    std::vector<std::shared_ptr<QtHttpOperation>> _running;
};

} // namespace

std::shared_ptr<HttpClient> MakeQtHttpClient() {
    return std::make_shared<QtHttpClient>();
}

} // namespace Platform
