#pragma once

#include "game.h"
#include "race/car/car_instruments.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Gameplay {

/// The race screen's speedometer: a number that grows with the car's rating as well as its speed, a speed bar whose
/// last stretch stands for boosting, and a boost bar that empties while a boost runs and fills while a kicker's does.
class SpeedoBehaviour : public Component, public ISpeedometer {
public:
    void Bind(Fields& fields) override;
    /// Registers with the player's car.
    void OnStart() override;
    void OnUpdate() override;

    void SetSpeed(float speed);
    float GetSpeedoValue(float speed) const override;
    float ShownValue() const override { return _shown; }
    void BoostUsed() override;
    void BoostRecharging(float seconds) override;
    void Reset() override;

    float Value() const { return val; }
    /// 0 is `min_Speed` and 1 `boost_Speed`.
    void SetValue(float value);

    Ref<Image> speedBar;
    Ref<Image> boostingBar;
    Ref<Text> speedoText;
    float min_Speed = 0;
    float max_Speed = 0;
    float boost_Speed = 0;
    /// The speed bar's fill at `max_Speed`.
    float break_Between_Normal_And_Boost = 0.836f;
    float _speedoScaler = 2.5f;
    int _PRScaler = 600;
    float timeRemaining = 0;
    float startCooldown = 0;
    float val = 0;
    float playerPR = 0;

private:
    Routine FadeOutBoostBarRoutine();

    RoutineHandle FadeOutBoostBar;
    float _shown = 0;
};

} // namespace Gameplay
