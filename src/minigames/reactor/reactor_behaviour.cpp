/*
 * Binds the reactor's tuning from scene data and draws a charge gauge. The tuning is plain data
 * for the game logic to read. The gauge turns a charge into a whole number of bars, and each
 * change of that number lights one of three burst images, which OnUpdate then fades. OnStart sets
 * the gauge to full, so a first SetFill with a full charge causes no flash.
 */
#include "minigames/reactor/reactor_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"

namespace Nimbra {

REGISTER_COMPONENT(ReactorCarMarker);
REGISTER_COMPONENT(ReactorBehaviour);
REGISTER_COMPONENT(ReactorUIData);

void ReactorCarMarker::Bind(Fields& fields) {
    fields.Optional("CarScanAnimator", CarScanAnimator);
    fields.Optional("LaunchLocator", LaunchLocator);
}

void ReactorBehaviour::StateSettings::Bind(Fields& fields) {
    fields.Optional("_carScanAnimationState", _carScanAnimationState);
    fields.Optional("_intervalScore", _intervalScore);
    fields.Optional("_launchScore", _launchScore);
    fields.Required("_statePercent", _statePercent);
    fields.Optional("_stateColor", _stateColor);
    fields.Optional("_difficultyMultiplier", _difficultyMultiplier);
    fields.Optional("_audioParamMin", _audioParamMin);
    fields.Optional("_audioParamMax", _audioParamMax);
}

// Builds the keys from the default names, so a component that is created without Bind has them
// too.
ReactorBehaviour::ReactorBehaviour() {
    ReactorRpmAudioParam = ParameterKey(_reactorRpmAudioParam);
    ReactorColorAudioParam = ParameterKey(_reactorColorAudioParam);
    ReactorRpmRateAudioParam = ParameterKey(_reactorRpmRateAudioParam);
    ReactorScoreAddedAudioParam = ParameterKey(_reactorScoreAddedAudioParam);
}

void ReactorBehaviour::Bind(Fields& fields) {
    fields.Optional("_reactorAnimator", ReactorAnimator);
    fields.Optional("_environmentReactorAnimator", EnvironmentReactorAnimator);
    fields.Optional("_mainCameraPostAnimator", MainCameraPostAnimator);
    fields.Optional("_reactorCars", ReactorCars);
    fields.Optional("_endCarLocation", EndCarLocation);
    // Both curves have no default: without them nothing would ever drain.
    fields.Required("_reactorMinDificultyCurve", ReactorMinDificultyCurve);
    fields.Optional("_minLapTimeSeconds", MinLapTimeSeconds);
    fields.Required("_reactorMaxDificultyCurve", ReactorMaxDificultyCurve);
    fields.Optional("_maxLapTimeSeconds", MaxLapTimeSeconds);
    fields.Optional("_difficultyCurveDuration", DifficultyCurveDuration);
    fields.Optional("_carAddTime", CarAddTime);
    fields.Optional("_waitForLaunch", WaitForLaunch);
    fields.Optional("_scoreInterval", ScoreInterval);
    fields.Optional("_scoreMultiplierOverTimeCurve", ScoreMultiplierOverTimeCurve);
    fields.Optional("_scoreCurveTotalTime", ScoreCurveTotalTime);
    fields.Optional("_maxUniqueAPNs", _maxUniqueAPNs);
    fields.Required("StateHigh", StateHigh);
    fields.Required("StateNeutral", StateNeutral);
    fields.Required("StateLow", StateLow);
    fields.Required("StateCritical", StateCritical);
    fields.Optional("_carScanPostEffectAnimation", CarScanPostEffectAnimation);
    fields.Optional("_reactorRpmAudioParam", _reactorRpmAudioParam);
    fields.Optional("_reactorColorAudioParam", _reactorColorAudioParam);
    fields.Optional("_reactorRpmRateAudioParam", _reactorRpmRateAudioParam);
    fields.Optional("_reactorScoreAddedAudioParam", _reactorScoreAddedAudioParam);
    fields.Optional("_reactorRPMValueCurve", ReactorRPMValueCurve);
    fields.Optional("_reactorRPMValueChase", ReactorRPMValueChase);
    fields.Optional("_reactorRPMLoadCurve", ReactorRPMLoadCurve);
    fields.Optional("_reactorRPMLoadCurveDuration", ReactorRPMLoadCurveDuration);
    fields.Optional("_reactorAudioEvent", ReactorAudioEvent);
    fields.Optional("_reactorAudioCarScanEvent", ReactorAudioCarScanEvent);
    fields.Optional("_reactorScoreAdded", ReactorScoreAddedAudioEvent);
    fields.Optional("_reactorColorStage", ReactorColorStageAudioEvent);
    fields.Optional("_reactorRocketLaunch", ReactorRocketLaunchAudioEvent);
    // Built again because the names may just have been replaced; this has to follow the reads
    // above.
    ReactorRpmAudioParam = ParameterKey(_reactorRpmAudioParam);
    ReactorColorAudioParam = ParameterKey(_reactorColorAudioParam);
    ReactorRpmRateAudioParam = ParameterKey(_reactorRpmRateAudioParam);
    ReactorScoreAddedAudioParam = ParameterKey(_reactorScoreAddedAudioParam);
}

void ReactorUIData::Bind(Fields& fields) {
    fields.Optional("_reactorGlow", _reactorGlow);
    fields.Optional("_reactorCharge", _reactorCharge);
    fields.Optional("_invertFill", _invertFill);
    fields.Optional("_fillBarCount", _fillBarCount);
    fields.Optional("_glowFadeSpeed", _glowFadeSpeed);
    fields.Optional("_blueBurstFade", _blueBurstFade);
    fields.Optional("_orangeBurstFade", _orangeBurstFade);
    fields.Optional("_redBurstFade", _redBurstFade);
}

void ReactorUIData::OnStart() {
    // The bar count may have been bound to something other than its default, so the count shown
    // has to be set from it here.
    _currentBarCount = _fillBarCount;
    for (const Ref<Image>& burst : {_blueBurstFade, _orangeBurstFade, _redBurstFade}) {
        if (burst)
            burst->SetColor({1, 1, 1, 0});
    }
}

void ReactorUIData::OnUpdate() {
    // The share of the remaining way covered this frame. At speed 10 and a frame of 0.016 s it is
    // 0.16, so an alpha of 1 drops to 0.84. The cap at 1 keeps a long frame from overshooting: 0.2
    // s would give 2.
    const float share = std::min(_glowFadeSpeed * Time::Delta(), 1.0f);
    for (const Ref<Image>& burst : {_blueBurstFade, _orangeBurstFade, _redBurstFade}) {
        if (!burst)
            continue;
        Color colour = burst->GetColor();
        colour.r += (1 - colour.r) * share;
        colour.g += (1 - colour.g) * share;
        colour.b += (1 - colour.b) * share;
        colour.a -= colour.a * share;
        burst->SetColor(colour);
    }
}

void ReactorUIData::SetColor(Color colour) {
    if (_reactorGlow)
        _reactorGlow->SetColor(colour);
    if (_reactorCharge)
        _reactorCharge->SetColor(colour);
}

// Draws the images from the bar count of the previous call, then works out the new count. With 10
// of 19 bars and _invertFill set, the images fill to 1 - 10/19, about 0.47, and the bursts a
// quarter of a bar less, about 0.46.
void ReactorUIData::SetFill(float fill, int state) {
    float shown = static_cast<float>(_currentBarCount) / static_cast<float>(_fillBarCount);
    if (_invertFill)
        shown = 1 - shown;
    if (_reactorGlow)
        _reactorGlow->SetFill(shown);
    if (_reactorCharge)
        _reactorCharge->SetFill(shown);
    for (const Ref<Image>& burst : {_blueBurstFade, _orangeBurstFade, _redBurstFade}) {
        if (burst)
            burst->SetFill(shown - 0.25f / static_cast<float>(_fillBarCount));
    }
    // Rounds down, so a charge of 0.5 with 19 bars gives 9, and the last bar needs a charge of
    // exactly 1.
    const int bars = static_cast<int>(std::floor(static_cast<float>(_fillBarCount) * fill));
    // Between 18/19 and 1 the count stays at 18, so a rising charge there would show no change.
    // This makes every rise in that range flash as well; a falling charge does not.
    const bool topping = _currentBarCount == _fillBarCount - 1 && _previousFull < fill;
    _previousFull = fill;
    if (bars != _currentBarCount || topping) {
        _currentBarCount = bars;
        DoBurstFade(state);
    }
}

// Hides all three bursts first, so at most one is lit at a time. States 0 and 1 share the blue
// image, 2 takes orange and 3 red; any other number leaves them all hidden.
void ReactorUIData::DoBurstFade(int state) {
    for (const Ref<Image>& burst : {_blueBurstFade, _orangeBurstFade, _redBurstFade}) {
        if (burst)
            burst->SetColor({1, 1, 1, 0});
    }
    const Ref<Image>& flash = state == 2 ? _orangeBurstFade : state == 3 ? _redBurstFade : _blueBurstFade;
    if (state >= 0 && state <= 3 && flash)
        flash->SetColor({1, 1, 1, 1});
}

} // namespace Nimbra
