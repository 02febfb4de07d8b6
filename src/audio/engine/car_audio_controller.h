#pragma once

#include "audio/race_feedback.h"

namespace Gameplay {
class Car;
}

namespace Nimbra {

struct CarAudioControllerInitialiser {
    std::shared_ptr<AudioManagerSound> EngineSound;
    std::string EngineCharacter;
};

/// Turns one race car's state into the parameters of its engine sound, and into its side's common parameters.
class CarAudioController : public Object {
public:
    enum class BoostButtonState { ButtonDown, ButtonReleased, ButtonUp };
    enum class BoostingMode { NotBoosting, KickerBoost, StandardBoost };

    /// What the engine's sound follows.
    struct Inputs {
        float CurrentSpeed = 0;
        float PlayerInputState = 0;
        float RaceLinePosition = 0;
        float CornerSharpness = 0;
        float ScrapingPressure = 0;
        bool IsJumping = false;
        bool IsBoostJumping = false;
        float GravityBasedEngineStrain = 0;
        Vec3 Position{0};
    };

    /// Along the track, written by the race after every step.
    struct Distances {
        float PlayerCarDistance = 0;
        float AICarDistance = 0;
    };

    static Distances& CarDistances() { return Global<Distances>(); }
    /// The engine sound of the race's player car or opponent, which timelines can take over; absent outside a race.
    static Ref<CarAudioController> Current(bool isPlayerCar);

    CarAudioController(Gameplay::Car& car, const CarAudioControllerInitialiser& initialiser, bool isPlayerCar);
    ~CarAudioController() override;

    void StartAudio();
    /// Once a race step. Its holds count frame time, not step time.
    void UpdateAudio();
    void Reset();
    void Unload();

    /// With a button state, also stores that.
    void TriggerCarAudio(AudioManagerRaceFeedback::RaceFeedbackEvent kind,
                         std::optional<BoostButtonState> buttonState = {});
    /// A kicker does not replace a standard boost.
    void SetCurBoostingMode(BoostingMode mode);
    void ResetAnimationParameters();
    Gameplay::Car& Car() const { return carParentEntity; }

    const bool IsPlayerCar;
    /// While set, a timeline's `Animation` values stand in for the physics.
    bool IsAnimationControlled = false;
    Inputs Animation;

private:
    struct SpeedHistoryEntry {
        float deltaTime = 0;
        float speed = 0;
    };

    static constexpr size_t speedHistoryLength = 20;

    Inputs ReadInputs() const;
    float AccelerationValue(float speed);
    float BoostValue();
    float JumpValue(const Inputs& inputs);
    void ResetParameters();
    Event<ParameterKey, float>* Channel() const;

    Gameplay::Car& carParentEntity;
    std::shared_ptr<AudioManagerSound> engineSound;
    std::string _engineCharacter;
    float maxAcceleration;
    std::array<SpeedHistoryEntry, speedHistoryLength> speedHistory;
    size_t speedHistoryIndex = 0;
    bool speedHistoryIsValid = false;
    BoostButtonState CurBoostButtonState = BoostButtonState::ButtonUp;
    BoostingMode curBoostingMode = BoostingMode::NotBoosting;
    bool previousBoosting = false;
    float boostFinishedHoldTimeRemaining = 0;
    bool previousIsJumping = false;
    float jumpFinishedHoldTimeRemaining = 0;
    bool _triggerLanding = false;
    /// Values from the track's markers, waiting for the next step.
    std::vector<std::pair<ParameterKey, float>> splineFmodParameters;
};

} // namespace Nimbra
