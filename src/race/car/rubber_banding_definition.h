/*
 * Holds the numbers that CarRubberBandingController works with, each with a default. They fall
 * into groups for the close race, the arranged win, the arranged loss, the tutorial and the idle
 * player.
 */
#pragma once

#include "game.h"

namespace Gameplay {

/// The tuning of how the opponent keeps a race close. Curves run over 0..1.
struct RubberBandingDefinition : Asset {
    void Bind(Fields& fields) override;

    Curve catchUpCurve = Curve::Linear(0, 1, 1, 0);
    float catchUpMinDistance = 10;
    float catchUpAcceleration = 10;
    float catchUpMinPRDifference = 10;
    float catchUpMaxPRDifference = 150;
    float catchUpMaxDistanceMinPR = 250;
    float catchUpMaxDistanceMaxPR = 150;

    Curve slowDownCurve = Curve::Linear(0, 0, 1, 1);
    float slowDownMinDistance = 10;
    float slowDownAcceleration = 10;
    float slowDownMinPRDifference = 10;
    float slowDownMaxPRDifference = 150;
    // The reach grows with the advantage here, opposite to the catch-up, so a stronger computer
    // car may lead by more before the brake is full.
    float slowDownMaxDistanceMinPR = 150;
    float slowDownMaxDistanceMaxPR = 250;

    Curve strengthCurve = Curve::Constant(1);
    float strengthCurveMinDistance = 10;
    float strengthCurveMaxDistance = 150;

    // With both thresholds at 500, advantages strictly between -500 and 500 count as a close race.
    float artificialWinPRThreshold = 500;
    Curve artificialWinCurve = Curve::Linear(0, 1, 1, 0);
    float artificialWinCurveMinDistance = 10;
    float artificialWinCurveMaxDistance = 100;
    float artificialWinCurveStrength = 10;
    float artificialWinCatchupStrength = 2;

    float artificialLoosePRThreshold = 500;
    Curve artificialLooseCurve = Curve::Linear(0, 0, 1, 1);
    float artificialLooseCurveMinDistance = 10;
    float artificialLooseCurveMaxDistance = -100;
    float artificialLooseCurveStrength = 10;
    float artificialLooseSlowDownStrength = 2;

    Curve artificialCurve = Curve::Constant(1);
    Curve ftueCurve = Curve::Constant(1);

    float noInputAutoWinSwitchDuration = 5;
    float noInputAccelerationMultiplierMin = 2;
    // The smaller multiplier belongs to the larger advantage: the blend starts at Max for 0 and
    // reaches Min at 2000.
    float noInputAccelerationMultiplierMax = 4;
    float maxDistanceAhead = 500;
    float baseAccelerationPRDifferenceMax = 1000;
    float baseAccelerationRampMin = 1.15f;
    float baseAccelerationRampMax = 3;
};

} // namespace Gameplay
