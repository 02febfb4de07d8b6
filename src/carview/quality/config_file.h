#pragma once

#include "engine/core/strings.h"

namespace Nimbra {

/// The line format that both quality files share: "[section]" headers, "key = value" lines and comments.
namespace ConfigFile {

inline constexpr std::string_view CommentStart = "#";

/// Calls `onSection(name)` and `onValue(key, value)` in file order, and skips every other line.
void Read(std::string_view text, auto onSection, auto onValue) {
    for (const std::string& untrimmed : Engine::Split(Engine::Replace(text, "\r", "\n"), "\n")) {
        const std::string line = Engine::Trim(untrimmed);
        if (line.starts_with(CommentStart))
            continue;
        if (line.starts_with('[') && line.ends_with(']'))
            onSection(line.substr(1, line.size() - 2));
        else if (const size_t equals = line.find('='); equals != std::string::npos)
            onValue(Engine::Trim(line.substr(0, equals)), Engine::Trim(line.substr(equals + 1)));
    }
}

/// Digits with an optional sign, and nothing else.
inline std::optional<int> ParseInt(std::string_view text) {
    return Engine::ParseNumber<int>(text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text);
}

} // namespace ConfigFile
} // namespace Nimbra
