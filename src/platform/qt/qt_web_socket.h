/*
 * Gives callers a WebSocketClient without exposing Qt.
 */
#pragma once

#include "platform/web_socket.h"

namespace Platform {

std::shared_ptr<WebSocketClient> MakeQtWebSocketClient();

} // namespace Platform
