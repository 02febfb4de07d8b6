#pragma once

#include "platform/encoding.h"

#include <memory>

namespace Platform {

struct HttpRequest {
    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::string body, std::string contentType);
    static HttpRequest PostForm(std::string url, const FormFields& fields);

    std::string method = "GET";
    std::string url;
    FormFields headers;
    std::string body;
    /// In real seconds on the frame clock; 0 waits for ever.
    double timeoutSeconds = 0;
    /// Ends a request that has received nothing for this long, however long it has run; 0 waits for ever.
    double idleTimeoutSeconds = 0;
    /// When off, a redirect is the answer.
    bool followRedirects = true;
};

/// A request in flight, to poll or to `co_await`. It runs to its end whether or not anybody keeps it.
class HttpOperation {
public:
    virtual ~HttpOperation() = default;
    /// Ends it at once as a network error.
    virtual void Abort() = 0;

    bool KeepWaiting() const { return !isDone; }
    bool IsHttpError() const { return !isNetworkError && status >= 400; }
    /// The server said no, and would say so again; a time-out, a rate limit or a server error may pass.
    bool WasRefused() const { return IsHttpError() && status < 500 && status != 408 && status != 429; }
    bool Succeeded() const { return isDone && !isNetworkError && !IsHttpError(); }

    bool isDone = false;
    /// No complete answer came: refused, cut, timed out or not trusted.
    bool isNetworkError = false;
    std::string error;
    int status = 0;
    /// Names are lower case.
    FormFields headers;
    std::string body;
    uint64_t receivedBytes = 0;
    /// 0 to 1.
    float progress = 0;
};

/// A service. Only loopback hosts are reached without verified TLS.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<HttpOperation> Send(const HttpRequest& request) = 0;
};

bool IsLoopbackHost(std::string_view host);

} // namespace Platform
