/*
 * Writes numbers, dates and argument lists as text by pattern. `FormatList` finds each place and
 * hands its argument to `FormatNumber`, which gives the plain form, handles letter patterns such
 * as "F2" itself, or leaves digit places to `WriteCustom`. The decimal patterns end in
 * `WritePlaces`, which does the rounding, padding and grouping.
 */
#include "engine/core/format.h"

#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// How many digits to write on either side of the point; decimals beyond `minDecimals` are dropped
// where they are trailing zeros.
struct Places {
    size_t minWhole = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

/// A float is widened through its shortest decimal form, so that 0.15f is a half and not 0.1499999.
long double ToDecimal(const FormatArgument& number) {
    if (const auto* integer = std::get_if<int64_t>(&number.value))
        return static_cast<long double>(*integer);
    return std::strtold(FormatNumber(number).c_str(), nullptr);
}

std::string WritePlaces(long double value, const Places& places) {
    const long double shifted = std::abs(value) * std::pow(10.0L, static_cast<long double>(places.maxDecimals));
    // The nudge lifts a product that falls just short of a half, so that it still rounds away from
    // zero.
    const long double rounded = std::round(shifted + 1e-9L);
    // Padding to one digit more than the decimals leaves at least one for the whole part: 0.05
    // with two decimals gives "005", split into "0" and "05".
    const std::string digits = fmt::format("{:0{}.0f}", rounded, places.maxDecimals + 1);
    std::string whole = digits.substr(0, digits.size() - places.maxDecimals);
    std::string decimals = digits.substr(whole.size());

    while (decimals.size() > places.minDecimals && decimals.back() == '0')
        decimals.pop_back();
    // Clearing a lone zero lets `minWhole` decide: 0.5 becomes ".5" under "#.0" and "0.5" under
    // "0.0".
    if (whole == "0")
        whole.clear();
    whole.insert(0, places.minWhole - std::min(places.minWhole, whole.size()), '0');
    // The position is signed because short numbers make it negative. 1234567 gets its commas at 4
    // and then at 1.
    for (auto at = std::ssize(whole) - 3; places.grouped && at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), ",");
    // A value that rounds to zero loses its sign: -0.001 under "F2" is "0.00".
    return (value < 0 && rounded > 0 ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::string WriteCustom(long double value, std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    if (first == std::string_view::npos)
        return std::string(pattern);
    // Text on either side of the digit places is copied: "#,##0.0 m" turns 1234.5 into "1,234.5
    // m".
    const size_t end = std::min(pattern.find_first_not_of("0#.,", first), pattern.size());
    const std::vector<std::string> sides = Split(pattern.substr(first, end - first), ".");
    const std::string decimals = sides.size() > 1 ? sides[1] : "";
    const Places places{static_cast<size_t>(std::ranges::count(sides[0], '0')),
                        static_cast<size_t>(std::ranges::count(decimals, '0')), decimals.size(),
                        sides[0].find(',') != std::string::npos};
    return fmt::format("{}{}{}", pattern.substr(0, first), WritePlaces(value, places), pattern.substr(end));
}

} // namespace

std::string FormatNumber(const FormatArgument& number, std::string_view pattern) {
    // This branch also ends the recursion, as `ToDecimal` calls back without a pattern.
    if (pattern.empty() || std::holds_alternative<std::string>(number.value))
        return std::visit([](const auto& value) { return fmt::format("{}", value); }, number.value);

    const long double value = ToDecimal(number);
    if (!std::isfinite(value))
        return FormatNumber(number);

    // The "00" pattern yields a precision of 0 here too, but its first character matches no case,
    // so it goes on to `WriteCustom`.
    const std::optional<uint8_t> precision = ParseNumber<uint8_t>(pattern.substr(1));
    if (precision || pattern.size() == 1) {
        const size_t decimals = precision.value_or(2);
        switch (pattern[0]) {
        case 'F':
        case 'f':
            return WritePlaces(value, {1, decimals, decimals, false});
        case 'N':
        case 'n':
            return WritePlaces(value, {1, decimals, decimals, true});
        case 'D':
        case 'd':
            return WritePlaces(value, {precision.value_or(1), 0, 0, false});
        case 'X':
            return fmt::format("{:0{}X}", static_cast<int64_t>(value), precision.value_or(1));
        case 'x':
            return fmt::format("{:0{}x}", static_cast<int64_t>(value), precision.value_or(1));
        }
    }
    return WriteCustom(value, pattern);
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            result += format[i++];
            continue;
        }
        if (const size_t close = c == '{' ? format.find('}', i) : format.npos; close != format.npos) {
            const std::string_view place = format.substr(i + 1, close - i - 1);
            const size_t colon = place.find(':');
            const auto index = ParseNumber<size_t>(place.substr(0, colon));
            // Without a valid index only the brace is copied below, and the rest of the place
            // follows as ordinary text.
            if (index && *index < arguments.size()) {
                result += FormatNumber(arguments.begin()[*index], colon == place.npos ? "" : place.substr(colon + 1));
                i = close;
                continue;
            }
        }
        result += c;
    }
    return result;
}

std::string FormatDate(DateTime time, std::string_view pattern) {
    // Rounding down, not toward zero, keeps the clock part non-negative for times before 1970.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    const std::pair<std::string_view, int64_t> places[] = {
        {"yyyy", static_cast<int>(date.year())},   {"MM", static_cast<unsigned>(date.month())},
        {"dd", static_cast<unsigned>(date.day())}, {"HH", clock.hours().count()},
        {"mm", clock.minutes().count()},           {"ss", clock.seconds().count()},
        {"fff", clock.subseconds().count()}};

    std::string result(pattern);
    for (const auto& [place, value] : places)
        result = Replace(result, place, fmt::format("{:0{}}", value, place.size()));
    return result;
}

} // namespace Engine
