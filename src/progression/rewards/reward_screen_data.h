#pragma once

#include "app/ui/ui_transition_data.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/rewards/reward_data.h"

// What the screens of a rewards sequence find in its pool.

namespace Nimbra {

class MissionData;
class ShowdownActivityData;

struct CarCeremonyTransitionData : UITransitionData {
    explicit CarCeremonyTransitionData(CarData car) : carData(std::move(car)) {}

    CarData carData;
    /// Check the car against the selected event before making it the garage's.
    bool validateReplaceUserCar = false;
    /// The ceremony has to load the car into the garage itself.
    bool loadCar = false;
    /// A scanned car that the player held before the scan: it is shown as theirs, not as a new one.
    bool heldBefore = false;
};

struct CarRewardsTransitionData : UITransitionData {
    std::optional<CarData> UnlockedCar;
    std::optional<CarData> RankedUpcar;
    std::optional<CarData> PRplusedcar;
};

struct GenericRewardsTransitionData : UITransitionData {
    std::vector<RewardData> Rewards;
    std::vector<CarData> RefuelledCars;
    std::vector<CarData> MilestoneProgressedCars;
    std::vector<std::shared_ptr<MissionData>> Missions;
    std::vector<std::shared_ptr<ShowdownActivityData>> Activities;
};

} // namespace Nimbra
