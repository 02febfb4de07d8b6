#pragma once

#include "engine/math/bounds.h"
#include "game.h"
#include "platform/ar_framework.h"

namespace Engine {
class Runtime;
}

namespace Sandbox {
using namespace Engine;

/// The phone's augmented-reality framework, over a room of our own making that is drawn where the camera's picture
/// would be. The player moves the phone with the mouse and keys: drag with the right button to look, the wheel or W
/// and S to walk, Q and E to step sideways. Holding Shift turns the wheel and a drag into a two-finger pinch. Planes
/// are found as the camera looks at the room's flat surfaces, and grow while it goes on looking.
class ARRoom final : public Object, public Platform::ARFramework {
public:
    /// A flat surface of the room; found, it becomes a plane.
    struct Surface {
        std::string name;
        Vec3 centre;
        /// Along the room's x and z, or x and y for a wall.
        Vec2 size;
        bool vertical = false;
    };

    struct Lamp {
        Vec3 position;
        float kelvin;
        float brightness;
    };

    explicit ARRoom(Runtime& runtime);
    ~ARRoom() override;

    Platform::ARSessionState State() const override { return _state; }
    std::shared_ptr<Platform::ARRequest> CheckAvailability() override;
    std::shared_ptr<Platform::ARRequest> Install() override;
    void SetSessionEnabled(bool enabled) override;
    bool SessionEnabled() const override { return _enabled; }
    void Reset() override;
    std::vector<Platform::ARPlaneReport> Planes() const override;
    std::vector<Platform::ARRaycastHit> Raycast(Vec2 screenPoint) const override;
    std::optional<Platform::TrackableId> AddReferencePoint(Platform::TrackableId plane, const Pose& pose) override;
    bool RemoveReferencePoint(Platform::TrackableId id) override;
    Pose CameraPose() const override;
    float CameraFieldOfView() const override { return FieldOfView; }

    /// Puts the phone there, looking along the yaw (degrees about up, 0 along +z) and pitch (positive looks down).
    void PlaceCamera(Vec3 position, float yaw, float pitch);
    /// Has the session lose track of the room for a while, as a covered camera does.
    void LoseTracking(float seconds);

    static const std::vector<Surface>& Surfaces();
    static const std::vector<Lamp>& Lamps();

    // The switches that tests set.
    bool supported = true;
    bool needsInstall = false;
    bool installFails = false;
    /// The session never gets past initialising.
    bool stallsInitialising = false;
    /// Frames that an availability check or an install takes.
    int requestFrames = 2;

    static constexpr float FieldOfView = 60;
    /// Seconds that the session initialises before it tracks.
    static constexpr float InitialisingSeconds = 0.5f;
    /// Seconds of looking at a surface before it is found.
    static constexpr float SecondsToFind = 0.6f;
    /// Metres a second by which a plane grows on each side while it is looked at.
    static constexpr float GrowthSpeed = 0.35f;
    static constexpr float UpdateInterval = 0.25f;

private:
    struct Pending {
        std::shared_ptr<Platform::ARRequest> request;
        int framesLeft;
        bool install;
    };
    struct Found {
        size_t surface;
        Platform::TrackableId id;
        /// The part found so far, in the room's x and z (x and y for a wall).
        Vec2 min, max;
        float seen = 0;
        bool reported = false;
        bool changed = false;
    };

    void Frame();
    void SetState(Platform::ARSessionState state);
    void FinishRequest(const Pending& pending);
    void MoveCamera(float dt);
    void MakePinch();
    void Look(float dt);
    void ReportPlanes();
    void ShowRoom(bool shown);
    Platform::ARPlaneReport ReportOf(const Found& found) const;
    Ray RayThrough(Vec2 viewport) const;
    Platform::ARLightEstimate EstimateLight() const;
    Platform::TrackableId NextId() { return {0x51E1, ++_lastId}; }

    Platform::ARSessionState _state = Platform::ARSessionState::None;
    bool _installed = false;
    bool _enabled = false;
    float _initialising = 0;
    float _lostFor = 0;
    std::vector<Pending> _pending;
    std::vector<Found> _found;
    std::vector<Platform::ARPlaneReport> _removed;
    std::vector<Platform::TrackableId> _referencePoints;
    std::map<size_t, float> _looking;
    float _sinceUpdate = 0;
    uint64_t _lastId = 0;
    Vec3 _cameraPosition{0.2f, 1.3f, -0.2f};
    float _yaw = 0;
    float _pitch = 34;
    bool _pinching = false;
    float _pinchSpread = 0;
    Ref<SceneObject> _room;
};

} // namespace Sandbox
