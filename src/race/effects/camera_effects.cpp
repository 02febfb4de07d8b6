/*
 * Turns authored camera effects into running clocks, kept by race happening, and works out the
 * follow camera's corrections from them. Construction fills the five maps from the race's camera
 * definitions. After that EnsureEffects starts, holds or resets actions according to the car's
 * state, UpdateAllEffects advances their clocks, and the correction getters read the curves at the
 * current time. A boost takes precedence over the other contexts for the field of view and the
 * motion, but not for the slow-down.
 */
#include "race/effects/camera_effects.h"

#include "race/car/car.h"

namespace Gameplay {

namespace EffectsDefinitions {

FovEffectAction::FovEffectAction(const CameraDefinitions::FovEffect& effect) : BaseAction(effect) {
    timedActions = FilledList({&effect.fov});
}

MotionEffectAction::MotionEffectAction(const CameraDefinitions::MotionEffect& effect) : BaseAction(effect) {
    // The order must match the indices that Forward, Right and Up pass to ValueAt (0, 1 and 2);
    // swapping two curves here would swap the camera's axes without any error. The other
    // constructors are tied to their getters in the same way.
    timedActions = FilledList({&effect.forward, &effect.right, &effect.up});
}

CameraPostProcessEffectAction::CameraPostProcessEffectAction(const CameraDefinitions::CameraPostProcessEffect& effect)
    : BaseAction(effect) {
    timedActions = FilledList({&effect.colour, &effect.vignette, &effect.bloom, &effect.chroma});
}

SlowMoEffectAction::SlowMoEffectAction(const CameraDefinitions::SlowMoEffect& effect) : BaseAction(effect) {
    timedActions = FilledList({&effect.slowdown});
}

} // namespace EffectsDefinitions

namespace {

template <class Action, class Effect>
void AddOnce(OrderedMap<CameraDefinitionsEffects::eContext, Action>& map, CameraDefinitionsEffects::eContext context,
             const Effect& effect) {
    // The action is built only when the context is new, so a duplicate leaves the existing clocks
    // untouched.
    map.try_emplace(context, effect);
}

template <class Map>
void UpdateAll(Map& map, float dt) {
    for (auto& [context, action] : map)
        action.Update(dt);
}

// Appends one "|name" for each context with a clock still running; a map with none leaves its
// label bare.
template <class Map>
void AppendActive(std::string& text, const Map& map) {
    for (const auto& [context, action] : map) {
        if (action.Active())
            text += "|" + EnumName(context);
    }
}

} // namespace

void GameplayCameraEffects::AddFovEffect(eContext context, const CameraDefinitions::FovEffect& effect) {
    AddOnce(currentFovEffects, context, effect);
}

void GameplayCameraEffects::AddMotionEffect(eContext context, const CameraDefinitions::MotionEffect& effect) {
    AddOnce(currentMotionEffects, context, effect);
}

void GameplayCameraEffects::AddCamTargetMotionEffect(eContext context, const CameraDefinitions::MotionEffect& effect) {
    AddOnce(currentTargetMotionEffects, context, effect);
}

void GameplayCameraEffects::AddCameraPostProcessEffect(eContext context,
                                                       const CameraDefinitions::CameraPostProcessEffect& effect) {
    AddOnce(currentVFX, context, effect);
}

void GameplayCameraEffects::AddSlowdownEffect(eContext context, const CameraDefinitions::SlowMoEffect& effect) {
    AddOnce(currentSlowmo, context, effect);
}

void GameplayCameraEffects::UpdateAllEffects(float dt) {
    UpdateAll(currentFovEffects, dt);
    UpdateAll(currentMotionEffects, dt);
    UpdateAll(currentTargetMotionEffects, dt);
    UpdateAll(currentVFX, dt);
    UpdateAll(currentSlowmo, dt);
}

std::string GameplayCameraEffects::DebugAllEffectNames() const {
    std::string text = "Fov:";
    AppendActive(text, currentFovEffects);
    text += "\nMot:";
    AppendActive(text, currentMotionEffects);
    text += "\nTgtM:";
    AppendActive(text, currentTargetMotionEffects);
    text += "\nVFX:";
    AppendActive(text, currentVFX);
    text += "\nSlowmo:";
    AppendActive(text, currentSlowmo);
    return text;
}

// The definitions are kept in a shared pointer because the actions store plain pointers to the
// effects and curves inside them.
CarFollowCameraEffects::CarFollowCameraEffects(CarPhysicsModel& vehicle)
    : vehicle(vehicle), _definitions(vehicle.carParentEntity.conditions.cameras) {
    if (!_definitions)
        throw LoadError("The race has no camera definitions");
    for (const CameraDefinitionsEffects& entry : _definitions->effects) {
        // An entry may carry any subset of the five kinds. A kind that is unset or does not exist
        // gets no action, and its getter then returns null.
        if (entry.fovEffect && entry.fovEffect->Exists())
            AddFovEffect(entry.context, *entry.fovEffect);
        if (entry.motionEffect && entry.motionEffect->Exists())
            AddMotionEffect(entry.context, *entry.motionEffect);
        if (entry.camTargetMotionEffect && entry.camTargetMotionEffect->Exists())
            AddCamTargetMotionEffect(entry.context, *entry.camTargetMotionEffect);
        if (entry.postProcessEffect && entry.postProcessEffect->Exists())
            AddCameraPostProcessEffect(entry.context, *entry.postProcessEffect);
        if (entry.slowmoEffect && entry.slowmoEffect->Exists())
            AddSlowdownEffect(entry.context, *entry.slowmoEffect);
    }
    vehicle.BoostModule.BoostTriggered.Add(this, &CarFollowCameraEffects::BoostTriggered);
}

CarFollowCameraEffects::~CarFollowCameraEffects() {
    // The event was given this object's address, so it must be deregistered before the object goes
    // away, or a later boost would call into freed memory.
    vehicle.BoostModule.BoostTriggered.RemoveAll(this);
}

bool CarFollowCameraEffects::Boosting() const {
    return vehicle.BoostModule.Boosting();
}

void CarFollowCameraEffects::EnsureEffects(float normalAngle) {
    using namespace EffectsDefinitions;
    // Catches the first frame of a boost. BoostTriggered may already have started the same
    // actions, but StartEffect passes over a running one, so they do not jump back to the
    // beginning.
    if (Boosting() && !vehicle.BoostModule.boostingLastFrame)
        StartEffects(eContext::Boost);
    // Only actions whose clocks have all run out return to idle; one still playing when the boost
    // stops plays on to its end.
    if (!Boosting())
        ResetFinishedEffects(eContext::Boost);

    // While the car scrapes, the two motions replay each time they run out, since a finished
    // action counts as idle. The field of view and post-processing are instead held past their
    // intro, and play out once the last hold has expired.
    if (vehicle.CurrentScrapeForce() != 0) {
        StartEffect(GetMotionEffect(eContext::HitWall));
        StartEffect(GetTargetMotionEffect(eContext::HitWall));
        StartOrFixEffect(GetFovEffect(eContext::HitWall), SMALL_FIX_TIME);
        StartOrFixEffect(GetPostProcessEffect(eContext::HitWall), SMALL_FIX_TIME);
    } else {
        ResetFinishedEffects(eContext::HitWall);
    }

    // The hold is renewed on each call below the threshold, so the effects outlast the condition
    // by at most SMALL_FIX_TIME before they move on.
    if (normalAngle < _definitions->invertedThreshold)
        StartOrFixEffects(eContext::Inverted);
    else
        ResetFinishedEffects(eContext::Inverted);
}

float CarFollowCameraEffects::GetFovCorrection() {
    // A running boost effect replaces the sum rather than joining it. With boost at 8 and a wall
    // hit at 3 the result is 8; once the boost effect ends it is 3.
    if (const FovEffectAction* boost = GetFovEffect(eContext::Boost); boost && boost->Active())
        return boost->FoV();
    float sum = 0;
    for (const auto& [context, action] : currentFovEffects) {
        if (action.Active())
            sum += action.FoV();
    }
    return sum;
}

// Unlike the field of view, motions are not summed, and the test is whether the car is boosting,
// not whether the boost action runs. A boost without a motion of its own therefore gives zero,
// even while other motions play.
Vec3 CarFollowCameraEffects::Correction(OrderedMap<eContext, MotionEffectAction>& map, Vec3 forward, Vec3 up,
                                        Vec3 right) {
    const auto along = [&](const MotionEffectAction& action) {
        return forward * action.Forward() + up * action.Up() + right * action.Right();
    };
    if (Boosting()) {
        const MotionEffectAction* boost = GetEffect(map, eContext::Boost);
        return boost ? along(*boost) : Vec3(0);
    }
    Vec3 result(0);
    for (const auto& [context, action] : map) {
        // Each active action overwrites the one before, so the context added last wins.
        if (action.Active())
            result = along(action);
    }
    return result;
}

// Sums all running contexts, boost included; zero when none runs.
float CarFollowCameraEffects::GetSlowdown() const {
    float sum = 0;
    for (const auto& [context, action] : currentSlowmo) {
        if (action.Active())
            sum += action.Slowdown();
    }
    return sum;
}

void CarFollowCameraEffects::StartEffects(eContext context) {
    // The lambda is generic because the five actions differ in type, and it may receive null,
    // which the helper ignores.
    ForEachAction(context, [](auto* action) { EffectsDefinitions::StartEffect(action); });
}

void CarFollowCameraEffects::FixEffects(eContext context) {
    ForEachAction(context, [](auto* action) { EffectsDefinitions::FixEffect(action, SMALL_FIX_TIME); });
}

void CarFollowCameraEffects::StartOrFixEffects(eContext context) {
    ForEachAction(context, [](auto* action) { EffectsDefinitions::StartOrFixEffect(action, SMALL_FIX_TIME); });
}

void CarFollowCameraEffects::ResetFinishedEffects(eContext context) {
    ForEachAction(context, [](auto* action) { EffectsDefinitions::ResetFinishedEffect(action); });
}

} // namespace Gameplay
