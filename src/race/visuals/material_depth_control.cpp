/*
 * Keeps a depth material informed of how a renderer's bounds lie relative to the race camera.
 * SetMaterial must come first, as it finds the renderer, makes the material copy and stores the
 * focus. Each late update then reads the camera position and world bounds, derives four points on
 * the box from them and uploads these in the object's own space.
 */
#include "race/visuals/material_depth_control.h"

#include "engine/rendering/renderer.h"
#include "race/camera/gameplay_camera_system.h"

namespace Gameplay {
namespace {

/// How far to either side of the focus the side reference points lie.
constexpr float SideReach = 100;

Vec4 Direction(Vec3 v) {
    return Vec4(v, 0);
}

} // namespace

REGISTER_COMPONENT(MaterialDepthControl);

// The focus is stored even when the renderer or the material is missing. The slot count is read
// before the list is replaced; with three slots, all three end up sharing one copy, so a single
// Set on mat reaches the whole mesh.
void MaterialDepthControl::SetMaterial(const std::shared_ptr<Material>& zMat, Ref<SceneObject> newFocus) {
    focus = std::move(newFocus);
    rend = GetComponent<Renderer>();
    if (!rend || !zMat)
        return;
    const size_t count = std::max<size_t>(rend->SharedMaterials().size(), 1);
    rend->SetMaterials({zMat});
    mat = rend->OwnMaterials().front();
    rend->SetShadows(false, false);
    rend->SetMaterials(Renderer::MaterialList(count, mat));
}

void MaterialDepthControl::SetMaterialColour(Color colour) {
    if (!rend)
        return;
    for (const std::shared_ptr<Material>& material : rend->SharedMaterials())
        material->SetColor(colour);
}

void MaterialDepthControl::AssignTexture(const Sprite& tex) {
    if (mat)
        mat->SetMainTexture(tex);
}

void MaterialDepthControl::OnLateUpdate() {
    const Ref<GameplayCameraSystem> cameras = GameplayCameraSystem::instance();
    if (!cameras || !rend || !mat || !focus)
        return;
    // The camera position and bounds have to be refreshed before the points are calculated, which
    // read both from the members.
    camPos = cameras->PosData().position;
    worldbounds = rend->WorldBounds();
    const BoundsPoints points = CalculateBoundsPointsClosest();
    UploadNewMaterialVariables(points);
    framePoints = points;
}

// Needs a focus, which OnLateUpdate checks beforehand. With the camera at (0, 2, -10) and the
// focus at (0, 1, 0), far becomes (0, 0, 10), as distant behind the focus as the camera is in
// front.
void MaterialDepthControl::UpdateReferencePoints() {
    const Vec3 centre = focus->Position();
    const Vec3 toFocus = centre - camPos;
    far = camPos + 2.0f * toFocus;
    const Vec3 side = Math::Normalized(glm::cross(toFocus, Math::Up));
    farLeft = centre - SideReach * side;
    farRight = centre + SideReach * side;
}

MaterialDepthControl::BoundsPoints MaterialDepthControl::CalculateBoundsPointsClosest() {
    UpdateReferencePoints();
    return {worldbounds.ClosestPoint(camPos), worldbounds.ClosestPoint(far), worldbounds.ClosestPoint(farLeft),
            worldbounds.ClosestPoint(farRight)};
}

MaterialDepthControl::BoundsPoints MaterialDepthControl::CalculateBoundsPointsRays() {
    UpdateReferencePoints();
    const auto enter = [&](Vec3 from, Vec3 towards) {
        const Ray ray{from, Math::Normalized(towards - from)};
        // Two points that coincide give no direction, so the result is the same zero vector as for
        // a miss.
        if (ray.direction == Vec3(0))
            return Vec3(0);
        const auto distance = worldbounds.Intersect(ray);
        return distance ? ray.PointAt(*distance) : Vec3(0);
    };
    const Vec3 centre = focus->Position();
    return {enter(camPos, centre), enter(far, centre), enter(farLeft, farRight), enter(farRight, farLeft)};
}

void MaterialDepthControl::UploadNewMaterialVariables(const BoundsPoints& points) {
    if (!mat)
        return;
    const SceneObject& object = GetObject();
    const Vec3 nearest = object.InverseTransformPoint(points.nearest);
    // Depth runs from the furthest point to the nearest: with these at z 2 and z -2, _point is (0,
    // 0, -1) and _depth is 4. Width runs from left to right.
    const Vec3 depth = nearest - object.InverseTransformPoint(points.furthest);
    mat->Set("_nearest", Direction(nearest));
    mat->Set("_point", Direction(Math::Normalized(depth)));
    mat->Set("_depth", glm::length(depth));
    const Vec3 leftest = object.InverseTransformPoint(points.leftest);
    const Vec3 width = object.InverseTransformPoint(points.rightest) - leftest;
    mat->Set("_leftest", Direction(leftest));
    mat->Set("_pointLR", Direction(Math::Normalized(width)));
    mat->Set("_width", glm::length(width));
}

} // namespace Gameplay
