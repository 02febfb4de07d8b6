#pragma once

#include "engine/math/bounds.h"
#include "game.h"
#include "platform/ar_framework.h"

namespace Engine {
class Renderer;
}

namespace Nimbra {

/// The line drawn round a plane's outline.
struct ARPlaneLine {
    /// Metres; 0 draws nothing.
    float width = 0;
    bool enabled = false;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
};

/// A surface that the AR session has found, as a scene object: its fill, its outline and what rays hit. The object
/// sits at the surface's centre, turned as the surface is.
class ARPlane : public Component {
public:
    struct Hit {
        Ref<ARPlane> plane;
        Vec3 point;
        float distance;
    };

    void OnAwake() override;
    void OnLateUpdate() override;

    void Apply(const Platform::ARPlaneReport& report);
    bool IsHorizontal() const { return alignment != Platform::PlaneAlignment::Vertical; }
    /// The fill's box in the world.
    Bounds RenderedBounds() const;
    void SetReceivesShadows(bool receives);
    /// Where the ray meets the outline, if it does.
    std::optional<Hit> Intersect(const Ray& ray) const;

    Platform::TrackableId trackableId;
    Platform::PlaneAlignment alignment = Platform::PlaneAlignment::HorizontalUp;
    /// Metres along its own x and z.
    Vec2 size{0};
    std::vector<Vec2> boundary;
    ARPlaneLine line;

private:
    void BuildMeshes();

    Ref<Renderer> _fill;
    Ref<Renderer> _outline;
    Vec2 _builtSize{-1};
    float _builtWidth = -1;
    std::optional<bool> _lineShown;
    Color _builtColor{0, 0, 0, -1};
};

/// One report of the framework, as planes of the scene.
struct ARPlaneManagerChanges {
    std::vector<Ref<ARPlane>> added;
    std::vector<Ref<ARPlane>> updated;
    std::vector<Ref<ARPlane>> removed;
};

} // namespace Nimbra
