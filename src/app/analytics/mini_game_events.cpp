/*
 * Reports the rounds of the mini-games, one row per call. Scores, times and round ids pass through
 * as the caller gives them; the work done here is on lists of cars. Car ids are resolved to
 * product ids through the inventory, and tallies are split into lists of ids and counts. A list is
 * sent as a single text, so a reader can match cars, products and counts only by position, and the
 * helpers keep those positions aligned.
 */
#include "app/analytics/event_dispatch.h"
#include "app/analytics/tables.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
using Dispatch = AnalyticsManager::EventDispatch;

namespace {

/// A car that the player does not own keeps its place with an empty text.
Dispatch::Texts ProductIdsOf(const Dispatch::Texts& carIds) {
    Dispatch::Texts products;
    for (const std::string& id : carIds) {
        const std::optional<CarInstanceData> car = PlayerInventory::TryGetCarInstanceById(id);
        // Skipping an unknown car would shift the later ones. For ids a, b and c where b is not
        // owned, the products are sent as "p1,,p3", so the third still belongs to c.
        products.push_back(car ? Dispatch::GetCarProductID(*car) : "");
    }
    return products;
}

// Both lists are filled in the same pass, so equal positions belong together. A tally of a with 2
// and b with 1 gives "a,b" and "2,1". An empty tally gives two empty lists.
std::pair<Dispatch::Texts, Dispatch::Numbers> Unzip(const Dispatch::Tally& tally) {
    std::pair<Dispatch::Texts, Dispatch::Numbers> lists;
    for (const auto& [id, count] : tally) {
        lists.first.push_back(id);
        lists.second.push_back(count);
    }
    return lists;
}

} // namespace

// Expects launchCounts in the order of carIds, one number per car. The lengths are not compared,
// and the counts are sent as they come.
void Dispatch::PostPortalGameEvent(const std::string& gameMode, const std::string& roundId, int score,
                                   int objectiveCount, int roundsCount, const std::string& completedMethod,
                                   const Texts& carIds, const Numbers& launchCounts, int roundTime, int deadTime) {
    // The products are looked up while the row is built, so a car must still be in the inventory
    // at this point to be named.
    Record(AnalyticsTables::PortalGameEvent, {{"uniqueroundid", roundId},
                                              {"completedmethod", completedMethod},
                                              {"gamemode", gameMode},
                                              {"score", score},
                                              {"objectivecount", objectiveCount},
                                              {"roundscount", roundsCount},
                                              {"qelvos", carIds},
                                              {"carproductids", ProductIdsOf(carIds)},
                                              {"carscans", launchCounts},
                                              {"roundtime", roundTime},
                                              {"deadtime", deadTime}});
}

// Speeds and states are already text and go out unchanged. No cars are listed, so the inventory is
// not consulted.
void Dispatch::PostReactorGameEvent(const std::string& roundId, const std::string& topSpeeds,
                                    const std::string& trackSetup, const std::string& states) {
    Record(
        AnalyticsTables::ReactorGameEvent,
        {{"uniqueroundid", roundId}, {"tracksetup", trackSetup}, {"topspeedarray", topSpeeds}, {"statearray", states}});
}

// The arrays are texts prepared by the caller. Several parameters in a row share the string type,
// so their order needs care at the call: hoop scores, hoop locations, car scores, ranges, and the
// ramps after the gorilla hits.
void Dispatch::PostHoopsGameEvent(const std::string& roundId, const std::string& hoopScores,
                                  const std::string& hoopLocations, const std::string& carScores,
                                  const std::string& ranges, int gorillaHits, const std::string& ramps) {
    Record(AnalyticsTables::HoopsGameEvent, {{"uniqueroundid", roundId},
                                             {"hoopsscorearray", hoopScores},
                                             {"hooplocactionarray", hoopLocations},
                                             {"carscorearray", carScores},
                                             {"rangearray", ranges},
                                             {"gorillahits", gorillaHits},
                                             {"ramparray", ramps}});
}

// carsUsed is sent as given and is not derived from the length of carIds. The ids go out twice,
// once as they are and once resolved to products.
void Dispatch::PostSpederEvent(int carsUsed, int bestLap, int bestSpeed, int lapCount, const Texts& carIds) {
    Record(AnalyticsTables::SpeederGameEvent, {{"carsUsed", carsUsed},
                                               {"bestLap", bestLap},
                                               {"bestSpeed", bestSpeed},
                                               {"lapCount", lapCount},
                                               {"qelvos", carIds},
                                               {"carProducts", ProductIdsOf(carIds)}});
}

void Dispatch::PostSlingshotChallengeEvent(const std::string& roundId, int challengeNumber,
                                           const std::string& challengeId, bool cleared, const Tally& scansPerCar,
                                           int challengeTime, int deadTime, const Tally& scansRequired) {
    // The ids feed two columns, themselves and their products, while the counts feed a third; all
    // three follow the order of the tally.
    const auto [carIds, carScans] = Unzip(scansPerCar);
    // Object ids are sent as they stand, with no lookup, because these keys name what had to be
    // scanned and not cars that the player owns.
    const auto [objectIds, objectScans] = Unzip(scansRequired);
    // The cleared flag is written as "1" or "0"; passing the bool itself would send "true" or
    // "false".
    Record(AnalyticsTables::SlingshotChallengeEvent, {{"uniqueroundid", roundId},
                                                      {"completedbool", cleared ? 1 : 0},
                                                      {"timespent", challengeTime},
                                                      {"challengeno", challengeNumber},
                                                      {"challengeid", challengeId},
                                                      {"deadtimesling", deadTime},
                                                      {"qelvossling", carIds},
                                                      {"carproductidssling", ProductIdsOf(carIds)},
                                                      {"carscanssling", carScans},
                                                      {"objectidsclear", objectIds},
                                                      {"scansclear", objectScans}});
}

} // namespace Nimbra
