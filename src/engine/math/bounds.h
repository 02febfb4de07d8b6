#pragma once

#include "engine/math/math.h"

namespace Engine {

struct Ray {
    Vec3 origin{0};
    /// Of length 1.
    Vec3 direction{0, 0, 1};

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() * 0.5f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    void Encapsulate(Vec3 point);
    /// The box around this one once it is moved.
    Bounds Transformed(const Mat4& transform) const;
    /// How far along the ray it enters; 0 from inside, none for a miss.
    std::optional<float> Intersect(const Ray& ray) const;
};

namespace Math {

/// Scales, then turns, then moves.
Mat4 Transform(Vec3 position, Quat rotation = {1, 0, 0, 0}, Vec3 scale = Vec3(1));

} // namespace Math
} // namespace Engine
