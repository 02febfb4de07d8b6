/*
 * Gives the rest of the program an HttpClient without exposing Qt.
 */
#pragma once

#include "platform/http.h"

namespace Platform {

std::shared_ptr<HttpClient> MakeQtHttpClient();

} // namespace Platform
