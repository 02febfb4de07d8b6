#pragma once

#include "race/car/booster_definition.h"
#include "race/car/car_instruments.h"
#include "race/track/track_markup.h"

namespace Gameplay {

class Car;

/// The boosters that a car holds: it spends them when the driver asks, and regains them one at a time.
class CarBoostController {
public:
    CarBoostController(Car& car, std::shared_ptr<const BoosterDefinition> definition);

    void Update(float dt);
    void Reset();
    bool HaveBoostsRemaining() const { return availableBoosters > 0; }
    int AvailableBoosters() const { return availableBoosters; }
    void SetUI(Ref<IBoosterCounter> counter) { boostersUiBehaviour = std::move(counter); }

private:
    bool DriverAsksForBoost() const;
    void FireBooster();
    void Recharge(float dt);

    Car& carParentEntity;
    std::shared_ptr<const BoosterDefinition> boosterDefinition;
    int availableBoosters = 0;
    Ref<IBoosterCounter> boostersUiBehaviour;
    float boostRechargeTime = 0;
    float BoostButtoncooldownRemaining = 0;
};

/// Boosts a car as it passes each kicker of the race.
class CarBoostTriggerController {
public:
    CarBoostTriggerController(Car& car, std::vector<TrackKickerData> kickers,
                              std::shared_ptr<const BoosterDefinition> definition);

    void Update();
    void Reset() { runtimeKickerDatas = GetKickers(trackKickerDatas); }
    /// Those strictly within the race.
    std::vector<TrackKickerData> GetKickers(std::vector<TrackKickerData> kickers) const;

private:
    Car& carParentEntity;
    std::shared_ptr<const BoosterDefinition> boosterDefinition;
    std::vector<TrackKickerData> trackKickerDatas;
    /// Those still ahead, the next first.
    std::vector<TrackKickerData> runtimeKickerDatas;
};

} // namespace Gameplay
