/*
 * Registers cameras in the shared pipeline's list as they awake, and converts points between
 * world, viewport and screen. The conversions rest on the object's pose and on `HalfExtent`; those
 * for the screen scale viewport points by the screen's size.
 */
#include "engine/cameras/camera.h"

#include "engine/core/services.h"
#include "engine/rendering/graphics_settings.h"

namespace Engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : Global<Pipeline>().cameras) {
        if (camera && camera->IsActiveAndEnabled() && camera->GetObject().Tag() == "MainCamera")
            return camera;
    }
    return {};
}

void Camera::Bind(Fields& fields) {
    fields.Optional("fieldOfView", fieldOfView);
    fields.Optional("nearClip", nearClip);
    fields.Optional("farClip", farClip);
    fields.Optional("depth", depth);
    fields.Optional("backgroundColor", backgroundColor);
    fields.Optional("cullingMask", cullingMask);
    std::vector<std::string> hiddenLayers;
    fields.Optional("hiddenLayers", hiddenLayers);
    for (const std::string& name : hiddenLayers) {
        const std::optional<int> layer = Layers::FromName(name);
        if (!layer)
            throw LoadError("there is no layer \"" + name + "\"");
        // Applied after "cullingMask" is read, so hidden layers are taken out of an authored mask
        // too: layer 3 clears the bit of value 8.
        cullingMask &= ~(1u << *layer);
    }
}

void Camera::OnAwake() {
    Global<Pipeline>().cameras.emplace_back(this);
}

float Camera::Aspect() const {
    // A target that fills the screen is stretched over it, so the screen's proportions count.
    const Vec2 size = target && !target->fillsScreen ? target->size : GraphicsSettings::ScreenSize();
    return size.x / size.y;
}

Vec2 Camera::HalfExtent() const {
    // A field of view of 90 and an aspect of 2 give (2, 1).
    return Vec2(Aspect(), 1) * std::tan(fieldOfView * Math::Deg2Rad / 2);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Pose pose = GetObject().WorldPose();
    const Vec3 local = glm::inverse(pose.rotation) * (world - pose.position);
    // With a half extent of (2, 1), the local point (2, 1, 2) becomes (0.75, 0.75, 2). At depth 0
    // nothing can be projected, so x and y are 0; behind the camera they come out mirrored, so
    // check z first.
    return {local.z == 0 ? Vec2(0) : Vec2(local) / (2 * local.z * HalfExtent()) + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Pose pose = GetObject().WorldPose();
    return pose.position + pose.rotation * (Vec3((Vec2(viewport) * 2.0f - 1.0f) * HalfExtent(), 1) * viewport.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToViewportPoint(world) * Vec3(GraphicsSettings::ScreenSize(), 1);
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    return screen / Vec2(GraphicsSettings::ScreenSize());
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 eye = GetObject().Position();
    return {eye, Math::Normalized(ViewportToWorldPoint({ScreenToViewportPoint(screen), 1}) - eye)};
}

void Camera::Render() {
    if (target)
        target->viewport.Show(*this, target->size, false);
}

} // namespace Engine
