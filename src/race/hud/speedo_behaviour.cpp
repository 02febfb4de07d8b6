/*
 * Drives the race screen's speed bar, boost bar and printed figure from the player car's physics.
 * Each frame OnUpdate reads the current speed, fills the speed bar through SetSpeed and prints
 * GetSpeedoValue as a whole number. The boost bar is written by the fade that BoostUsed starts and
 * by the countdown that BoostRecharging sets up. Without a director, player car or physics model
 * the frame is skipped and the display keeps its last state.
 */
#include "race/hud/speedo_behaviour.h"

#include "engine/ui/graphics.h"
#include "race/director/gameplay_director.h"

namespace Gameplay {

REGISTER_COMPONENT(SpeedoBehaviour);

void SpeedoBehaviour::Bind(Fields& fields) {
    fields.Required("speedBar", speedBar);
    fields.Required("boostingBar", boostingBar);
    fields.Required("speedoText", speedoText);
    fields.Required("min_Speed", min_Speed);
    fields.Required("max_Speed", max_Speed);
    fields.Required("boost_Speed", boost_Speed);
    fields.Optional("break_Between_Normal_And_Boost", break_Between_Normal_And_Boost);
    fields.Optional("_speedoScaler", _speedoScaler);
    fields.Optional("_PRScaler", _PRScaler);
}

void SpeedoBehaviour::OnStart() {
    const Ref<GameplayDirector> director = GameplayDirector::instance();
    if (!director || !director->playerCar)
        return;
    director->playerCar->speedoBehaviour = this;
    // Read once here, so a rating that changes later does not reach the figure.
    playerPR = static_cast<float>(director->playerCar->PRValue);
}

void SpeedoBehaviour::OnUpdate() {
    const Ref<GameplayDirector> director = GameplayDirector::instance();
    const CarPhysicsModel* physics =
        director && director->playerCar ? director->playerCar->GetCarPhysicsModel() : nullptr;
    if (!physics)
        return;
    const float speed = physics->SpeedModule.CurrentSpeed;
    SetSpeed(speed);
    // The cast drops the fraction, and `_shown` keeps the cut value so that ShownValue agrees with
    // the printed text.
    const int figure = static_cast<int>(GetSpeedoValue(speed));
    _shown = static_cast<float>(figure);
    speedoText->SetText(std::to_string(figure));
    if (timeRemaining > 0) {
        timeRemaining -= Time::Delta();
        // Interpolates from the full cooldown down to 0, so the bar fills as time runs out: with 1
        // of 4 seconds left it stands at 0.75.
        boostingBar->SetFill(Math::InverseLerp(startCooldown, 0, timeRemaining));
    }
}

void SpeedoBehaviour::SetSpeed(float speed) {
    // Two scales meet at the break. With speeds 0, 50 and 70 and a break of 0.836, speed 25 fills
    // 0.418 and speed 60 fills 0.918.
    if (speed < max_Speed)
        speedBar->SetFill(
            Math::Lerp(0, break_Between_Normal_And_Boost, Math::InverseLerp(min_Speed, max_Speed, speed)));
    else if (speed > max_Speed)
        speedBar->SetFill(
            Math::Lerp(break_Between_Normal_And_Boost, 1, Math::InverseLerp(max_Speed, boost_Speed, speed)));
}

// With a minimum of 10, boost speed 110, scalers 2.5 and 600 and a rating halfway up its range,
// speed 60 gives 125 + 150 + 10 = 285.
float SpeedoBehaviour::GetSpeedoValue(float speed) const {
    const Ref<GameplayDirector> director = GameplayDirector::instance();
    const auto tuning = director ? director->CarPhysicsDefinition() : nullptr;
    const float minSpeed = tuning ? tuning->speedPhysics.minSpeed : min_Speed;
    const float gained = speed - minSpeed;
    float ratingTerm = 0;
    // An empty range of ratings or speeds would make the figure infinite, so that term counts nothing then.
    if (tuning && tuning->maxPR != tuning->minPR && boost_Speed != minSpeed) {
        const float ratingShare = (playerPR - tuning->minPR) / (tuning->maxPR - tuning->minPR);
        ratingTerm = gained / (boost_Speed - minSpeed) * ratingShare * static_cast<float>(_PRScaler);
    }
    return gained * _speedoScaler + ratingTerm + minSpeed;
}

void SpeedoBehaviour::BoostUsed() {
    // A fade still running would go on writing the bar alongside the new one.
    FadeOutBoostBar.Stop();
    FadeOutBoostBar = StartRoutine(FadeOutBoostBarRoutine());
}

Routine SpeedoBehaviour::FadeOutBoostBarRoutine() {
    float elapsed = 0;
    for (float fill = 1; fill > 0; fill = 1 - elapsed) {
        boostingBar->SetFill(fill);
        co_await NextFrame{};
        elapsed += Time::Delta();
    }
    // The loop ends about a second in without drawing the fill that reached zero, so the empty bar
    // is set here.
    boostingBar->SetFill(0);
}

void SpeedoBehaviour::BoostRecharging(float seconds) {
    timeRemaining = startCooldown = seconds;
}

void SpeedoBehaviour::Reset() {
    // Stopped first, or the fade would overwrite the full bar on its next frame.
    FadeOutBoostBar.Stop();
    boostingBar->SetFill(1);
    speedBar->SetFill(0);
    _shown = 0;
}

void SpeedoBehaviour::SetValue(float value) {
    val = value;
    SetSpeed(Math::Lerp(min_Speed, boost_Speed, value));
}

} // namespace Gameplay
