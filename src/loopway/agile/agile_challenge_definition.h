#pragma once

#include "game.h"

namespace Loopway {
using namespace Nimbra;

/// What an agile challenge counts.
NAMED_ENUM(Challenge_X_Selection, Laps, Launches, Loops, Jumps);
/// The bar that each counted lap or launch must clear: a lap speed at least Y mph, a booster launch at least Y rpm,
/// a lap time at most Y seconds.
NAMED_ENUM(Challenge_Y_Selection, None, Laps_MPH, Launch_Revs, Laps_Time);
/// The limit of a skill challenge: within Z seconds, or with at most Z booster pumps.
NAMED_ENUM(Challenge_Z_Selection, None, Skill_Seconds, Skill_Pumps);

/// The shape of one agile challenge: what it counts and the ranges of its targets and reward, and which of the
/// player's recent figures raise them.
class AgileChallengeDefinition : public Asset {
public:
    void Bind(Fields& fields) override;

    /// Names the kind in records and error texts.
    const std::string& GetChallengeType() const { return name; }

    /// A format with {0} the count, {1} the bar and {2} the limit.
    std::string LocNameID;
    int MinRewardAmount = 10;
    int MaxRewardAmount = 50;
    float Reward_Rounding = 5;
    Challenge_X_Selection X_Selection = Challenge_X_Selection::Laps;
    int MinNumberOfX = 0;
    int MaxNumberOfX = 0;
    float X_Rounding = 5;
    Challenge_Y_Selection Y_Selection = Challenge_Y_Selection::None;
    float MinNumberOfY = 0;
    float MaxNumberOfY = 0;
    float Y_Rounding = 5;
    Challenge_Z_Selection Z_Selection = Challenge_Z_Selection::None;
    float MinNumberOfZ = 0;
    float MaxNumberOfZ = 0;
    float Z_Rounding = 5;
    bool LapTimeAffect_X = false;
    bool LapTimeAffect_Y = false;
    bool LapTimeAffect_Z = false;
    /// Seconds.
    float LapTimeMaximum = 0;
    float LapTimeMinimum = 0;
    bool RevSpeedAffect_X = false;
    bool RevSpeedAffect_Y = false;
    bool RevSpeedAffect_Z = false;
    /// Revolutions a minute.
    int RevSpeedMinimum = 0;
    int RevSpeedMaximum = 0;
    // Carried for the designers; the mode reads none of them.
    float AmountOfLoops = 0;
    float AmountOfJumps = 0;
    float CarsOnLeaderboard = 0;
    int AmountOfRetries = 0;
};

} // namespace Loopway
