#pragma once

#include "race/car/rubber_banding_definition.h"

namespace Gameplay {

class Car;

/// Keeps the race close by scaling the computer's acceleration; against an idle player it races to win.
class CarRubberBandingController {
public:
    CarRubberBandingController(std::shared_ptr<const RubberBandingDefinition> definition, Car& playerCar,
                               Car& computerCar, bool inFTUE);

    /// The multiplier for this step: above 1 catches up, below 1 holds back.
    float Update(float dt);
    void Reset() { currentAccelerationModifier = 1; }

    /// Of the last step, before its base was added.
    float currentAccelerationModifier = 0;

private:
    /// How the race stands for the computer.
    struct Standing {
        float driven;
        float total;
        float lead;
        float ratingAdvantage;
        /// 0 to 1.
        float progress;
    };

    Standing CurrentStanding() const;
    float AgainstIdlePlayer(const Standing& standing);
    float TutorialChase(const Standing& standing) const;
    float ArtificialWin(const Standing& standing, float catchUpMultiplier) const;
    float ArtificialLoss(const Standing& standing) const;
    float CloseRace(const Standing& standing) const;

    std::shared_ptr<const RubberBandingDefinition> rubberBandingDefinition;
    Car& opponentCar;
    Car& thisCar;
    bool inFTUE;
    float timeSinceOpponentInput = 0;
    /// The player's boosts seen so far: the player's car takes the boost gesture before this controller can poll it.
    int playerBoostsSeen = 0;
};

} // namespace Gameplay
