#pragma once

#include "engine/math/math.h"

namespace Gameplay {

/// Maps linearly and clamps. A source range without width gives the middle of the target.
inline float convertRange(float value, float fromMin, float fromMax, float toMin, float toMax) {
    const float width = fromMax - fromMin;
    const float mapped =
        std::abs(width) < 1e-6f ? (toMin + toMax) / 2 : (value - fromMin) * (toMax - toMin) / width + toMin;
    return Engine::Math::Clamp(mapped, toMin, toMax);
}

} // namespace Gameplay
