/*
 * Reads the portal games' settings from content assets into plain data objects. A game definition
 * binds the fields common to all games first and then its own, and the slingshot one leads on to a
 * collection that holds the list of challenges. Required marks what a game cannot do without; the
 * rest may be absent.
 */
#include "minigames/portal_arcade/mini_game_definitions.h"

namespace Nimbra {

// The common base class is not registered, since only the concrete definitions exist as assets.
// The reactor definition adds no fields and uses the base's Bind as it is.
REGISTER_ASSET(SlingshotChallengeDefinition);
REGISTER_ASSET(SlingshotChallengeCollectionDefinition);
REGISTER_ASSET(PortalArcadeSlingshotGameDefinition);
REGISTER_ASSET(PortalArcadeHoopsGameDefinition);
REGISTER_ASSET(PortalArcadeReactorGameDefinition);

void PortalArcadeGameDefinition::Bind(Fields& fields) {
    fields.Optional("NameLocKey", NameLocKey);
    fields.Optional("Scenes", Scenes);
    fields.Optional("ActiveScene", ActiveScene);
    fields.Required("GameplayScreen", GameplayScreen);
    fields.Optional("ReturnToFrontendScreen", ReturnToFrontendScreen);
}

// Only the playspace is required; the targets start at 0, so a challenge names just those it uses.
void SlingshotChallengeDefinition::Bind(Fields& fields) {
    fields.Required("PlayspacePrefabPath", PlayspacePrefabPath);
    fields.Optional("RewardScore", RewardScore);
    fields.Optional("BoxesRequired", BoxesRequired);
    fields.Optional("HoopsRequired", HoopsRequired);
    fields.Optional("SpeedIncreasePercent", SpeedIncreasePercent);
    fields.Optional("SpeedMinimum", SpeedMinimum);
    fields.Optional("DistanceIncreasePercent", DistanceIncreasePercent);
    fields.Optional("DistanceMinHeight", DistanceMinHeight);
    fields.Optional("HeightIncreasePercent", HeightIncreasePercent);
    fields.Optional("HeightMinimum", HeightMinimum);
}

void SlingshotChallengeCollectionDefinition::Bind(Fields& fields) {
    // Without a starting time the first launch would end the play.
    fields.Required("StartingTime", StartingTime);
    fields.Optional("TimeAdditionPerChallenge", TimeAdditionPerChallenge);
    fields.Optional("Challenges", Challenges);
}

void PortalArcadeSlingshotGameDefinition::Bind(Fields& fields) {
    // Without this call the names, scenes and gameplay screen would stay unread.
    PortalArcadeGameDefinition::Bind(fields);
    fields.Optional("WaitForLaunchBetweenChallenges", WaitForLaunchBetweenChallenges);
    fields.Required("ChallengeCollection", ChallengeCollection);
}

void PortalArcadeHoopsGameDefinition::Bind(Fields& fields) {
    PortalArcadeGameDefinition::Bind(fields);
    fields.Optional("PlayspacePrefabPath", PlayspacePrefabPath);
    fields.Optional("InitialTime", InitialTime);
}

} // namespace Nimbra
