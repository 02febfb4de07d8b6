/*
 * Casts rays against boxes fitted to objects. Raycast asks each enabled collider for the distance
 * at which the ray enters, worked out in that collider's own space, and keeps the nearest. Bind
 * must run before OnAwake, which fits the box to the mesh unless a size was authored.
 */
#include "engine/physics/box_collider.h"

#include "engine/rendering/renderer.h"

namespace Engine {

REGISTER_COMPONENT(BoxCollider);

std::optional<BoxCollider::Hit> BoxCollider::Raycast(const Ray& ray) {
    std::optional<Hit> nearest;
    for (const Ref<BoxCollider>& collider : FindComponents<BoxCollider>()) {
        const std::optional<float> distance = collider->Enabled() ? collider->Intersect(ray) : std::nullopt;
        if (distance && (!nearest || *distance < nearest->distance))
            nearest = Hit{collider, ray.PointAt(*distance), *distance};
    }
    return nearest;
}

void BoxCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    fields.Optional("center", center);
    // Only size counts as authoring the box: a center given alone is replaced in OnAwake when the
    // renderer has a mesh.
    _authored = fields.Optional("size", size);
}

void BoxCollider::OnAwake() {
    if (const Ref<Renderer> renderer = GetComponent<Renderer>(); renderer && renderer->GetMesh() && !_authored) {
        center = renderer->LocalBounds().Center();
        size = renderer->LocalBounds().Size();
    }
}

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // The local direction keeps its scale, so the distance comes out in world units.
    const Vec3 origin = GetObject().InverseTransformPoint(ray.origin);
    const Vec3 direction = GetObject().InverseTransformPoint(ray.PointAt(1)) - origin;
    return Bounds{center - size / 2.0f, center + size / 2.0f}.Intersect({origin, direction});
}

} // namespace Engine
