/*
 * Forwards a component's enabling, speeds, forces and settings to the one shared PhysicsWorld,
 * which does the simulating. A body joins the world while enabled and leaves it when disabled or
 * destroyed. Setters store the new setting first and then call Refresh, because Refresh reads it
 * back from the body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"

namespace Engine {

REGISTER_COMPONENT(Rigidbody);

void Rigidbody::Bind(Fields& fields) {
    fields.Optional("mass", mass);
    fields.Optional("drag", drag);
    fields.Optional("angularDrag", angularDrag);
    fields.Optional("useGravity", useGravity);
    fields.Optional("continuous", continuous);
    fields.Optional("isKinematic", _kinematic);
    fields.Optional("constraints", _constraints);
}

void Rigidbody::OnEnable() {
    Global<PhysicsWorld>().Register(*this);
}

void Rigidbody::OnDisable() {
    Global<PhysicsWorld>().Unregister(*this);
}

void Rigidbody::OnDestroy() {
    Global<PhysicsWorld>().Unregister(*this);
}

Vec3 Rigidbody::Velocity() const {
    return Global<PhysicsWorld>().VelocityOf(*this);
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    Global<PhysicsWorld>().SetVelocityOf(*this, velocity);
}

Vec3 Rigidbody::AngularVelocity() const {
    return Global<PhysicsWorld>().AngularVelocityOf(*this);
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    Global<PhysicsWorld>().SetAngularVelocityOf(*this, velocity);
}

float Rigidbody::Speed() const {
    return glm::length(Velocity());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    Global<PhysicsWorld>().AddForceTo(*this, force, mode);
}

void Rigidbody::SetKinematic(bool kinematic) {
    // exchange stores the new value and returns the old one, so setting the same kind twice
    // neither clears the speeds nor refreshes the world.
    if (std::exchange(_kinematic, kinematic) == kinematic)
        return;
    // Clears the kept speeds, so that a later join does not hand over those from before the
    // switch.
    if (kinematic)
        _velocity = _angularVelocity = Vec3(0);
    Global<PhysicsWorld>().Refresh(*this);
}

void Rigidbody::SetConstraints(int mask) {
    _constraints = mask;
    Global<PhysicsWorld>().Refresh(*this);
}

} // namespace Engine
