#pragma once

#include <cstdint>
#include <string_view>

namespace Nimbra {

/// Addresses a named audio parameter. Made from the name by a hash (FNV-1a), at compile time where possible.
struct ParameterKey {
    constexpr ParameterKey() = default;

    constexpr explicit ParameterKey(std::string_view name) : hash(2166136261u) {
        for (const char c : name)
            hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }

    auto operator<=>(const ParameterKey&) const = default;

    uint32_t hash = 0;
};

} // namespace Nimbra
