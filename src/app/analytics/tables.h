/*
 * Names the destination of each analytics record. The Post methods pass one of these constants to
 * Record, so a table name is spelled in a single place. The constants are inline constexpr, which
 * lets many source files include the header without defining them twice.
 */
#pragma once

#include <string_view>

/// The collector's table for each kind of record. It receives the names in lower case.
namespace Nimbra::AnalyticsTables {

inline constexpr std::string_view AgeGateEvent = "agegate";
// The capitals make no difference at the collector, which gets this one as agilechallenge.
inline constexpr std::string_view AgileChallengeEvent = "AgileChallenge";
inline constexpr std::string_view AgileModeSwitchedEvent = "AgileModeSwitched";
inline constexpr std::string_view ARCarEvent = "arcar";
inline constexpr std::string_view BoosterConnectEvent = "boosterconnect";
inline constexpr std::string_view ButtonClickedEvent = "ButtonClicked";
inline constexpr std::string_view CarLapEvent = "carlap";
inline constexpr std::string_view CarScannedEvent = "carscanned";
inline constexpr std::string_view ContextTransitionEvent = "contexttransition";
// The string is what the collector goes by, so the constant can be renamed freely, while a changed
// string sends the records to another table.
inline constexpr std::string_view DailyDealLayoutEvent = "DailyDeal";
inline constexpr std::string_view FTUEStageEvent = "ftuestage";
// The table name does not follow from the constant, so search for both when tracing these records.
inline constexpr std::string_view HoopsGameEvent = "loftrings";
inline constexpr std::string_view IAPEvent = "iapclient";
// Separate from iapclient above: this one takes the offered amounts and prices, that one a single
// transaction.
inline constexpr std::string_view IAPLayoutEvent = "IAPDeal";
// PostInsufficientCurrencyEvent writes here, so its rows are found under lowfunds.
inline constexpr std::string_view InsufficientCurrencyEvent = "lowfunds";
inline constexpr std::string_view LoadingEvent = "loadingtime";
inline constexpr std::string_view LoopwayEvent = "loopwaychallengecomplete";
inline constexpr std::string_view MemoryUsageEvent = "capturememoryusage";
inline constexpr std::string_view OTAUpdateEvent = "otaupdate";
inline constexpr std::string_view PermissionEvent = "permissions";
inline constexpr std::string_view PortalConnectedEvent = "portalconnect";
inline constexpr std::string_view PortalGameEvent = "portalgame";
inline constexpr std::string_view RaceFinishEvent = "racefinish";
// PostRacePerformanceEvent writes here, although the table name does not mention the race.
inline constexpr std::string_view RacePerformanceEvent = "reportperfdata";
inline constexpr std::string_view RaceStartEvent = "racestart";
inline constexpr std::string_view RaillexConstructionEvent = "RaillexConstruction";
inline constexpr std::string_view ReactorGameEvent = "reactor";
inline constexpr std::string_view ReviewKitEvent = "reviewkit";
inline constexpr std::string_view SessionStartEvent = "sessionstart";
inline constexpr std::string_view ShareStatsEvent = "sharestats";
inline constexpr std::string_view SinglePlayerRaceEvent = "singleplayerrace";
inline constexpr std::string_view SlingshotChallengeEvent = "slingshotchallenge";
inline constexpr std::string_view SpeederGameEvent = "speedergame";
inline constexpr std::string_view SpendRefuelEvent = "spendrefuel";
inline constexpr std::string_view TrackChangeEvent = "trackchange";
inline constexpr std::string_view UXTransitionEvent = "uxtransition";
inline constexpr std::string_view VorlanLoginEvent = "vorlanlogin";
inline constexpr std::string_view VUIDChangeEvent = "vuidchange";
inline constexpr std::string_view WeblinkEvent = "weblink";

} // namespace Nimbra::AnalyticsTables
