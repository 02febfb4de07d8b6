/*
 * Reads the authored settings of colliders and ties them to the physics world. Enabling a collider
 * registers it and disabling it takes it out. The derived Bind methods call the base one first,
 * which reads the settings that all shapes share.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/renderer.h"

namespace Engine {

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(MeshCollider);

void Collider::Bind(Fields& fields) {
    fields.Optional("isTrigger", isTrigger);
    fields.Optional("bounciness", bounciness);
    fields.Optional("friction", friction);
}

void Collider::OnEnable() {
    Global<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
    Global<PhysicsWorld>().Unregister(*this);
}

// The parent chain is searched on each call and nothing is cached here.
Ref<Rigidbody> Collider::AttachedRigidbody() const {
    return GetObject().GetComponentInParent<Rigidbody>();
}

void SphereCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
}

void CapsuleCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Optional("center", center);
    fields.Optional("radius", radius);
    fields.Optional("height", height);
}

void MeshCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Optional("mesh", _source);
}

void MeshCollider::OnAwake() {
    // An authored source wins over the renderer's mesh. With neither, _mesh stays null and the
    // physics world gives the collider no shape.
    if (!_source.empty())
        _mesh = Meshes::Find(_source);
    else if (const Ref<Renderer> renderer = GetComponent<Renderer>())
        _mesh = renderer->GetMesh();
}

} // namespace Engine
