/*
 * Carries a launched car from setup to removal. SetCar attaches the model and notes the start,
 * Launch gives the body its velocity, and OnUpdate then waits for the car to stop or fall before
 * it records the distance and removes or hides the object. SetCar comes first, because distance,
 * height and statistics rest on what it stores. The owner's callback is handed out at most once,
 * whichever way the car goes.
 */
#include "minigames/slingshot/slingshot_car.h"

#include "audio/audio_manager_sound.h"
#include "engine/rendering/particles.h"
#include "loopway/loopway_utils.h"

namespace Nimbra {
namespace {

using Category = AudioManagerSound::Category;

// Hits on these objects give neither sound nor effect. The match is exact, so "Ramp 2" would still
// be heard.
bool IsSilent(const std::string& name) {
    return name == "Collider Plane" || name == "Ramp" || name == "TrackCollider";
}

} // namespace

REGISTER_COMPONENT(SlingshotCar);

void SlingshotCarOverrideConstraints::Bind(Fields& fields) {
    fields.Optional("_override", _override);
    fields.Optional("_freezePositionX", _freezePositionX);
    fields.Optional("_freezePositionY", _freezePositionY);
    fields.Optional("_freezePositionZ", _freezePositionZ);
    fields.Optional("_freezeRotationX", _freezeRotationX);
    fields.Optional("_freezeRotationY", _freezeRotationY);
    fields.Optional("_freezeRotationZ", _freezeRotationZ);
}

// Joins the chosen axes as bits, 0 when none is chosen. It does not look at _override, so callers
// ask Override() first.
int SlingshotCarOverrideConstraints::Constraints() const {
    return (_freezePositionX ? FreezePositionX : 0) | (_freezePositionY ? FreezePositionY : 0) |
           (_freezePositionZ ? FreezePositionZ : 0) | (_freezeRotationX ? FreezeRotationX : 0) |
           (_freezeRotationY ? FreezeRotationY : 0) | (_freezeRotationZ ? FreezeRotationZ : 0);
}

void SlingshotCar::Bind(Fields& fields) {
    fields.Optional("LaunnchFmodEvent", LaunnchFmodEvent);
    fields.Optional("CrashHeavyFmodEvent", CrashHeavyFmodEvent);
    fields.Optional("CrashMediumFmodEvent", CrashMediumFmodEvent);
    fields.Optional("CrashLightFmodEvent", CrashLightFmodEvent);
    fields.Optional("_hitEffect", _hitEffect);
}

void SlingshotCar::OnStart() {
    InitAudio();
}

// Both OnStart and SetCar call this, in either order; the first call makes all four sounds, and
// event names changed later have no effect on them.
void SlingshotCar::InitAudio() {
    if (_launchAudio)
        return;
    _launchAudio = AudioManagerSound::Make(LaunnchFmodEvent, Category::Gameplay);
    _heavyCrashAudio = AudioManagerSound::Make(CrashHeavyFmodEvent, Category::Gameplay);
    _mediumCrashAudio = AudioManagerSound::Make(CrashMediumFmodEvent, Category::Gameplay);
    _lightCrashAudio = AudioManagerSound::Make(CrashLightFmodEvent, Category::Gameplay);
}

// An empty result is not kept as final: the lookup is tried again on the next call.
Ref<Rigidbody> SlingshotCar::RigidBody() {
    if (!_rigidBody)
        _rigidBody = GetComponent<Rigidbody>();
    return _rigidBody;
}

void SlingshotCar::SetCar(std::string uid, Ref<SceneObject> model, Ref<SceneObject> measureFrom, Vec3 forward,
                          std::shared_ptr<CarAndPlayerStats> stats, const Object* owner,
                          std::function<void(SlingshotCar&, bool)> onDestroyed, int64_t apn, float storedLaunchTime) {
    APN = apn;
    UID = std::move(uid);
    _carInstance = model;
    if (model) {
        _wheels.SetRootCarObject(model);
        // The model takes the shell's place, keeping its own local pose.
        model->SetParent(&GetObject());
    }
    _startMeasuringDistanceFrom = std::move(measureFrom);
    _forwardVector = forward;
    _stats = std::move(stats);
    // Heights count from here, so the object must already stand at its start.
    _startPosition = GetObject().Position();
    // A positive stored time counts as launched, so OnUpdate watches for a stop even before Launch
    // is called.
    LaunchTime = storedLaunchTime;
    InitAudio();
    if (onDestroyed) {
        _onCarDestroyed = std::move(onDestroyed);
        _callbackOwner = owner ? owner->GetLifetime() : Lifetime{};
    }
}

void SlingshotCar::Launch(float speed, float speedScale, float horizontalRange) {
    if (_launchAudio)
        _launchAudio->Play(GetObject().Position());
    // Drives only the turning of the wheels; the body gets its own velocity below.
    _speed = speed * speedScale;
    _unscaledLaunchSpeed = speed;
    const float yaw = Random::Range(-horizontalRange, horizontalRange);
    // Turned before the velocity is set, since that follows Forward().
    GetObject().SetRotation(GetObject().Rotation() * Math::AngleAxis(yaw, Math::Up));
    if (const Ref<Rigidbody> body = RigidBody())
        body->SetVelocity(GetObject().Forward() * speed * speedScale);
    LaunchTime = static_cast<float>(Time::Now());
    // Clears an earlier stop, so the time-out starts afresh.
    whenStopped = 0;
}

void SlingshotCar::OnUpdate() {
    _wheels.RotateWheels(_speed, Time::Delta());
    // Drops by 0.4 an update, so wheels launched at 30 turn for about 75 updates.
    if (_speed > 0)
        _speed = std::clamp(_speed - SpeedDecreaseOnWheels, 0.0f, 9999.0f);
    if (LaunchTime <= 0)
        return;
    const Ref<Rigidbody> body = RigidBody();
    // A car without a body counts as still and so times out too.
    const bool still = !body || body->Speed() < 0.1f;
    // Only the first stop is noted: a car that moves again keeps its deadline. One that stops at
    // 12.0 goes in the first update after 13.0.
    if ((still || GetObject().Position().y < -1) && whenStopped == 0)
        whenStopped = static_cast<float>(Time::Now());
    if (whenStopped > 0 && Time::Now() - whenStopped > StopTimeout) {
        RecordStats();
        if (ShouldDestroyOnTimeout)
            DestroyCar();
        else
            GetObject().SetActive(false);
    }
}

float SlingshotCar::DistanceTravelled() const {
    if (!_startMeasuringDistanceFrom)
        return 0;
    const Vec3 d = GetObject().Position() - _startMeasuringDistanceFrom->Position();
    // The dot product only picks the side; the length is the straight line, height included. With
    // forward (-1, 0, 0) and d (-3, 4, 0) the dot is 3, so 5 units count.
    return glm::dot(d, _forwardVector) > 0 ? glm::length(d) * LoopwayUtils::WorldUnitToLifeScaleMeters : 0;
}

// Negative once the car is below its start.
float SlingshotCar::HeightTravelled() const {
    return (GetObject().Position().y - _startPosition.y) * LoopwayUtils::WorldUnitToLifeScaleMeters;
}

bool SlingshotCar::AddCarStat(CarStats key, float value) {
    return _stats && _stats->AddCarStat(UID, key, value);
}

bool SlingshotCar::SetCarStat(CarStats key, float value) {
    return _stats && _stats->SetCarStat(UID, key, value);
}

void SlingshotCar::RecordStats() {
    // A car that the cap has let go of still flies and stops; its distance counts once.
    if (!_stats || std::exchange(_statsRecorded, true))
        return;
    const float distance = DistanceTravelled();
    AddCarStat(CarStats::DistanceDrivenP, distance);
    AddCarStat(CarStats::DistanceSlingShotP, distance);
    _stats->AddPlayerStat(PlayerStats::PlayerDistanceP, distance);
    if (RecordPortalArcadeDistance)
        _stats->AddPlayerStat(PlayerStats::PlayerPortalArcadeDistanceP, distance);
}

void SlingshotCar::OnCollisionEnter(const Collision& collision) {
    if (!collision.collider || IsSilent(collision.collider->GetObject().Name()))
        return;
    // Squared speed, which saves a root: an impact at 5 units a second gives 25, above 10 but not
    // above 100, and so plays the medium sound.
    const float strength = glm::dot(collision.relativeVelocity, collision.relativeVelocity);
    const auto& sound = strength > 100 ? _heavyCrashAudio : strength > 10 ? _mediumCrashAudio : _lightCrashAudio;
    if (sound)
        sound->Play(GetObject().Position());
    if (_hitEffect && strength > 10) {
        _hitEffect->SetPosition(collision.point);
        // Switching off first makes an effect that is still showing start again.
        _hitEffect->SetActive(false);
        _hitEffect->SetActive(true);
    }
}

void SlingshotCar::TellDestroyed(bool fromDestroyCar) {
    // Emptied before the call, so the OnDestroy that follows DestroyCar finds nothing and the
    // owner hears only the first report.
    auto callback = std::exchange(_onCarDestroyed, nullptr);
    if (callback && !_callbackOwner.HasEnded())
        callback(*this, fromDestroyCar);
}

void SlingshotCar::DestroyCar() {
    // Comes before Destroy, so the callback still receives a whole car.
    TellDestroyed(true);
    Destroy(Ref<SceneObject>(&GetObject()));
}

void SlingshotCar::OnDestroy() {
    TellDestroyed(false);
    if (_carInstance)
        Destroy(_carInstance);
}

} // namespace Nimbra
