/*
 * Compares two strings by length and character, folding only ASCII A-Z, so other bytes must match
 * exactly.
 */
#include "pylex/pylex.h"

#include <algorithm>

namespace Pylex {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace Pylex
