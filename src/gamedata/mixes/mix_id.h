#pragma once

#include "game.h"

namespace Nimbra {

/// A season of a product series, ordered by series and then by season.
class MixId {
public:
    static constexpr std::string_view ClassName = "MixId";
    static const MixId Invalid;

    constexpr MixId() = default;
    constexpr MixId(int series, int mix) : _value(static_cast<uint16_t>(series << 8 | (mix & 0xFF))) {}

    constexpr int Series() const { return _value >> 8; }
    constexpr int Mix() const { return _value & 0xFF; }
    std::string ToString() const { return Format("Series={0} Season={1}", Series(), Mix()); }
    auto operator<=>(const MixId&) const = default;

    void Members(auto& visit) { visit("_value", _value); }

private:
    uint16_t _value = 0;
};

inline constexpr MixId MixId::Invalid{0xFF, 0xFF};

} // namespace Nimbra
