#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A box in its object's space that rays and bodies can hit. Unless it is authored, it fits the object's mesh.
class BoxCollider : public Collider {
public:
    struct Hit {
        Ref<BoxCollider> collider;
        Vec3 point;
        float distance;
    };

    /// The nearest enabled collider along the ray.
    static std::optional<Hit> Raycast(const Ray& ray);

    void Bind(Fields& fields) override;
    void OnAwake() override;
    /// How far along the ray it enters the box.
    std::optional<float> Intersect(const Ray& ray) const;
    Shape GetShape() const override { return {.kind = Kind::Box, .center = center, .size = size}; }

    Vec3 center{0};
    Vec3 size{1};

private:
    bool _authored = false;
};

} // namespace Engine
