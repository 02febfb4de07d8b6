#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

/// A touch between two solid colliders, as the object on one side of it hears of it.
struct Collision {
    /// The other side's collider.
    Ref<Collider> collider;
    /// The other side's velocity less this side's, at the moment they met.
    Vec3 relativeVelocity{0};
    Vec3 point{0};
};

/// A component that wants to hear what its object's colliders meet. The object of a rigid body hears for all the
/// colliders of the body; a trigger's object hears what enters it, and the entering body's object hears the trigger.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
};

/// The rigid-body simulation. It steps on the game clock in fixed steps, so that the same inputs give the same flight.
namespace Physics {

inline constexpr float FixedStep = 1.0f / 120;

/// While on, the world steps at the start of every frame by the frame's game time. Off at start.
void SetAutoSimulation(bool on);
bool AutoSimulation();
/// Steps the world by this many seconds, in fixed steps; what is left over is carried to the next call.
void Simulate(float seconds);
Vec3 Gravity();
void SetGravity(Vec3 gravity);
/// Bodies and colliders in the world now.
size_t BodyCount();
/// Real seconds that the last call to `Simulate` took.
double LastStepSeconds();

} // namespace Physics
} // namespace Engine
