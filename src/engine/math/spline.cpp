/*
 * Evaluates a path through timed points by cubic Hermite blending and reads its keys from authored
 * data. Evaluate finds the segment around a time and asks Tangent for the slope at both ends.
 * ReadValue refuses keys that do not rise, because Slope divides by the time between neighbours.
 */
#include "engine/math/spline.h"

#include "engine/data/fields.h"

#include <algorithm>

namespace Engine {
namespace {

Vec3 Slope(const Spline::Key& from, const Spline::Key& to) {
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the slopes on both sides, which keeps each axis monotonic between keys.
Vec3 Tangent(const std::vector<Spline::Key>& keys, size_t at) {
    if (at == 0 || at + 1 == keys.size())
        return at == 0 ? Slope(keys[0], keys[1]) : Slope(keys[at - 1], keys[at]);
    const Vec3 before = Slope(keys[at - 1], keys[at]);
    const Vec3 after = Slope(keys[at], keys[at + 1]);
    Vec3 tangent{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Slopes of opposite sign, or a flat one, leave the tangent at 0. Slopes 1 and 3 give 2 *
        // 3 / 4 = 1.5.
        if (before[axis] * after[axis] > 0)
            tangent[axis] = 2 * before[axis] * after[axis] / (before[axis] + after[axis]);
    }
    return tangent;
}

} // namespace

Vec3 Spline::Evaluate(float time) const {
    if (keys.empty())
        return Vec3(0);
    // Finds the first key later than time, so a time equal to a key starts the segment after it
    // and span stays above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;

    const auto to = static_cast<size_t>(next - keys.begin());
    const Key& from = keys[to - 1];
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    return glm::mix(from.value, next->value, t * t * (3 - 2 * t)) +
           span * t * (1 - t) * ((1 - t) * Tangent(keys, to - 1) - t * Tangent(keys, to));
}

void ReadValue(const Value& value, Spline& out) {
    out.keys.clear();
    for (const auto& [time, x, y, z] : ValueAs<std::vector<std::array<float, 4>>>(value)) {
        if (!out.keys.empty() && time <= out.keys.back().time)
            Detail::ThrowExpected("keys in rising order of time");
        out.keys.push_back({time, {x, y, z}});
    }
}

} // namespace Engine
