#pragma once

#include "engine/math/bounds.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Rigidbody;

/// The solid form of an object for the physics world, in its object's space. A trigger only reports what enters it.
/// A collider belongs to the nearest rigid body at or above its object, and stands still without one.
class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Capsule, Mesh };

    /// The form in the object's space; the world scales it by the object's scale.
    struct Shape {
        Kind kind = Kind::Box;
        Vec3 center{0};
        /// Of a box.
        Vec3 size{1};
        /// Of a sphere or capsule.
        float radius = 0.5f;
        /// Of a capsule, from end to end along y.
        float height = 2;
        /// Of a mesh.
        std::shared_ptr<const struct Mesh> mesh;
    };

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual Shape GetShape() const = 0;
    /// The rigid body that it moves with, if any.
    Ref<Rigidbody> AttachedRigidbody() const;

    bool isTrigger = false;
    /// 0 to 1: how much of its speed a body keeps across a bounce.
    float bounciness = 0;
    float friction = 0.6f;
};

class SphereCollider : public Collider {
public:
    void Bind(Fields& fields) override;
    Shape GetShape() const override { return {.kind = Kind::Sphere, .center = center, .radius = radius}; }

    Vec3 center{0};
    float radius = 0.5f;
};

/// Upright in its object's space.
class CapsuleCollider : public Collider {
public:
    void Bind(Fields& fields) override;
    Shape GetShape() const override {
        return {.kind = Kind::Capsule, .center = center, .radius = radius, .height = height};
    }

    Vec3 center{0};
    float radius = 0.5f;
    float height = 2;
};

/// The triangles of its object's mesh, or of an authored mesh source. On a moving body it is their convex hull.
class MeshCollider : public Collider {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    Shape GetShape() const override { return {.kind = Kind::Mesh, .mesh = _mesh}; }

private:
    std::string _source;
    std::shared_ptr<const Mesh> _mesh;
};

} // namespace Engine
