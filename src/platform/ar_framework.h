#pragma once

#include "engine/core/event.h"
#include "engine/scene/host.h"

#include <compare>
#include <optional>
#include <vector>

/// The phone's augmented-reality framework: a session that tracks the camera through the room, finds flat surfaces,
/// hits them with rays from the screen, holds reference points on them and estimates the room's light. It answers on
/// the main loop: requests complete in a later frame, and its reports come as events at the start of a frame.
namespace Platform {

enum class ARSessionState {
    None,
    Unsupported,
    CheckingAvailability,
    NeedsInstall,
    Installing,
    Ready,
    SessionInitializing,
    SessionTracking
};

/// What the framework calls a plane or a reference point by.
struct TrackableId {
    uint64_t subId1 = 0;
    uint64_t subId2 = 0;

    auto operator<=>(const TrackableId&) const = default;
};

enum class PlaneAlignment { HorizontalUp, HorizontalDown, Vertical };

/// A surface as far as it has been found. The pose is its centre; its own x and z run along the surface, y out of it.
struct ARPlaneReport {
    TrackableId id;
    PlaneAlignment alignment = PlaneAlignment::HorizontalUp;
    Engine::Pose pose;
    /// Metres along its own x and z.
    Engine::Vec2 size{0};
    /// Corners in its own x and z, in order round the outline.
    std::vector<Engine::Vec2> boundary;
};

struct ARPlanesChanged {
    std::vector<ARPlaneReport> added;
    std::vector<ARPlaneReport> updated;
    std::vector<ARPlaneReport> removed;
};

/// Each part is there only when the framework could estimate it.
struct ARLightEstimate {
    std::optional<float> averageBrightness;
    /// Kelvin.
    std::optional<float> averageColorTemperature;
    std::optional<Engine::Color> colorCorrection;
};

struct ARRaycastHit {
    TrackableId trackableId;
    /// On the plane, turned as the plane is.
    Engine::Pose pose;
    float distance = 0;
};

/// A request that completes in a later frame.
struct ARRequest {
    bool done = false;

    bool KeepWaiting() const { return !done; }
};

class ARFramework {
public:
    virtual ~ARFramework() = default;

    virtual ARSessionState State() const = 0;
    /// Ends in unsupported, needs install or ready; a session that already runs stays as it is.
    virtual std::shared_ptr<ARRequest> CheckAvailability() = 0;
    virtual std::shared_ptr<ARRequest> Install() = 0;

    /// A ready session starts initialising when enabled, and goes back to ready when disabled.
    virtual void SetSessionEnabled(bool enabled) = 0;
    virtual bool SessionEnabled() const = 0;
    /// Forgets every plane and reference point and starts tracking afresh.
    virtual void Reset() = 0;

    virtual std::vector<ARPlaneReport> Planes() const = 0;
    /// Against the outlines of the planes found, nearest first. The point is in screen pixels from the lower left.
    virtual std::vector<ARRaycastHit> Raycast(Engine::Vec2 screenPoint) const = 0;

    virtual std::optional<TrackableId> AddReferencePoint(TrackableId plane, const Engine::Pose& pose) = 0;
    virtual bool RemoveReferencePoint(TrackableId id) = 0;

    /// Where the phone's camera is in the session's space, and its vertical field of view in degrees.
    virtual Engine::Pose CameraPose() const = 0;
    virtual float CameraFieldOfView() const = 0;

    Engine::Event<ARSessionState> StateChanged;
    Engine::Event<const ARPlanesChanged&> PlanesChanged;
    /// Once for each camera frame while the session tracks.
    Engine::Event<const ARLightEstimate&> FrameReceived;
};

} // namespace Platform
