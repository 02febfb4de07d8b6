#include "audio/engine/car_audio_controller.h"

#include "audio/audio_manager.h"
#include "race/car/car.h"

namespace Nimbra {
namespace {

/// One of the engine event's parameters, with the common entries that mirror it for the player and the opponent.
struct EngineParameter {
    // Mirrors are optional: `SpeedAbsolute` and `Landing` name no common entry, and `InputState`
    // and `DistanceToOpponent` name one for the player only.
    consteval EngineParameter(std::string_view engine, std::string_view player = "", std::string_view opponent = "")
        : engine(engine), player(player), opponent(opponent) {}

    ParameterKey engine, player, opponent;
};

constexpr EngineParameter SpeedAbsolute{"SpeedAbsolute"};
constexpr EngineParameter SpeedNormalised{"SpeedNormalised", "PlayerSpeedNormalised", "AiSpeedNormalised"};
constexpr EngineParameter Acceleration{"AccelerationNormalised", "PlayerAccelerationNormalised",
                                       "AiAccelerationNormalised"};
constexpr EngineParameter IsOnStartLine{"IsOnStartLine", "PlayerIsOnStartLine", "AiIsOnStartLine"};
constexpr EngineParameter InputState{"PlayerInputState", "PlayerInputState"};
constexpr EngineParameter RaceLinePosition{"RaceLinePosition", "PlayerRaceLinePosition", "AiRaceLinePosition"};
constexpr EngineParameter CornerSharpness{"CornerSharpness", "PlayerCornerSharpness", "AiCornerSharpness"};
constexpr EngineParameter ScrapingWall{"ScrapingWall", "PlayerScrapingWall", "AiScrapingWall"};
constexpr EngineParameter BoostMode{"BoostMode", "PlayerBoostMode", "AiBoostMode"};
constexpr EngineParameter JumpMode{"JumpMode", "PlayerJumpMode", "AiJumpMode"};
constexpr EngineParameter DistanceToOpponent{"DistanceToOpponent", "PlayerDistanceToOpponent"};
constexpr EngineParameter Strain{"GravityBasedEngineStrain", "PlayerGravityBasedEngineStrain",
                                 "AiGravityBasedEngineStrain"};
constexpr EngineParameter PlayerOrOpponent{"PlayerOrOpponent"};
constexpr EngineParameter Landing{"Landing"};
constexpr EngineParameter TimeDilation{"", "PlayerTimeDilation"};
constexpr EngineParameter Finishing{"", "PlayerFinishing"};

// `ResetParameters` zeroes these on the engine event. The entries written out by name have no
// computed value in `UpdateAudio`. `PlayerOrOpponent` is left out because it must keep telling the
// sides apart after a reset.
constexpr EngineParameter ResetToZero[] = {SpeedAbsolute, SpeedNormalised,   Acceleration,       IsOnStartLine,
                                           InputState,    RaceLinePosition,  CornerSharpness,    ScrapingWall,
                                           BoostMode,     JumpMode,          DistanceToOpponent, Strain,
                                           {"Backfires"}, {"CollisionSide"}, {"CollisionFront"}, {"RoadBumps"},
                                           {"DriftMode"}, {"CrashMode"},     {"LODlevel"},       {"UpgradeLevel"}};

/// The controllers of the race being run: the player's, then the opponent's.
struct CurrentControllers {
    std::array<Ref<CarAudioController>, 2> cars;
};

// Speeds are divided by this and clamped, so 60 gives 0.5 and 150 gives 1.
constexpr float FullSpeed = 120;
constexpr float BoostHoldSeconds = 0.1f;
constexpr float LandingHoldSeconds = 3;

float ClampToUnit(float value) {
    return Math::Clamp(value, -1, 1);
}

/// Counts a hold down, and tells whether it still lasts.
bool Lasts(float& hold) {
    return (hold = std::max(hold - Time::Delta(), 0.0f)) > 0;
}

} // namespace

CarAudioController::CarAudioController(Gameplay::Car& car, const CarAudioControllerInitialiser& initialiser,
                                       bool isPlayerCar)
    : IsPlayerCar(isPlayerCar),
      carParentEntity(car),
      engineSound(initialiser.EngineSound),
      _engineCharacter(initialiser.EngineCharacter),
      maxAcceleration(car.conditions.physics->speedPhysics.carAcceleration) {
    // The distances are shared, so constructing either controller clears them for both.
    CarDistances() = {};
    // Landing is only noted here; the next `UpdateAudio` with a playing engine turns it into a
    // parameter value.
    car.GetCarPhysicsModel()->JumpModule.Landed.Add(this, [this] { _triggerLanding = true; });
    Global<CurrentControllers>().cars[isPlayerCar ? 0 : 1] = this;
}

Ref<CarAudioController> CarAudioController::Current(bool isPlayerCar) {
    return Global<CurrentControllers>().cars[isPlayerCar ? 0 : 1];
}

CarAudioController::~CarAudioController() {
    // Cuts the engine off at once, whereas `Unload` lets it fade.
    AudioManagerSound::StopLoopSound(engineSound);
}

// Null without an audio manager, so callers must check before subscribing or unsubscribing.
Event<ParameterKey, float>* CarAudioController::Channel() const {
    const Ref<AudioManager> manager = AudioManager::instance();
    if (!manager)
        return nullptr;
    return IsPlayerCar ? &manager->BroadcastPlayerCarSplineFmodParameter
                       : &manager->BroadcastOpponentCarSplineFmodParameter;
}

void CarAudioController::StartAudio() {
    ResetParameters();
    auto* channel = Channel();
    if (!channel)
        return;
    // Dropping the old subscription first keeps a second `StartAudio` from queueing each marker
    // value twice.
    channel->RemoveAll(this);
    channel->Add(this, [this](ParameterKey key, float value) { splineFmodParameters.emplace_back(key, value); });

    if (engineSound && !engineSound->IsPlaying()) {
        // The layer amplitudes are set before playback begins, and an engine that is already
        // running is neither set up again nor restarted.
        AudioManager::instance()->CarLayerManager.SetCarLayerAmplitudes(_engineCharacter, IsPlayerCar,
                                                                        engineSound.get());
        engineSound->Play(carParentEntity.GetCarPhysicsModel()->Position);
    }
}

void CarAudioController::UpdateAudio() {
    const Inputs inputs = ReadInputs();
    // Positive when the other car is ahead, and saturated at a gap of 50. With the player at 100
    // and the opponent at 125, the player's controller sends 0.5 and the opponent's -0.5.
    const float lead = ClampToUnit((CarDistances().AICarDistance - CarDistances().PlayerCarDistance) / 50);
    const bool playing = engineSound && engineSound->IsPlaying();
    // Built even when the engine is silent, because the acceleration, boost and jump functions
    // advance their history and holds as they are called. Each must run exactly once per step; a
    // second call would count a hold down twice. `Landing` tests `playing` first, so a landing
    // during silence stays pending, and lasts a single step once it is sent.
    const std::pair<EngineParameter, float> values[] = {
        {SpeedAbsolute, inputs.CurrentSpeed},
        {SpeedNormalised, Math::Clamp01(inputs.CurrentSpeed / FullSpeed)},
        {Acceleration, AccelerationValue(inputs.CurrentSpeed)},
        {IsOnStartLine, 0},
        {InputState, ClampToUnit(inputs.PlayerInputState)},
        {RaceLinePosition, ClampToUnit(inputs.RaceLinePosition)},
        {CornerSharpness, ClampToUnit(inputs.CornerSharpness)},
        {ScrapingWall, std::abs(ClampToUnit(inputs.ScrapingPressure))},
        {BoostMode, BoostValue()},
        {JumpMode, JumpValue(inputs)},
        {DistanceToOpponent, IsPlayerCar ? lead : -lead},
        {PlayerOrOpponent, IsPlayerCar},
        {Strain, inputs.GravityBasedEngineStrain},
        {Landing, playing && std::exchange(_triggerLanding, false) && IsPlayerCar},
        {TimeDilation, 1 - Time::Scale()},
        {Finishing, !IsAnimationControlled && carParentEntity.CarRaceGameplayData.crossedFinish}};

    if (playing) {
        engineSound->Location = inputs.Position;
        for (const auto& [parameter, value] : values)
            engineSound->SetParameterValue(parameter.engine, value);
        // Marker values follow the computed ones, so a marker wins where both set the same engine
        // parameter.
        for (const auto& [key, value] : splineFmodParameters)
            engineSound->SetParameterValue(key, value);
    }
    // Cleared even when nothing was playing, so that old marker values do not pile up and burst
    // out when the engine starts.
    splineFmodParameters.clear();

    if (const Ref<AudioManager> manager = AudioManager::instance()) {
        if (IsPlayerCar)
            manager->PlayerCarDistance = CarDistances().PlayerCarDistance;
        // The common table is updated whether or not the engine plays, since other sounds read it
        // too.
        for (const auto& [parameter, value] : values)
            manager->CurrentAudioManagerCommonFmodParameters.UpdateParameterValue(
                IsPlayerCar ? parameter.player : parameter.opponent, value);
    }
}

// The returned list is positional and must follow the field order of `Inputs`. Track curve is
// scaled by 30 and clamped later, so 0.02 becomes 0.6 and anything from about 0.033 up counts as
// 1. A timeline's values are returned as they are, without the clamp that the physics strain gets
// here.
CarAudioController::Inputs CarAudioController::ReadInputs() const {
    if (IsAnimationControlled)
        return Animation;
    const Gameplay::CarPhysicsModel& model = *carParentEntity.GetCarPhysicsModel();
    return {model.SpeedModule.CurrentSpeed,
            model.CurrentSteer,
            model.CurrentHorizontalOffset(),
            model.CurrentTrackCurve() * 30,
            model.HitWall() ? 1.0f : 0.0f,
            model.IsJumping(),
            model.BoostJump(),
            ClampToUnit(model.GravityBasedEngineStrain()),
            model.Position};
}

/// 0.37 at a steady speed, and 0 until the history has filled.
float CarAudioController::AccelerationValue(float speed) {
    // The history is a ring of 20 entries. It becomes valid on the 21st call, when the index first
    // wraps and the oldest entry is overwritten.
    if (speedHistoryIndex == speedHistoryLength) {
        speedHistoryIndex = 0;
        speedHistoryIsValid = true;
    }
    speedHistory[speedHistoryIndex++] = {Time::Delta(), speed};
    if (!speedHistoryIsValid)
        return 0;

    float duration = 0;
    for (const SpeedHistoryEntry& entry : speedHistory)
        duration += entry.deltaTime;
    // After the write, the index points at the oldest entry; the modulo covers an index of 20,
    // which wraps only on the next call. The duration check avoids dividing by zero while time
    // stands still.
    const float acceleration =
        duration > 0 ? (speed - speedHistory[speedHistoryIndex % speedHistoryLength].speed) / duration : 0;
    // Multiplying by the absolute value squares the acceleration but keeps its sign. With a
    // maximum of 10, an acceleration of 2 gives a share of 0.4 and a result of 0.622; the result
    // runs from -0.26 at full braking to 1.
    const float share = maxAcceleration > 0 ? ClampToUnit(acceleration * std::abs(acceleration) / maxAcceleration) : 0;
    return share * 0.63f + 0.37f;
}

// Codes the boost as one number: 1 for a kicker and 2.3 for a standard boost while it runs, 2 for
// a button held down and 2.1 for one released, then 1.5 or 3 briefly after the boost ends, and 0
// at rest. A running boost takes precedence over the button.
float CarAudioController::BoostValue() {
    const bool boosting = !IsAnimationControlled && carParentEntity.GetCarPhysicsModel()->Boosting();
    // The exchange must happen on every call, since the end of a boost shows only as a change from
    // the previous step.
    const bool justEnded = std::exchange(previousBoosting, boosting) && !boosting;
    const BoostButtonState button = IsAnimationControlled ? BoostButtonState::ButtonUp : CurBoostButtonState;
    const auto byMode = [this](float kicker, float standard) {
        return curBoostingMode == BoostingMode::KickerBoost     ? kicker
               : curBoostingMode == BoostingMode::StandardBoost ? standard
                                                                : 0;
    };

    if (boosting || button != BoostButtonState::ButtonUp) {
        boostFinishedHoldTimeRemaining = 0;
        return boosting ? byMode(1, 2.3f) : button == BoostButtonState::ButtonDown ? 2 : 2.1f;
    }
    // The hold starts at its full length and is counted down from the next call on. Once it runs
    // out the mode is cleared, so the final line yields 0. The early return at zero leaves the
    // mode alone, so one set before the physics starts boosting is not wiped.
    if (justEnded)
        boostFinishedHoldTimeRemaining = BoostHoldSeconds;
    else if (boostFinishedHoldTimeRemaining <= 0)
        return 0;
    else if (!Lasts(boostFinishedHoldTimeRemaining))
        curBoostingMode = BoostingMode::NotBoosting;
    return byMode(1.5f, 3);
}

// Gives 1 in a normal jump, 2 in a boost jump, 3 on landing and during the hold after it, and
// otherwise 0. Taking off again cancels the hold.
float CarAudioController::JumpValue(const Inputs& inputs) {
    const bool wasJumping = std::exchange(previousIsJumping, inputs.IsJumping);
    if (inputs.IsJumping) {
        jumpFinishedHoldTimeRemaining = 0;
        return inputs.IsBoostJumping ? 2 : 1;
    }
    if (wasJumping)
        jumpFinishedHoldTimeRemaining = LandingHoldSeconds;
    // On the landing step `wasJumping` short-circuits the countdown, so the hold begins at its
    // full 3 seconds.
    return wasJumping || Lasts(jumpFinishedHoldTimeRemaining) ? 3 : 0;
}

// Also clears the distances shared with the other car. The engine sound and the marker
// subscription are kept, so the controller can go on without another `StartAudio`.
void CarAudioController::Reset() {
    CarDistances() = {};
    ResetAnimationParameters();
    previousBoosting = false;
    curBoostingMode = BoostingMode::NotBoosting;
    boostFinishedHoldTimeRemaining = 0;
    speedHistory = {};
    speedHistoryIndex = 0;
    // Acceleration reads 0 again until the history refills, so speeds from before the reset cannot
    // show up as a jump.
    speedHistoryIsValid = false;
    CurBoostButtonState = BoostButtonState::ButtonUp;
    ResetParameters();
}

void CarAudioController::Unload() {
    if (engineSound) {
        // Fading comes before the release, which by itself would let the engine play on.
        engineSound->Stop();
        engineSound->Release();
    }
    ResetParameters();
    if (auto* channel = Channel())
        channel->RemoveAll(this);
}

void CarAudioController::ResetParameters() {
    if (engineSound) {
        for (const EngineParameter& parameter : ResetToZero)
            engineSound->SetParameterValue(parameter.engine, 0);
        // The event learns its side here, 1 for the player and 0 for the opponent, before
        // `StartAudio` plays it.
        engineSound->SetParameterValue(PlayerOrOpponent.engine, IsPlayerCar);
    }
    splineFmodParameters.clear();
    if (const Ref<AudioManager> manager = AudioManager::instance()) {
        // Only this side's entries return to their defaults; the other car's and the tunnel and
        // side entries stay.
        for (const std::string_view name : AudioManagerCommonFmodParameters::CarParameterNames(IsPlayerCar))
            manager->CurrentAudioManagerCommonFmodParameters.ResetParameter(ParameterKey(name));
    }
}

void CarAudioController::TriggerCarAudio(AudioManagerRaceFeedback::RaceFeedbackEvent kind,
                                         std::optional<BoostButtonState> buttonState) {
    // The button state is stored even when there is no audio manager to play the feedback, because
    // `BoostValue` reads it later.
    CurBoostButtonState = buttonState.value_or(CurBoostButtonState);
    if (const Ref<AudioManager> manager = AudioManager::instance())
        manager->TryPlayRaceFeedbackSound(kind, IsPlayerCar);
}

void CarAudioController::SetCurBoostingMode(BoostingMode mode) {
    // Only a kicker arriving during a standard boost is refused; `NotBoosting` still ends either
    // kind.
    if (mode != BoostingMode::KickerBoost || curBoostingMode != BoostingMode::StandardBoost)
        curBoostingMode = mode;
}

void CarAudioController::ResetAnimationParameters() {
    IsAnimationControlled = false;
    Animation = {};
}

} // namespace Nimbra
