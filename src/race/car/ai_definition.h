#pragma once

#include "game.h"

namespace Gameplay {

/// The tuning of the computer's driver.
struct AIDefinition : Asset {
    void Bind(Fields& fields) override;
    /// What the opponent gains against a player whose rating is this much higher than its own.
    float GetSpeedChange(float ratingDifference) const;

    Curve prDifferenceCurve = Curve::Linear(0, 0, 1, 1);
    float prDifferenceCurveMinDiff = 0;
    float prDifferenceCurveMaxDiff = 100;
    float prDifferenceCurveMaxAcceleration = 10;
    int averageSecondsBetweenBoostPress = 0;
    int averageSecondsBetweenBoostPressGoingSlow = 0;
    int averageSecondsBetweenBoostPressWhenTrailing = 0;
    int averageSecondsBetweenLaneChanges = 0;
};

} // namespace Gameplay
