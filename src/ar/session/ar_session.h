#pragma once

#include "ar/session/ar_plane.h"

#include <map>

namespace Engine {
class Camera;
}

namespace Nimbra {

/// The game's side of the phone's AR session: switched on and off with the component, and reset.
class ARSession : public Component {
public:
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    static Platform::ARFramework& Framework();
    static Platform::ARSessionState State() { return Framework().State(); }
    static std::shared_ptr<Platform::ARRequest> CheckAvailability() { return Framework().CheckAvailability(); }
    static std::shared_ptr<Platform::ARRequest> Install() { return Framework().Install(); }
    void Reset();
};

/// The planes the session has found, as scene objects under the session's object. Each report of the framework comes
/// out as one `planesChanged` with the planes brought up to date; removed planes go at the end of that frame.
class ARPlaneManager : public Component {
public:
    using Changes = ARPlaneManagerChanges;

    void OnAwake() override;
    void OnDestroy() override;

    std::vector<Ref<ARPlane>> Trackables() const;
    Ref<ARPlane> GetPlane(Platform::TrackableId id) const;
    /// Straight rays against the planes on the given layers; the nearest hit.
    std::optional<ARPlane::Hit> Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) const;

    Event<const Changes&> planesChanged;

private:
    void OnPlanesChanged(const Platform::ARPlanesChanged& report);
    Ref<ARPlane> Track(const Platform::ARPlaneReport& report);

    std::map<Platform::TrackableId, Ref<ARPlane>> _planes;
};

/// Rays from the screen against the planes found, through the framework.
class ARRaycastManager : public Component {
public:
    struct Hit {
        Platform::TrackableId trackableId;
        Pose pose;
    };

    /// Nearest first.
    std::vector<Hit> Raycast(Vec2 screenPoint) const;
};

/// Reference points, which hold what hangs from them where the framework put them.
class ARReferencePointManager : public Component {
public:
    /// Absent when the framework refuses.
    Ref<SceneObject> AttachReferencePoint(Ref<ARPlane> plane, const Pose& pose);
    bool RemoveReferencePoint(Ref<SceneObject> point);

private:
    std::map<const SceneObject*, Platform::TrackableId> _points;
};

/// On the AR camera: follows the phone's camera and passes on each frame's light estimate.
class ARCameraManager : public Component {
public:
    void OnAwake() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    Event<const Platform::ARLightEstimate&> frameReceived;

private:
    void OnFrame(const Platform::ARLightEstimate& estimate) { frameReceived(estimate); }

    Ref<Camera> _camera;
};

} // namespace Nimbra
