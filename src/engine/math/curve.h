#pragma once

#include <vector>

namespace Engine {

/// A keyed curve: cubic Hermite between keys, constant outside them, 0 without keys.
/// Authored as a list of `[time, value]` (straight segments) or `[time, value, inTangent, outTangent]`.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inTangent = 0;
        float outTangent = 0;
    };

    static Curve Constant(float value);
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// In rising order of time.
    std::vector<Key> keys;
};

} // namespace Engine
