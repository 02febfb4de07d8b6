/*
 * Gives enumerations names at run time. The macros keep the text of the member list in an
 * `EnumDeclaration` overload beside the type, where argument-dependent lookup finds it.
 * `EnumTable::Of` parses that text once per type, and the free functions at the end convert
 * through this table.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class` whose members have names at run time. Explicit values must be integer literals.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) {                                                \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

/// `NAMED_ENUM` for use inside a class.
#define NESTED_NAMED_ENUM(Name, ...)                                                                                   \
    enum class Name { __VA_ARGS__ };                                                                                   \
    friend constexpr std::string_view EnumDeclaration(Name) {                                                          \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

template <class E>
concept NamedEnum = requires(E value) { EnumDeclaration(value); };

/// The names and values of one enumeration, in declaration order.
class EnumTable {
public:
    // Two members may share a value; each keeps its own entry.
    struct Entry {
        std::string name;
        int64_t value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        // The argument `E{}` only selects the overload. The static is built on first use, and only
        // once even if threads race for it.
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Entry>& Entries() const { return _entries; }
    // Of members with the same value, the first declared gives the name.
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> _entries;
};

/// The member's name, or the number in decimal when no member has this value.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<int64_t>(value));
}

// Absent unless the name matches a member exactly, including case. The decimal text that
// `EnumName` gives for an unnamed value is therefore not read back.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// In declaration order; a value that several members share is repeated.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace Engine
