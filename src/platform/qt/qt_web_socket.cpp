/*
 * Opens WebSocket connections with Qt and reduces their signals to a state that callers poll. The
 * constructor starts connecting, and each later signal or call to Close goes through Settle, which
 * records the state and ends the hold on background work.
 */
#include "platform/qt/qt_web_socket.h"

#include "engine/core/background_work.h"
#include "platform/http.h"

#include <QWebSocket>

namespace Platform {
namespace {

class QtWebSocket final : public WebSocket {
public:
    explicit QtWebSocket(const QUrl& url) {
        // A refused address leaves the state at its initial Closed, with nothing connected or
        // opened.
        if (url.scheme() != "wss" && !(url.scheme() == "ws" && IsLoopbackHost(url.host().toStdString())))
            return;
        _state = State::Connecting;
        _handshake.emplace();
        const auto closed = [this] { Settle(State::Closed); };
        QObject::connect(&_socket, &QWebSocket::connected, &_listener, [this] { Settle(State::Open); });
        QObject::connect(&_socket, &QWebSocket::disconnected, &_listener, closed);
        QObject::connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &_listener, closed);
        _socket.open(url);
    }

    State GetState() const override { return _state; }

    void Close() override {
        // Only an open connection has a closing handshake to make; one still connecting is dropped
        // at once. The state turns Closed without waiting, and a later disconnected signal merely
        // settles it again.
        if (_state == State::Open)
            _socket.close();
        else
            _socket.abort();
        Settle(State::Closed);
    }

private:
    void Settle(State state) {
        _state = state;
        _handshake.reset();
    }

    QWebSocket _socket;
    State _state = State::Closed;
    // Held only while the state is Connecting.
    std::optional<Engine::BackgroundWork> _handshake;
    /// Goes first, so that the socket's last signals reach nobody.
    QObject _listener;
};

class QtWebSocketClient final : public WebSocketClient {
public:
    std::shared_ptr<WebSocket> Open(const std::string& url) override {
        return std::make_shared<QtWebSocket>(QUrl(QString::fromStdString(url)));
    }
};

} // namespace

std::shared_ptr<WebSocketClient> MakeQtWebSocketClient() {
    return std::make_shared<QtWebSocketClient>();
}

} // namespace Platform
