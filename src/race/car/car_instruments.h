#pragma once

/// What the player's car tells the widgets that register with it.
namespace Gameplay {

class ISpeedometer {
public:
    virtual ~ISpeedometer() = default;

    /// The figure shown for a speed.
    virtual float GetSpeedoValue(float speed) const = 0;
    /// The figure on show now: 0 until the first is shown after a reset.
    virtual float ShownValue() const = 0;
    virtual void BoostUsed() = 0;
    virtual void BoostRecharging(float seconds) = 0;
    virtual void Reset() = 0;
};

class IBoosterCounter {
public:
    virtual ~IBoosterCounter() = default;

    virtual void AddBooster() = 0;
    virtual void RemoveBooster() = 0;
    virtual void Reset() = 0;

    /// Seconds until the next booster.
    float currentRechargeTime = 0;
};

} // namespace Gameplay
