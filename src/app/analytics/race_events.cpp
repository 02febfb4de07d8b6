/*
 * Turns race data into analytics records: each Post method builds a list of named values and hands
 * it to Record with a constant from AnalyticsTables. The prologue methods also read the global
 * DataManager, so they depend on what the board holds at the moment of the call. The start event
 * writes to the board as well, because the finish event must carry the same race id. The
 * performance and single player methods leave the board alone and work from their arguments or
 * from the tracker's summary.
 */
#include "app/analytics/event_dispatch.h"
#include "app/analytics/tables.h"
#include "app/core/keys.h"
#include "app/performance/nimbra_performance_tracker.h"
#include "gamedata/cars/car_data.h"
#include "race/car/race_gameplay_data.h"
#include "race/track/i_race.h"

namespace Nimbra {
using Dispatch = AnalyticsManager::EventDispatch;

namespace {

// The board may hold no selected section, in which case the name is empty and the record is still
// sent.
std::string SelectedTrackName() {
    const auto race = DataManager::global().Get(Keys::SELECTED_TRACK_SECTION);
    return race ? race->GetTrackSceneName() : "";
}

} // namespace

// Call this before PostPrologRaceFinishEvent for the same race. Chapter, event, race and challenge
// are fixed values here and do not come from the board.
void Dispatch::PostPrologRaceStartEvent() {
    DataManager& board = DataManager::global();
    // A new id is stored with each start, and the finish event reads it back under the same key. A
    // second start before the finish would pair that finish with the newer id.
    const std::string raceGuid = board.Set(Keys::PROLOGUE_RACE_GUID, Random::NewGuid());
    const CarInstanceData instance = board.Get(Keys::RACE_PLAYER_CAR);
    // CarData is built only for an APN that exists. Without it the id and rank come from the
    // instance and the PR is 0: an unknown APN with Rank 3 is reported as rank 3, PR 0.
    const auto car = CarData::APNExists(instance.APN) ? std::optional(CarData(instance)) : std::nullopt;
    Record(AnalyticsTables::RaceStartEvent, {{"uniqueraceid", raceGuid},
                                             {"chapterid", "Prologue"},
                                             {"eventid", "1"},
                                             {"raceid", "1"},
                                             {"challengeid", "Prologue"},
                                             {"trackname", SelectedTrackName()},
                                             {"playercarqelvo", car ? car->ID() : instance.Id},
                                             {"carproductid", GetCarProductID(instance)},
                                             {"carisphysical", IsCarPhysicalCar(instance)},
                                             {"playercarrank", car ? car->Rank() : instance.Rank},
                                             {"playercarlevel", instance.Level},
                                             {"playercarpr", car ? car->CurrentPR() : 0},
                                             {"rivalcarpr", board.Get(Keys::RACE_CHALLENGER_DATA).PR}});
}

// Both race times and the player's car are read from the board, so post this before they are
// overwritten or cleared, as a reload does with DataManager::Clear.
void Dispatch::PostPrologRaceFinishEvent(const Gameplay::RaceGameplayData& race) {
    const DataManager& board = DataManager::global();
    const CarInstanceData car = board.Get(Keys::RACE_PLAYER_CAR);
    // Guards the index, as the record has three boost columns whatever the length of boostTimes.
    // The cast drops fractions: times of 1.9 and 2.5 are sent as 1, 2 and 0.
    const auto boostTime = [&](size_t boost) {
        return boost < race.boostTimes.size() ? static_cast<int>(race.boostTimes[boost]) : 0;
    };
    // The lower time wins and a tie goes to the player: 12.5 against 12.5 gives racewon true.
    Record(AnalyticsTables::RaceFinishEvent,
           {{"carproductid", GetCarProductID(car)},
            {"carisphysical", IsCarPhysicalCar(car)},
            {"racewon", board.Get(Keys::RACE_PLAYER_TIME) <= board.Get(Keys::RACE_OPPONENT_TIME)},
            {"racetime", race.raceTime},
            {"trackid", SelectedTrackName()},
            {"uniqueraceid", board.Get(Keys::PROLOGUE_RACE_GUID)},
            {"boostsused", race.timesBoosted},
            {"boosttime1", boostTime(0)},
            {"boosttime2", boostTime(1)},
            {"boosttime3", boostTime(2)},
            {"totalgrinddistance", race.crashDistance},
            {"averagerivallead", race.averrageRivalLead},
            {"finishrivallead", race.finishRivalLead},
            {"averagerivalvisibletime", race.averageRivalVisibleTime}});
}

void Dispatch::PostRacePerformanceEvent(const std::string& trackName) {
    // Without a summary a default one stands in, so the record goes out with its full set of
    // columns rather than being skipped.
    const Performance::Summary run = NimbraPerformanceTracker::TryGetSummary().value_or(Performance::Summary{});
    Record(AnalyticsTables::RacePerformanceEvent, {{"trackname", trackName},
                                                   {"framenumber", run.frameNumber},
                                                   {"framecount", run.frameCount},
                                                   {"fixedupdatecount", run.fixedUpdateCount},
                                                   {"hitchcount", run.hitchCount},
                                                   {"totalwholeframetimems", run.totalWholeFrameTimeMs},
                                                   {"totalframetimems", run.totalFrameTimeMs},
                                                   {"totalupdatetimems", run.totalUpdateTimeMs},
                                                   {"totalfixedupdatetimems", run.totalFixedUpdateTimeMs},
                                                   {"totalrendertimems", run.totalRenderTimeMs},
                                                   {"minframetimems", run.minFrameTimeMs},
                                                   {"maxframetimems", run.maxFrameTimeMs},
                                                   {"avgwholeframedurationms", run.averageWholeFrameDurationMs},
                                                   {"avgframedurationms", run.averageFrameDurationMs},
                                                   {"avgupdatedurationms", run.averageUpdateDurationMs},
                                                   {"avgfixedupdatedurationms", run.averageFixedUpdateDurationMs},
                                                   {"avgrenderdurationms", run.averageRenderDurationMs},
                                                   {"avgfixedupdatesperframe", run.averageFixedUpdatesPerFrame},
                                                   {"percentageunder16_6ms", run.percFramesUnder16_6Ms},
                                                   {"percentageunder33_3ms", run.percFramesUnder33_3Ms},
                                                   {"percentageunder35_0ms", run.percFramesUnder35_0Ms},
                                                   {"percentageunder40_0ms", run.percFramesUnder40_0Ms},
                                                   {"percentageunder45_0ms", run.percFramesUnder45_0Ms},
                                                   {"percentageunder50_0ms", run.percFramesUnder50_0Ms},
                                                   {"hitch_bucket_over150ms", run.hitchesOver150_0ms},
                                                   {"hitch_bucket_over300ms", run.hitchesOver300_0ms},
                                                   {"hitch_bucket_over500ms", run.hitchesOver500_0ms}});
}

// Everything comes from the caller. lapCount is sent as given and is not worked out from lapTimes,
// so the caller keeps the two in step.
void Dispatch::PostSinglePlayerRaceEvent(const std::string& raceId, const std::string& action, int lapCount,
                                         const Texts& carIds, const Numbers& lapTimes, const std::string& trackSetup) {
    Record(AnalyticsTables::SinglePlayerRaceEvent, {{"uniqueraceid", raceId},
                                                    {"action", action},
                                                    {"lapcount", lapCount},
                                                    {"qelvoarray", carIds},
                                                    {"laparray", lapTimes},
                                                    {"tracksetup", trackSetup}});
}

} // namespace Nimbra
