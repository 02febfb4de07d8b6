/*
 * Reads the tunable values of one kind of agile challenge into the members of the same name and
 * registers the type as an asset, which AgileChallengeManager loads by location when a slot needs
 * a challenge.
 */
#include "loopway/agile/agile_challenge_definition.h"

#include "engine/data/fields.h"

namespace Loopway {

// Each key is spelled exactly like its member, so renaming a key here cuts existing data off from
// its value. Every read is optional: a definition that leaves a key out keeps the default from the
// header, such as 5 for the three target roundings and None for Y_Selection and Z_Selection.
void AgileChallengeDefinition::Bind(Fields& fields) {
    fields.Optional("LocNameID", LocNameID);
    fields.Optional("MinRewardAmount", MinRewardAmount);
    fields.Optional("MaxRewardAmount", MaxRewardAmount);
    fields.Optional("Reward_Rounding", Reward_Rounding);
    fields.Optional("X_Selection", X_Selection);
    fields.Optional("MinNumberOfX", MinNumberOfX);
    fields.Optional("MaxNumberOfX", MaxNumberOfX);
    fields.Optional("X_Rounding", X_Rounding);
    fields.Optional("Y_Selection", Y_Selection);
    fields.Optional("MinNumberOfY", MinNumberOfY);
    fields.Optional("MaxNumberOfY", MaxNumberOfY);
    fields.Optional("Y_Rounding", Y_Rounding);
    fields.Optional("Z_Selection", Z_Selection);
    fields.Optional("MinNumberOfZ", MinNumberOfZ);
    fields.Optional("MaxNumberOfZ", MaxNumberOfZ);
    fields.Optional("Z_Rounding", Z_Rounding);
    fields.Optional("LapTimeAffect_X", LapTimeAffect_X);
    fields.Optional("LapTimeAffect_Y", LapTimeAffect_Y);
    fields.Optional("LapTimeAffect_Z", LapTimeAffect_Z);
    fields.Optional("LapTimeMaximum", LapTimeMaximum);
    fields.Optional("LapTimeMinimum", LapTimeMinimum);
    fields.Optional("RevSpeedAffect_X", RevSpeedAffect_X);
    fields.Optional("RevSpeedAffect_Y", RevSpeedAffect_Y);
    fields.Optional("RevSpeedAffect_Z", RevSpeedAffect_Z);
    fields.Optional("RevSpeedMinimum", RevSpeedMinimum);
    fields.Optional("RevSpeedMaximum", RevSpeedMaximum);
    fields.Optional("AmountOfLoops", AmountOfLoops);
    fields.Optional("AmountOfJumps", AmountOfJumps);
    fields.Optional("CarsOnLeaderboard", CarsOnLeaderboard);
    fields.Optional("AmountOfRetries", AmountOfRetries);
}

REGISTER_ASSET(AgileChallengeDefinition);

} // namespace Loopway
