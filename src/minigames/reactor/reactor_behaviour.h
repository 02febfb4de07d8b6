/*
 * Declares the data that tunes the reactor game and the gauge that shows its charge. The game
 * logic reads the curves, scores and state settings of ReactorBehaviour and launches cars into its
 * bays in turn. ReactorUIData keeps the bar count and charge of the last SetFill call, because its
 * flashes depend on what changed since then.
 */
#pragma once

#include "audio/parameter_key.h"
#include "engine/math/curve.h"
#include "game.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Nimbra {

/// One bay of the reactor that a launched car is put into.
class ReactorCarMarker : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<Animator> CarScanAnimator;
    Ref<SceneObject> LaunchLocator;
};

/// The reactor scene's tuning: its animators and bays, the drain and score curves, and each charge state's settings.
class ReactorBehaviour : public Component {
public:
    struct StateSettings {
        void Bind(Fields& fields);

        // Has to stay the first member: StateHigh and its siblings are brace-initialised with just
        // this string.
        std::string _carScanAnimationState;
        int _intervalScore = 5;
        int _launchScore = 0;
        // The lowest charge that counts as this state. The four values must fall from high to
        // critical, and a charge at or below the critical one ends the play.
        float _statePercent = 0.5f;
        Color _stateColor;
        float _difficultyMultiplier = 1;
        // Sent at the top of the state's charge range; _audioParamMax is sent at the bottom.
        float _audioParamMin = 0;
        float _audioParamMax = 120;
    };

    ReactorBehaviour();
    void Bind(Fields& fields) override;

    Ref<Animator> ReactorAnimator, EnvironmentReactorAnimator, MainCameraPostAnimator;
    std::vector<Ref<ReactorCarMarker>> ReactorCars;
    Ref<SceneObject> EndCarLocation;
    Curve ReactorMinDificultyCurve;
    float MinLapTimeSeconds = 1;
    Curve ReactorMaxDificultyCurve;
    float MaxLapTimeSeconds = 5;
    float DifficultyCurveDuration = 120;
    // Charge added by each launch, up to a total of 1: 0.5 becomes 0.59.
    float CarAddTime = 0.09f;
    // Holds back both the drain and the interval score until the first launch.
    bool WaitForLaunch = false;
    float ScoreInterval = 5;
    Curve ScoreMultiplierOverTimeCurve = Curve::Linear(0, 1, 1, 2);
    float ScoreCurveTotalTime = 300;
    // Caps the score multiplier: with 5, seven different APNs still multiply by 5.
    int _maxUniqueAPNs = 5;
    float MaxUniqueAPNs() const { return static_cast<float>(_maxUniqueAPNs); }
    StateSettings StateHigh{"Anim_ReactorCarScan_HighSuccess"};
    StateSettings StateNeutral{"Anim_ReactorCarScan_NeutralSuccess"};
    StateSettings StateLow{"Anim_ReactorCarScan_LowSuccess"};
    StateSettings StateCritical{"Anim_ReactorCarScan_CriticalSuccess"};
    std::string CarScanPostEffectAnimation = "Anim_ReactorPFxCarLaunch";
    ParameterKey ReactorRpmAudioParam, ReactorColorAudioParam, ReactorRpmRateAudioParam, ReactorScoreAddedAudioParam;
    Curve ReactorRPMValueCurve = Curve::Linear(0, 0, 1, 1);
    float ReactorRPMValueChase = 0.8f;
    Curve ReactorRPMLoadCurve = Curve::Linear(0, 0, 1, 1);
    float ReactorRPMLoadCurveDuration = 1;
    std::string ReactorAudioEvent = "event:/Slingshot/Reactor/Reactor_Engine";
    std::string ReactorAudioCarScanEvent = "event:/Slingshot/Reactor/Reactor_Car_Scan";
    std::string ReactorScoreAddedAudioEvent = "event:/Slingshot/Reactor/ReactortUi_Points";
    std::string ReactorColorStageAudioEvent = "event:/Slingshot/Reactor/ReactorColourStage";
    std::string ReactorRocketLaunchAudioEvent = "event:/Slingshot/Reactor/ReactorRocketLaunch";

private:
    std::string _reactorRpmAudioParam = "rpm";
    std::string _reactorColorAudioParam = "ReactorColour";
    std::string _reactorRpmRateAudioParam = "Load";
    std::string _reactorScoreAddedAudioParam = "ReactorPointsPitch";
};

/// One of the in-game screen's two charge gauges.
class ReactorUIData : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    void SetColor(Color colour);
    /// The charge 0 to 1, and the charge state's number.
    void SetFill(float fill, int state);
    void DoBurstFade(int state);

private:
    Ref<Image> _reactorGlow, _reactorCharge, _blueBurstFade, _orangeBurstFade, _redBurstFade;
    bool _invertFill = true;
    int _fillBarCount = 19;
    float _glowFadeSpeed = 10;
    int _currentBarCount = 19;
    // The last charge given to SetFill, kept to tell a rise from a fall.
    float _previousFull = 1;
};

} // namespace Nimbra
