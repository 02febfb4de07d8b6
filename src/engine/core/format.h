#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/time.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// One argument of a format text.
struct FormatArgument {
    FormatArgument(std::string text) : value(std::move(text)) {}
    FormatArgument(std::string_view text) : value(std::string(text)) {}
    FormatArgument(const char* text) : value(std::string(text)) {}
    FormatArgument(bool flag) : value(std::string(flag ? "True" : "False")) {}
    FormatArgument(std::integral auto number) : value(static_cast<int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(NamedEnum auto member) : value(EnumName(member)) {}

    std::variant<std::string, int64_t, float, double> value;
};

/// Writes a number by a pattern of the localisation tables: "F2", "N0", "D3", "X2", or digit places such as "00",
/// "0.####", "000.#" and "#,##0". Halves round away from zero. No pattern gives the shortest exact form.
std::string FormatNumber(const FormatArgument& number, std::string_view pattern = {});

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills "{0}" and "{1:00}" places; "{{" and "}}" are braces. A place without an argument stays as it is.
template <class... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

/// Replaces yyyy, MM, dd, HH, mm, ss and fff in the pattern; everything else is copied.
std::string FormatDate(DateTime time, std::string_view pattern);

} // namespace Engine
