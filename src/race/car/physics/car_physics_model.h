#pragma once

#include "race/car/physics/car_physics_telemetry.h"
#include "race/car/physics/dynamics.h"
#include "race/car/physics/motion_modules.h"
#include "race/car/physics/route_follower.h"

namespace Gameplay {

class Car;

/// A car's pose for those who show it. The car stands at position + right * (trackCentre + trackAlignment) + up *
/// height.
struct VehicleTrackPosition {
    Vec3 up() const { return rotation * Math::Up; }
    Vec3 right() const { return rotation * Math::Right; }
    Vec3 forward() const { return rotation * Math::Forward; }

    Vec3 position;
    Quat rotation;
    float trackCentre = 0;
    float trackAlignment = 0;
    /// Half the lane's width.
    float trackWidth = 0;
    float height = 0;
    /// Degrees.
    float yaw = 0;
    float centreOfMass = 0;
    /// Half the car's width.
    float carWidth = 0;
};

/// Moves one car along the track's rail, in fixed steps.
class CarPhysicsModel : public Object {
public:
    static constexpr int PLAYER_LANE = 0;

    struct Physics {
        CarPhysicsSystemHorizontalPhysicsModule horizontal;
        CarPhysicsSystemVerticalPhysicsModule vertical;
        CarPhysicsSystemYawPhysicsModule yaw;
    };

    CarPhysicsModel(Car& car, RouteFollower route, int lane, std::vector<TrackCornerMarkup> corners,
                    std::shared_ptr<const BoosterDefinition> boosters,
                    std::shared_ptr<const TrackJumpsDefinition> jumps);

    void Update(float dt, bool inFTUE, float accelerationMultiplier);
    void Reset();

    void TestYawImpulse(float impulse) { physicsModules.yaw.yawVelocity += impulse; }
    void TestHorizontalImpulse(float impulse) { physicsModules.horizontal.horizontalVelocity += impulse; }
    void TestVerticalImpulse(float impulse) { physicsModules.vertical.verticalVelocity += impulse; }

    const CarPhysicsDefinition& Tuning() const;
    const ITrack& Track() const { return routeFollower.Track(); }
    /// Null outside corners.
    const TrackCornerMarkup* CurrentCorner() const { return currentCorner; }
    float CurrentDistance() const { return routeFollower.CurrentDistance(); }
    float NormalisedDistance() const { return routeFollower.GetNormalisedDistance(); }
    float RaceStartOffset() const { return routeFollower.StartOffset(); }
    float RaceEndOffset() const { return routeFollower.FinishOffset(); }
    bool IsPlayer() const { return lane == PLAYER_LANE; }
    float GravityBasedEngineStrain() const { return SpeedModule.GravityBasedEngineStrain; }
    bool Boosting() const { return (!IsPlayer() && Tuning().overrideAIBoost) || BoostModule.Boosting(); }
    bool IsJumping() const { return JumpModule.IsJumping(); }
    bool BoostJump() const { return JumpModule.BoostedJump; }
    bool HitWall() const { return HorizontalPhysics().hitWall; }
    float CurrentScrapeForce() const { return HorizontalPhysics().currentScrapeForce; }
    float CurrentTrackCurve() const { return HorizontalPhysics().currentTrackCurve; }
    float HorizontalOffset() const { return HorizontalPhysics().horizontalOffset; }
    float CurrentHorizontalOffset() const { return HorizontalPhysics().clampedHorizontalOffset; }
    float VerticalOffset() const { return physicsModules.vertical.verticalOffset; }
    float CurrentYaw() const { return physicsModules.yaw.currentYaw; }
    const CarPhysicsSystemHorizontalPhysicsModule& HorizontalPhysics() const { return physicsModules.horizontal; }
    CarPhysicsSystemHorizontalPhysicsModule& HorizontalPhysics() { return physicsModules.horizontal; }
    VehicleTrackPosition trackPosition() const;

    Car& carParentEntity;
    /// -1 to 1. The first is 0 in a jump; the second is what the driver asks for even then.
    float CurrentSteer = 0;
    float CurrentVisualSteering = 0;
    /// At the last pose update.
    float Distance = 0;
    /// On the centre line, before any sideways offset.
    Vec3 Position;
    Quat Rotation;
    /// From the centre line to the middle of the car's lane.
    float CentreOffset = 0;
    /// Half the lane's width.
    float UsableTrackWidth = 0;
    CarPhysicsSystemBoostModule BoostModule;
    CarPhysicsSystemJumpModule JumpModule;
    CarPhysicsSystemSpeedModule SpeedModule;
    CarPhysicsTelemetry telemetryModule;

private:
    void UpdateSpeed(float dt, bool useTutorialMinimum, float accelerationMultiplier);
    void UpdateCorner();
    void UpdatePose();
    void UpdateDynamics(float dt);

    RouteFollower routeFollower;
    std::vector<TrackCornerMarkup> m_cornerMarkups;
    const TrackCornerMarkup* currentCorner = nullptr;
    Vec3 prevForward{0};
    int lane;
    Physics physicsModules;
};

} // namespace Gameplay
