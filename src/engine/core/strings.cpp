/*
 * Converts, cuts and joins strings byte by byte, without regard to locale. `Replace` is `Split` on
 * the old text followed by `Join` with the new, so the rules of `Split` decide what gets replaced.
 */
#include "engine/core/strings.h"

#include <cctype>

namespace Engine {

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string ToText(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever without shortening the text, so it gives the
    // whole text as one piece. Splitting "a,,b" at "," gives "a", "" and "b"; an empty text gives
    // one empty piece.
    for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string result;
    for (size_t i = 0; i < pieces.size(); ++i)
        result.append(i > 0 ? separator : "").append(pieces[i]);
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Matches are taken from the left without overlap, and the inserted text is not searched
    // again: replacing "aa" by "b" in "aaa" splits into "" and "a" and gives "ba". An empty `from`
    // changes nothing.
    return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // For "  ab " the first kept index is 2 and the last 3, so the length is 3 - 2 + 1 = 2. A text
    // of blanks alone has returned already, as it has no such indices.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return result;
}

} // namespace Engine
