#pragma once

#include <compare>
#include <cstdint>

namespace Nimbra {

/// The key of an object in baked lighting data. Stored assets rely on the packing: the type in the top 16 bits, then
/// either one index of 48 bits, or two of 20 bits at bits 24 and 0.
class ObjectId {
public:
    constexpr void Set(uint64_t type, uint64_t index) { _value = type << 48 | (index & 0xFFFF'FFFF'FFFF); }
    constexpr void Set(uint64_t type, uint64_t highIndex, uint64_t lowIndex) {
        Set(type, (highIndex & 0xFFFFF) << 24 | (lowIndex & 0xFFFFF));
    }
    constexpr uint64_t Get() const { return _value; }

    auto operator<=>(const ObjectId&) const = default;

private:
    uint64_t _value = 0;
};

} // namespace Nimbra
