#pragma once

#include "carview/factory/car_wheels_controller.h"
#include "engine/physics/physics.h"
#include "gamedata/cars/car_and_player_stats.h"

namespace Nimbra {

class AudioManagerSound;
class SlingshotCar;

/// Axes of a launched car's body that a launch core locks.
struct SlingshotCarOverrideConstraints {
    void Bind(Fields& fields);
    bool Override() const { return _override; }
    int Constraints() const;

    bool _override = false;
    bool _freezePositionX = false, _freezePositionY = false, _freezePositionZ = false;
    bool _freezeRotationX = false, _freezeRotationY = false, _freezeRotationZ = false;
};

/// The virtual car that a drive-by fires: it carries the car's model, flies, crashes with sound, measures how far and
/// how high it got, and, once it has stopped or fallen off, records its statistics once and goes.
class SlingshotCar : public Component, public PhysicsListener {
public:
    /// With the car, and whether it went at its own stop time-out.
    using OnCarDestroyed = Event<SlingshotCar&, bool>;

    static constexpr float SpeedDecreaseOnWheels = 0.4f;
    static constexpr float StopTimeout = 1;

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnCollisionEnter(const Collision& collision) override;

    void SetCar(std::string uid, Ref<SceneObject> model, Ref<SceneObject> measureFrom, Vec3 forward,
                std::shared_ptr<CarAndPlayerStats> stats, const Object* owner,
                std::function<void(SlingshotCar&, bool)> onDestroyed, int64_t apn, float storedLaunchTime);
    void Launch(float speed, float speedScale, float horizontalRange);

    /// Full-size metres ahead of the measuring origin, along the whole line to the car.
    float DistanceTravelled() const;
    /// Full-size metres above the start.
    float HeightTravelled() const;
    bool HasLaunched() const { return LaunchTime > 0; }
    float UnscaledLaunchSpeed() const { return _unscaledLaunchSpeed; }
    Ref<Rigidbody> RigidBody();

    bool AddCarStat(CarStats key, float value);
    bool SetCarStat(CarStats key, float value);
    /// Adds the distance to the statistics, once for the car however often it is asked.
    void RecordStats();
    void Cleanup() { RecordStats(); }
    void DestroyCar();

    int64_t APN = 0;
    std::string UID;
    float LaunchTime = -1;
    bool ShouldDestroyOnTimeout = true;
    bool RecordPortalArcadeDistance = false;
    std::string LaunnchFmodEvent = "event:/Slingshot/BlueFlashLaunch";
    std::string CrashHeavyFmodEvent = "event:/Slingshot/Crash_Heavy";
    std::string CrashMediumFmodEvent = "event:/Slingshot/Crash_Medium";
    std::string CrashLightFmodEvent = "event:/Slingshot/Crash_Light";
    /// Restarted where the car hits something, if set.
    Ref<SceneObject> _hitEffect;

private:
    void InitAudio();
    void TellDestroyed(bool fromDestroyCar);

    CarWheelsController _wheels;
    float _speed = 0;
    float _unscaledLaunchSpeed = 0;
    Ref<SceneObject> _carInstance;
    Ref<SceneObject> _startMeasuringDistanceFrom;
    Vec3 _forwardVector{-1, 0, 0};
    std::shared_ptr<CarAndPlayerStats> _stats;
    Vec3 _startPosition{0};
    std::function<void(SlingshotCar&, bool)> _onCarDestroyed;
    Lifetime _callbackOwner;
    std::shared_ptr<AudioManagerSound> _launchAudio, _heavyCrashAudio, _mediumCrashAudio, _lightCrashAudio;
    Ref<Rigidbody> _rigidBody;
    float whenStopped = 0;
    bool _statsRecorded = false;
};

} // namespace Nimbra
