/*
 * Grows, transforms and ray-tests axis-aligned boxes, and builds transform matrices.
 */
#include "engine/math/bounds.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>

namespace Engine {

void Bounds::Encapsulate(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Bounds Bounds::Transformed(const Mat4& transform) const {
    const Vec3 center = transform * Vec4(Center(), 1);
    Vec3 extents{0};
    // Each column is where one axis of the box ends up, and absolute values add up its farthest
    // reach. Extents of 0.5 turned by 45 degrees about z reach 0.354 + 0.354 = 0.707 along x and
    // y.
    for (int axis = 0; axis < 3; ++axis)
        extents += glm::abs(Vec3(transform[axis])) * Extents()[axis];
    return {center - extents, center + extents};
}

std::optional<float> Bounds::Intersect(const Ray& ray) const {
    float enter = 0;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces would divide by zero; it hits only if it starts between
        // them.
        if (ray.direction[axis] == 0) {
            if (ray.origin[axis] < min[axis] || ray.origin[axis] > max[axis])
                return std::nullopt;
            continue;
        }
        const float toMin = (min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float toMax = (max[axis] - ray.origin[axis]) / ray.direction[axis];
        // The inner `min` and `max` put the two faces in order for negative directions. From x =
        // -2 along +x, a box from 0 to 1 is entered at 2 and left at 3. One behind the origin has
        // a negative `leave` and misses.
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

Mat4 Math::Transform(Vec3 position, Quat rotation, Vec3 scale) {
    // The rightmost factor applies first, hence the scale comes last here.
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

} // namespace Engine
