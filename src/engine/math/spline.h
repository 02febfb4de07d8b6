#pragma once

#include "engine/math/math.h"

#include <vector>

namespace Engine {

struct Value;

/// A smooth path through timed points, constant outside them. Authored as a list of `[time, x, y, z]`.
/// It rests at a point that is repeated, and never swings out beyond its points along an axis.
struct Spline {
    struct Key {
        float time = 0;
        Vec3 value{0};
    };

    Vec3 Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// In rising order of time.
    std::vector<Key> keys;
};

void ReadValue(const Value& value, Spline& out);

} // namespace Engine
