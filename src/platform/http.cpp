/*
 * Builds HTTP requests for the common cases and recognises the names of the local machine.
 */
#include "platform/http.h"

namespace Platform {

HttpRequest HttpRequest::Get(std::string url) {
    return {.url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
    // The values follow the order of the struct's members; the time-outs and redirect setting keep
    // their defaults.
    return {"POST", std::move(url), {{"Content-Type", std::move(contentType)}}, std::move(body)};
}

HttpRequest HttpRequest::PostForm(std::string url, const FormFields& fields) {
    return Post(std::move(url), EncodeForm(fields), "application/x-www-form-urlencoded");
}

bool IsLoopbackHost(std::string_view host) {
    return host == "localhost" || host == "127.0.0.1" || host == "::1";
}

} // namespace Platform
