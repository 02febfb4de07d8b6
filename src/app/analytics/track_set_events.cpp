/*
 * Sends analytics records on track building, challenges and agile modes. The Post methods flatten
 * a prepared struct, a ChallengeData or plain arguments into named columns for Record. Along the
 * way they replace a few values with reporting codes, such as SC for the soft currency or -1 for
 * an absent barrier.
 */
#include "app/analytics/event_dispatch.h"
#include "app/analytics/tables.h"
#include "gamedata/careers/event_data.h"

namespace Nimbra {
using Dispatch = AnalyticsManager::EventDispatch;

namespace {

// Gives the short codes that the reward column uses. The default branch lets the record go out for
// any other currency too and adds the result of EnumName to the text, so an unmapped value shows
// up in the data.
std::string RewardCode(Currencies currency) {
    switch (currency) {
    case Currencies::Soft:
        return "SC";
    case Currencies::Hard:
        return "HC";
    case Currencies::Blueprint:
        return "BP";
    default:
        return "Unexpected Type: " + EnumName(currency);
    }
}

} // namespace

void Dispatch::PostTrackChangeEvent(const TrackChangeEvent& change) {
    // A finished circuit reports the expected layout as the built one. With tracksetup "AB" and
    // expectedtracksetup "ABC", circuitcompleted 1 sends "ABC" in both columns, while 0 and -1
    // send "AB" and "ABC".
    Record(AnalyticsTables::TrackChangeEvent,
           {{"tracksetup", change.circuitcompleted == 1 ? change.expectedtracksetup : change.tracksetup},
            {"expectedtracksetup", change.expectedtracksetup},
            {"circuitcompleted", change.circuitcompleted},
            {"isloop", change.isloop},
            {"context", change.context},
            {"piecetype", change.piecetype},
            {"trackorientation", change.trackorientation},
            {"correctpiece", change.correctpiece},
            {"gamemode", change.gamemode},
            {"eventid", change.eventid},
            {"challengeid", change.challengeid},
            {"challengedesc", change.challengedesc},
            {"launchdistance", change.launchdistance},
            {"adjacentpiece", change.adjacentpiece},
            {"circuitsize", change.circuitsize},
            {"uniqueraceid", change.uniqueraceid}});
}

void Dispatch::PostLoopwayEvent(const ChallengeData& challenge, bool success) {
    // The track and the event id both hang on the challenge's race, so it is fetched once and used
    // for both.
    const RaceData race = challenge.Race();
    Record(AnalyticsTables::LoopwayEvent, {{"trackconfiguration", race.Track()},
                                           {"challengetype", EnumName(challenge.Type())},
                                           {"eventid", race.Event().ID()},
                                           {"challengeid", challenge.TelemetryID()},
                                           {"success", success}});
}

void Dispatch::PostAgileModeswitchedEvent(const std::string& fromMode, const std::string& toMode, float timeInMode) {
    Record(AnalyticsTables::AgileModeSwitchedEvent,
           {{"modefrom", fromMode}, {"modeto", toMode}, {"timeinmode", timeInMode}});
}

void Dispatch::PostAgileModeChallengeEvent(const AgileChallengeEvent& challenge, const std::string& eventType) {
    // Maps a target of 0 or less to -1, the mark for a challenge without that barrier: 2.5 stays
    // 2.5, while 0 and -3 both become -1.
    const auto barrier = [](float target) { return target > 0 ? target : -1; };
    Record(AnalyticsTables::AgileChallengeEvent, {{"challengetype", challenge.ChallengeType},
                                                  {"xvalue", challenge.TargetCount},
                                                  {"yvalue", barrier(challenge.TargetBarrier)},
                                                  {"zvalue", barrier(challenge.TargetSkillBarrier)},
                                                  {"rewardamount", challenge.RewardAmount},
                                                  {"rewardtype", RewardCode(challenge.RewardType)},
                                                  {"eventtype", eventType},
                                                  {"uniqueId", challenge.UniqueId}});
}

// buildTimes and stepViews are lists sent whole in one column each, whereas timePreparing is a
// single number.
void Dispatch::PostRaillexConstructionEvent(const std::string& product, const std::string& configuration,
                                            const std::string& stage, const std::string& status, int timePreparing,
                                            const Numbers& buildTimes, const Numbers& stepViews,
                                            const std::string& builderId) {
    Record(AnalyticsTables::RaillexConstructionEvent, {{"productchoice", product},
                                                       {"configurationchoice", configuration},
                                                       {"stage", stage},
                                                       {"status", status},
                                                       {"timepreparing", timePreparing},
                                                       {"timebuilding", buildTimes},
                                                       {"buildstepviews", stepViews},
                                                       {"raillexid", builderId}});
}

} // namespace Nimbra
