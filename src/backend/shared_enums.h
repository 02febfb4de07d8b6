/*
 * Defines the enums whose members stand for the same things in the game, the catalogue and the
 * server. Members without an explicit value count up from the one before, so position is part of
 * the contract: a member put in the middle would renumber those after it. Careers leaves a gap on
 * purpose of numbering, with NightShift at 11 and DailyD1 at 20, up to DailyD7 at 26. The flag
 * enums use powers of two, so that Win and LapCount together make the mask 3.
 */
#pragma once

#include "engine/core/enum_names.h"

// The vocabulary that the game, its catalogue and the game server share. Both names and values travel, so neither may
// change.

namespace Nimbra {

/// Also the reward keys 0 to 6; every other reward key is a car's model number and means its blueprints.
NAMED_ENUM(Currencies, Soft, Hard, Refuel, Showdown, ShowdownPrize, Blueprint, PRPlus);

// Widens the currency to the 64-bit key type that car model numbers share, so Blueprint becomes 5
// and PRPlus 6. A currency added after PRPlus would get key 7, which readers of reward keys take
// for a car's model number.
constexpr int64_t RewardKey(Currencies currency) {
    return static_cast<int64_t>(currency);
}

// D is 0 and S2 is 5, so a comparison of the values follows the order written here, not the
// alphabet.
NAMED_ENUM(CarSeries, D, C, B, A, S1, S2);
// Counts from Uncommon at 0 to Classified at 3.
NAMED_ENUM(CarRarities, Uncommon, Epic, Legendary, Classified);
// Speed is also a member of CarSeriesStats and ValueCategories, with another value in each: here
// it is 2, there 3 and 2. Numbers must not be carried from one enum to another.
NAMED_ENUM(CarArchetypes, Drift, Power, Speed, Stunt);
// Count is not a stat: its value, 4, is the number of stats before it, which suits it to sizing an
// array or ending a loop. It holds only while the stats run from 0 without gaps and Count stays
// last.
NAMED_ENUM(CarSeriesStats, Acceleration, Boost, Handling, Speed, Count);
// Physical is 0, so a zero-initialised value reads as a physical car.
NAMED_ENUM(CarInstanceType, Physical, Digital);

/// A member's name is the career's id.
NAMED_ENUM(Careers, Campaign, Loopway, Halloween, Winter, Valentines, Spring, Fametrail, Brannox4thOfJuly, PiratesDay,
           Stormguard, Glacira, NightShift, DailyD1 = 20, DailyD2, DailyD3, DailyD4, DailyD5, DailyD6, DailyD7);

/// Flags: a race's completion is a mask of these.
NAMED_ENUM(CareerRaceChallenges, Win = 1, LapCount = 2, LoopCount = 4, JumpCount = 8, DoubleCarSplitTime = 16,
           LapCountAverageTime = 32, LapCountAverageSpeed = 64, CarCountLapCount = 128, LapCountPumpCount = 256,
           LaunchSpeed = 512, LaunchRPM = 1024, FranticLaunchCountTime = 2048, FuelRace = 4096, DragAndBurn = 8192,
           PumpCountSolo = 16384, HighRPMSolo = 32768, LowRPMSolo = 65536, LaunchSpeedRPMLow = 131072);
/// Flags.
NAMED_ENUM(CareerRewardCategories, Once = 1, Repeat = 2);

// FreePlay is 0, and so is what a zero-initialised value means; RaillexRace ends the list at 7.
NAMED_ENUM(MiniGames, FreePlay, Slingshot, Speeder, Hoops, Reactor, AgileBuildMode, AgilePlayMode, RaillexRace);
// City is 0 and Track is 1.
NAMED_ENUM(MissionCategories, City, Track);
/// What a goal measures. Distances are metres, speeds metres a second, times seconds.
NAMED_ENUM(ValueCategories, Count, Distance, Speed, Time, Value, Undefined);
// The values rise with the tier, from Bronze at 0 to Platinum at 3, so a greater value is a better
// tier.
NAMED_ENUM(Tiers, Bronze, Silver, Gold, Platinum);
/// Five mascot teams, then the teams named after cars.
NAMED_ENUM(ShowdownTeams, Foxes, Sharks, Owls, Rhinos, Geckos, Thunderhoof, Glasswing);

// These are positions from 0 to 6, not flags: RaceMode is 1 and AgileMode is 2, but BundleIAP is
// 5, which as a mask would be mixed up with two others. A set of features needs a shift by the
// value or a list of names.
NAMED_ENUM(Features, FirmwareUpdates, RaceMode, AgileMode, RacewayMenu, RaillexBinMode, BundleIAP, DailyPhysical);

// The Features member, value 9, is a setting's key and is distinct from the Features enum above.
// Members that belong together need not be neighbours: ScheduledTargetedMissionsType is 12, while
// the start, end and id of the same group are 5 to 7.
NAMED_ENUM(Settings, MaxPlayerFreeRefuels, FirmwareUpdatesEnabled, ActiveCarProductSeries, ActiveCarProductSeason,
           AutoRefuelTimeoutSeconds, ScheduledTargetedMissionsStartTimeUTC, ScheduledTargetedMissionsEndTimeUTC,
           ScheduledTargetedMissionsId, RefuelSignUpBonus, Features, SchoolsOutStartTimeUTC, SchoolsOutEndTimeUTC,
           ScheduledTargetedMissionsType);
// Numbered apart from Settings: 0 is MissionsEnabled here but MaxPlayerFreeRefuels there, so a
// bare number is no use without its enum.
NAMED_ENUM(UserSettings, MissionsEnabled, ShowdownsEnabled);

/// Names end in P for physical play and in D for the digital race.
NAMED_ENUM(CarStats, ChallengesCompletedP, DistanceDrivenP, JumpsCompletedP, TotalLapsP, LoopsCompletedP, BoostsUsedD,
           DistanceBoostedD, TotalRacesD, CrashesD, DistanceCrashedD, DistanceDrivenD, DistanceDriftedD, RaceDurationD,
           FlawlessJumpsD, HighestOpponentD, PerfectCornersD, StuntsCompletedD, TopSpeedD, RacesWonD, TimesScannedP,
           TopSpeedP, LaunchRPMP, TracksCompleteP, SlingShotP, FreeplayCompleteP, SpeedWayP, UpgradeD, UpgradeP, RankD,
           OpponentRankD, CoinsD, CoinsP, AirTimeD, IdenticalD, CollectionRaceD, UpsidedownD, DailyLogP, HoopsP, BoxesP,
           HighJumpP, DistanceSlingShotP, SpeedSlingShotP, SpeedTrapSpeedP, TopSpeedWinD, JuiceEmpty, JumpsCompletedD,
           LoopsCompletedD, AirTimeP, HoopsScoredP, TotalLapsAgilePlayModeP, LoopsCompletedAgilePlayModeP,
           JumpsCompletedAgilePlayModeP, TopSpeedAgilePlayModeP, DistanceDrivenAgilePlayModeP, RacesWonPRPlusD);

// The endings P and D split play as they do in CarStats, so PlayerDistanceP and PlayerDistanceD
// are separate totals; some members, such as PlayerLevel, have neither. Spellings are part of the
// key and must be matched letter for letter. The six HC tiers follow one another, and the six SC
// tiers come straight after, so a tier's value is that of the first tier in its group plus the
// tier number less one.
NAMED_ENUM(PlayerStats, FreeRefuelCount, PlayerChallengesCompletedP, PlayerTotalRacesD, PlayerAirTimeP,
           PlayerFreeplayCompleteP, PlayerLapsP, PlayerLoopsP, PlayerJumpsP, PlayerDistanceP, PlayerLaunchRPMP,
           PlayerBoxesP, PlayerHoopsP, PlayerHighJumpsP, PlayerRacesWonD, PlayerMissionsComplete, PlayerMissionsClaimed,
           PlayerLevel, PlayerDistanceD, PlayerUniqueCarScans, PlayerHighScoreHoopsP, PlayerHighScoreSlingshotP,
           PlayerPortalArcadeDistanceP, PlayerTimeEarnedMarathonP, PlayerPointsScoredMarathonP,
           PlayerPointsScoredHoopsP, PlayerMarathonChallengesP, PlayerHoopsScoredP, PlayerHighScoreReactorP,
           PlayerReactorInTheYellow, PlayerReactorRedToBlue, PlayerLevelRewardClaimed, PlayerTotalLapsAgilePlayModeP,
           PlayerLoopsCompletedAgilePlayModeP, PlayerJumpCompletedAgilePlayModeP, PlayerTopSpeedAgilePlayModeP,
           PlayerDistanceDrivenAgilePlayModeP, PlayerCleanHoopP, PlayerTripleHoop5sP, Player250HoopP,
           PlayerEnduranceChallengeCompleteAgilePlayModeP, PlayerLapsChallengeCompleteAgilePlayModeP,
           PlayerTrackPieceChallengeCompleteAgilePlayModeP, PlayerLaunchChallengeCompleteAgilePlayModeP,
           PlayerLoopsChallengeCompleteAgilePlayModeP, PlayerJumpsChallengeCompleteAgilePlayModeP,
           PlayerLapsMPHChallengeCompleteAgilePlayModeP, PlayerLapsRevsChallengeCompleteAgilePlayModeP,
           PlayerLapsTimeChallengeCompleteAgilePlayModeP, PlayerLaunchRevsChallengeCompleteAgilePlayModeP,
           PlayerSkillChallengeCompleteAgilePlayModeP, PlayerLapsSecondsChallengeCompleteAgilePlayModeP,
           PlayerLaunchesesSecondsChallengeCompleteAgilePlayModeP, PlayerLoopsSecondsChallengeCompleteAgilePlayModeP,
           PlayerJumpsSecondsChallengeCompleteAgilePlayModeP, PlayerLapsPumpsChallengeCompleteAgilePlayModeP,
           PlayerLaunchesPumpsChallengeCompleteAgilePlayModeP, PlayerLoopsPumpsChallengeCompleteAgilePlayModeP,
           PlayerJumpsPumpsChallengeCompleteAgilePlayModeP, PlayerLapsMPHSecondsChallengeCompleteAgilePlayModeP,
           PlayerLaunchesRevsSecondsChallengeCompleteAgilePlayModeP,
           PlayerLapsRevsSecondsChallengeCompleteAgilePlayModeP, PlayerCumulativeSpeedChallengeCompleteAgilePlayModeP,
           PlayerCumulativeSpeedSecondsChallengeCompleteAgilePlayModeP, PlayerLapsEndChallengeCompleteAgilePlayModeP,
           PlayerLaunchesEndChallengeCompleteAgilePlayModeP, PlayerRaceModeCompletedP, Player_HC_TIER_1_Purchased,
           Player_HC_TIER_2_Purchased, Player_HC_TIER_3_Purchased, Player_HC_TIER_4_Purchased,
           Player_HC_TIER_5_Purchased, Player_HC_TIER_6_Purchased, Player_SC_TIER_1_Purchased,
           Player_SC_TIER_2_Purchased, Player_SC_TIER_3_Purchased, Player_SC_TIER_4_Purchased,
           Player_SC_TIER_5_Purchased, Player_SC_TIER_6_Purchased, Player_BP_HALLOWEEN_Purchased,
           Player_MC_WINTER_Purchased, Player_BP_VALENTINES_Purchased, Player_BP_SPRING_Purchased,
           Player_BP_FAMETRAIL_Purchased, Player_BP_BRANNOX4THOFJULY_Purchased, Player_BP_PIRATESDAY_Purchased,
           Player_BP_STORMGUARD_Purchased, Player_BP_GLACIRA_Purchased);

} // namespace Nimbra
