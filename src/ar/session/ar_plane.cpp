/*
 * Turns the framework's report of a surface into a scene object with a fill and an outline, and
 * tests rays against the same rectangle. Apply stores the report, moves the object and builds the
 * meshes; OnLateUpdate runs BuildMeshes again, so that a change to the public line shows without a
 * new report. BuildMeshes compares the wanted values with those last built and makes no mesh when
 * nothing has changed.
 */
#include "ar/session/ar_plane.h"

#include "engine/data/resources.h"
#include "engine/rendering/renderer.h"

namespace Nimbra {
namespace {

constexpr const char* FillLook = "ar/materials/ARPlaneFill";
constexpr const char* LineLook = "ar/materials/ARPlaneLine";
/// Metres above the surface, so that the drawing does not flicker against the surface it lies on.
constexpr float FillHeight = 0.006f;
// A millimetre above the fill, so that the two do not flicker either.
constexpr float OutlineHeight = 0.007f;

/// A frame of four strips of this width just inside the rectangle.
Mesh OutlineMesh(Vec2 size, float width) {
    Mesh mesh;
    // The width is capped at half of either side, so that opposite strips meet rather than cross:
    // a size of 0.1 by 1 with a width of 0.2 gives w = 0.05.
    const float x = size.x / 2, z = size.y / 2, w = std::min({width, x, z});
    const float y = OutlineHeight;
    mesh.AddQuad({-x, y, -z}, {-x, y, z}, {-x + w, y, z}, {-x + w, y, -z});
    mesh.AddQuad({x - w, y, -z}, {x - w, y, z}, {x, y, z}, {x, y, -z});
    mesh.AddQuad({-x + w, y, -z}, {-x + w, y, -z + w}, {x - w, y, -z + w}, {x - w, y, -z});
    mesh.AddQuad({-x + w, y, z - w}, {-x + w, y, z}, {x - w, y, z}, {x - w, y, z - w});
    return mesh;
}

// Each plane needs materials of its own, since BuildMeshes recolours the outline's in place; a
// missing look still gives a material to recolour.
std::shared_ptr<Material> CopyOf(const char* look) {
    const auto authored = Resources::Load<Material>(look);
    return authored ? authored->Copy() : std::make_shared<Material>();
}

} // namespace

REGISTER_COMPONENT(ARPlane);

void ARPlane::OnAwake() {
    _fill = Renderer::Create(nullptr, {CopyOf(FillLook)}, &GetObject());
    _fill->GetObject().SetName("Fill");
    _outline = Renderer::Create(nullptr, {CopyOf(LineLook)}, &GetObject());
    _outline->GetObject().SetName("Outline");
    _outline->SetEnabled(false);
}

void ARPlane::Apply(const Platform::ARPlaneReport& report) {
    trackableId = report.id;
    alignment = report.alignment;
    size = report.size;
    boundary = report.boundary;
    GetObject().SetPosition(report.pose.position);
    GetObject().SetRotation(report.pose.rotation);
    BuildMeshes();
}

void ARPlane::OnLateUpdate() {
    BuildMeshes();
}

void ARPlane::BuildMeshes() {
    if (!_fill || !_outline)
        return;
    // _builtSize starts at -1, so the first call builds a fill even for a size of 0.
    if (size != _builtSize) {
        Mesh fill;
        const float y = FillHeight;
        fill.AddQuad({-size.x / 2, y, -size.y / 2}, {-size.x / 2, y, size.y / 2}, {size.x / 2, y, size.y / 2},
                     {size.x / 2, y, -size.y / 2});
        _fill->SetMesh(std::make_shared<const Mesh>(std::move(fill)));
    }
    const bool shown = line.enabled && line.width > 0;
    if (shown && (size != _builtSize || line.width != _builtWidth)) {
        _outline->SetMesh(std::make_shared<const Mesh>(OutlineMesh(size, line.width)));
        _builtWidth = line.width;
    }
    _builtSize = size;
    // An empty _lineShown differs from both true and false, so the first call sets the outline's
    // state.
    if (_lineShown != shown)
        _outline->SetEnabled(*(_lineShown = shown));
    // The outline fades from its start colour; the kit's material has one colour, so the two are averaged.
    const Color colour = Math::Lerp(line.startColor, line.endColor, 0.5f);
    if (shown && colour != _builtColor) {
        _outline->SharedMaterials().front()->SetColor(colour);
        _builtColor = colour;
    }
}

// Until the fill has a mesh, this is an empty box at the plane's centre.
Bounds ARPlane::RenderedBounds() const {
    if (!_fill || !_fill->GetMesh()) {
        const Vec3 centre = GetObject().Position();
        return {centre, centre};
    }
    return _fill->WorldBounds();
}

void ARPlane::SetReceivesShadows(bool receives) {
    if (_fill)
        _fill->SetShadows(false, receives);
}

// Finds where the ray meets the endless flat surface, then turns that point into the plane's own
// axes and compares it with half the size, not with boundary: for a size of 2 by 1, a local point
// at x 0.9 and z 0.6 misses. Either side of the plane can be hit.
std::optional<ARPlane::Hit> ARPlane::Intersect(const Ray& ray) const {
    const Pose pose = GetObject().WorldPose();
    const Vec3 normal = pose.rotation * Math::Up;
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f)
        return std::nullopt;
    const float distance = glm::dot(pose.position - ray.origin, normal) / facing;
    if (distance < 0)
        return std::nullopt;
    const Vec3 point = ray.PointAt(distance);
    const Vec3 local = glm::inverse(pose.rotation) * (point - pose.position);
    if (std::abs(local.x) > size.x / 2 || std::abs(local.z) > size.y / 2)
        return std::nullopt;
    return Hit{const_cast<ARPlane*>(this), point, distance};
}

} // namespace Nimbra
