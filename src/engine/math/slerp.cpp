/*
 * Splits the end direction into a part along the start and a part across it, then turns within
 * that plane.
 */
#include "engine/math/slerp.h"

namespace Engine::Math {

Vec3 SlerpUnclamped(Vec3 from, Vec3 to, float t) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0))
        return glm::mix(from, to, t);

    const float cosine = glm::dot(a, b);
    const Vec3 across = b - a * cosine;
    Vec3 side = Normalized(across);
    // No part across means equal directions, which mix linearly, or opposite ones, which turn
    // through a chosen perpendicular.
    if (side == Vec3(0)) {
        if (cosine > 0)
            return glm::mix(from, to, t);
        side = Normalized(glm::cross(a, std::abs(a.y) < 0.9f ? Up : Right));
    }
    const float angle = std::atan2(glm::length(across), cosine) * t;
    return (a * std::cos(angle) + side * std::sin(angle)) * LerpUnclamped(glm::length(from), glm::length(to), t);
}

} // namespace Engine::Math
