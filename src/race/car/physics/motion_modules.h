#pragma once

#include "race/car/booster_definition.h"
#include "race/car/physics/car_physics_definition.h"
#include "race/track/track_markup.h"

/// What moves a car along its rail.
namespace Gameplay {

/// The forward speed on the ground: engine, slopes, air and walls.
struct CarPhysicsSystemSpeedModule {
    struct Conditions {
        /// The sine of the nose's angle above the horizon.
        float climb;
        int rating;
        bool touchesWall;
        /// The curve times the car's offset: positive on the inside line.
        float insideLine;
        float accelerationMultiplier;
        bool useTutorialMinimum;
    };

    void Update(const CarPhysicsDefinition& tuning, const Conditions& conditions, float dt);
    void Start(float speed);

    float CurrentSpeed = 0;
    float AccelerationBias = 0;
    float wallDeceleration = 0;
    bool activateSpeedPhysics = false;
    float GravityBasedEngineStrain = 0;
};

/// The boost's timer.
struct CarPhysicsSystemBoostModule {
    /// Replaces whatever time is left.
    void Boost(float seconds);
    void Update(float dt);
    bool Boosting() const { return boostTime > 0 || boostedJump; }
    bool StartedBoost() const { return Boosting() && !boostingLastFrame; }

    Event<> BoostTriggered;
    std::shared_ptr<const BoosterDefinition> boosterDefinition;
    float boostTime = 0;
    /// Keeps the boost alive until a boosted jump lands.
    bool boostedJump = false;
    bool boostingLastFrame = false;
};

/// The progress through the track's jumps. A jump starts on its normal curve; a boosted one goes on along the other.
struct CarPhysicsSystemJumpModule {
    void Update(float speed, bool boosting, float distance, Vec3 position);
    bool IsJumping() const { return jumpProp > 0 && jumpProp < 1; }
    /// In degrees; none outside jumps.
    std::optional<float> PitchAt(float distance) const;

    Event<> Launched;
    Event<> Landed;
    float jumpLaunchSpeed = 0;
    float jumpProp = 0;
    std::optional<Vec3> JumpLaunchPos;
    std::optional<Vec3> JumpLandingPos;
    bool BoostedJump = false;
    const Gameplay::JumpCurve* JumpCurve = nullptr;
    std::shared_ptr<const TrackJumpsDefinition> jumpsDefinition;
};

} // namespace Gameplay
