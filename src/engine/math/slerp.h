#pragma once

#include "engine/math/math.h"

namespace Engine::Math {

/// Turns the direction by this share of the angle between the two, and interpolates the length linearly.
Vec3 SlerpUnclamped(Vec3 from, Vec3 to, float t);

inline Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    return SlerpUnclamped(from, to, Clamp01(t));
}

} // namespace Engine::Math
