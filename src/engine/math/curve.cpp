/*
 * Builds keyed curves and evaluates them by cubic interpolation between neighbouring keys, which
 * must be sorted by time; outside the keys, the end values hold.
 */
#include "engine/math/curve.h"

#include <algorithm>

namespace Engine {

Curve Curve::Constant(float value) {
    return {{{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float slope = startTime == endTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, 0, slope}, {endTime, endValue, slope, 0}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty())
        return 0;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > keys.front().time))
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;

    // The checks above ensure a key on both sides, and `next` is strictly later than `time`, so
    // `span` is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float u = 1 - t;
    // With flat tangents and values from 0 to 1, t = 0.25 gives 0.0625 * 2.5 = 0.156.
    return u * u * ((1 + 2 * t) * from.value + t * span * from.outTangent) +
           t * t * ((1 + 2 * u) * next->value - u * span * next->inTangent);
}

} // namespace Engine
