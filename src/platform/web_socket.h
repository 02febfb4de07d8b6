#pragma once

#include <memory>
#include <string>

namespace Platform {

/// One WebSocket connection, to poll. It closes when it is dropped.
class WebSocket {
public:
    enum class State { Connecting, Open, Closed };

    virtual ~WebSocket() = default;
    virtual State GetState() const = 0;
    virtual void Close() = 0;
};

/// A service. Only loopback hosts are reached without verified TLS.
class WebSocketClient {
public:
    virtual ~WebSocketClient() = default;
    virtual std::shared_ptr<WebSocket> Open(const std::string& url) = 0;
};

} // namespace Platform
