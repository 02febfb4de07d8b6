/*
 * Parses JSON text under a nesting limit and writes it out again, turning a failed parse into an
 * empty result.
 */
#include "platform/json.h"

#include "engine/data/value.h"

namespace Platform {

std::optional<Json> ParseJson(std::string_view text) {
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // Only throwing stops the parse; returning false would just drop this element and
            // carry on.
            Detail::RequireJson(depth <= Engine::Value::DeepestJson);
            return true;
        });
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string WriteIndentedJson(const Json& json) {
    return json.dump(4, ' ', false, Json::error_handler_t::replace);
}

std::string WriteJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Detail::RequireJson(bool holds) {
    if (!holds)
        throw std::invalid_argument("The JSON does not have the expected shape");
}

} // namespace Platform
