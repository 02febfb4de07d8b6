#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// Masks of the axes that a rigid body may not move or turn along, to be or-ed together.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};

/// Lets the physics world move its object, with the colliders at and below it that have no body of their own. A
/// kinematic body moves only as its object is moved, pushes others aside and reads as still.
class Rigidbody : public Component {
public:
    enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// World units a second.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// Radians a second about each world axis.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    float Speed() const;
    /// Applied at the centre of mass, in the next step.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    int Constraints() const { return _constraints; }
    void SetConstraints(int mask);

    float mass = 1;
    /// Per second: the share of its speed that a body loses is about 1 - e^-drag.
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Sweeps fast bodies between steps, so that they cannot pass through thin walls.
    bool continuous = true;

private:
    friend class PhysicsWorld;

    bool _kinematic = false;
    int _constraints = FreezeNone;
    /// Kept while the body is out of the world, and handed to it when it joins.
    Vec3 _velocity{0};
    Vec3 _angularVelocity{0};
};

} // namespace Engine
