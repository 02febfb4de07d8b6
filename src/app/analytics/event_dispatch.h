/*
 * Declares the dispatcher that game code calls to report what happened. A Post method turns its
 * arguments into the columns of one table and passes them to Record, which stamps the row and
 * appends it to a queue. AnalyticsManager creates the object at the start of a session and empties
 * that queue in its Update. Types that appear only as pointers, references or plain enum values
 * are declared ahead here, which keeps their headers out of the files that only post events.
 */
#pragma once

#include "app/analytics/analytics_event.h"
#include "app/analytics/analytics_manager.h"
#include "app/analytics/prepared_events.h"

#include <deque>

namespace Gameplay {
struct RaceGameplayData;
}

namespace Kolo::Qelvo {
// Declared without its values, which fixes int as the underlying type; the full definition has to
// agree. That is enough to pass the enum by value.
enum class Device;
}

namespace Nimbra {

class CarData;
struct CarInstanceData;
class ChallengeData;
class NimbraMetaStateContext;
struct OTAInfo;
class ScannedCarData;
class WaitForPermission;

/// Builds the analytics records of one session and queues them. Reach it through `Analytics()`.
class AnalyticsManager::EventDispatch : public Object {
public:
    using Texts = std::vector<std::string>;
    using Numbers = std::vector<int>;
    using Tally = OrderedMap<std::string, int>;

    // The count is the last number already used, not the next one: 0 makes the first record "1",
    // and 41 would make it "42".
    EventDispatch(std::string sessionId, int eventCount)
        : _sessionId(std::move(sessionId)), _sessionEventCount(eventCount) {}

    // Overwrites the columns for account, session, times, order and event name, so values that a
    // caller puts there are lost. Takes the event by value and moves it into the queue.
    void Record(AnalyticsEvent event);
    /// Records and requests to the game server share this counter, so that they can be put in one order.
    int NextSessionEventCount() { return ++_sessionEventCount; }
    // Looks at the last number without using one up.
    int GetSessionEventCount() const { return _sessionEventCount; }
    // Hands out the queue itself, not a copy, because AnalyticsManager::Update removes the records
    // it has passed on. The oldest is at the front.
    std::deque<AnalyticsEvent>& GetEventsQueue() { return _events; }

    // The app and the account.
    void PostSessionStartEvent(int qualityLevel, int nativeWidth, int nativeHeight);
    // Times are in milliseconds. The record also carries the last FTUE stage that was posted.
    void PostUXTransitionEvent(const std::string& fromScreen, const std::string& toScreen, const std::string& intention,
                               int timeFromMs, int visibleTransitionMs);
    /// `previous` is null on the first entry.
    void PostContextEvent(const NimbraMetaStateContext* previous, const std::string& nextName,
                          const NimbraMetaStateContext& next);
    // The description is sent unchanged, as the label for the moment of the sample.
    void PostMemoryUsageEvent(const std::string& description);
    // Also makes the stage the current one for later UX transitions, so post it before the
    // transitions that belong to it.
    void PostFTUEStageEvent(const std::string& category, const std::string& stageId);
    /// Posts nothing for a request that never asked the player.
    void PostPermissionsEvent(const WaitForPermission& request, const std::string& screenName);
    void PostAgeGateEvent(int age);
    void PostWeblinkEvent(const std::string& link, const std::string& screenName);
    void PostButtonClickedEvent(const std::string& buttonName);
    void PostReviewKitEvent(ReviewKitEvent::ResponseValue response, const std::string& eventId);
    void PostVUIDChangeEvent(const std::string& oldId, const std::string& newId);
    // The load time is in milliseconds. Race comes before track, and both are strings, so the
    // compiler cannot catch a swap.
    void PostLoadingEvent(const std::string& location, float totalLoadTimeMs, const std::string& raceName,
                          const std::string& trackName);
    void PostVorlanLoginEvent();

    // The toys.
    void PostPortalConnectEvent(const std::string& portalId, int onOrOff, float battery, int boosterConnected);
    void PostBoosterEvent(const std::string& portalId);
    void PostOTAUpdateEvent(Kolo::Qelvo::Device device, const OTAInfo& firmware, const std::string& error);

    // Cars. A pointer may be null.
    static CarScannedEvent PartialInitCarscannedEvent(const CarData* car);
    // For a scan that the caller has completed, usually starting from PartialInitCarscannedEvent;
    // mode, race and track setup are not filled in here.
    void PostCarScannedEvent(const CarScannedEvent& prepared);
    /// `physical` counts only when there is no tag.
    void PostCarScannedEvent(const std::string& scanType, const std::string& tagUid, float speed, int rpm,
                             bool physical);
    // Null sends a scan without car details, but still with the mode, the race and the speeds.
    void PostCarScannedEvent(const std::string& scanType, const ScannedCarData* scanned, float speed, int rpm);
    // The tag may be empty; the lap is then recorded without naming a car.
    void PostCarLapEvent(const std::string& tagUid, const CarLapEvent& lap);
    void PostBasecardEvent(const std::string& productId, bool physical, bool saved, const std::string& instanceId);
    // The time is in seconds, unlike the loading and UX events, which count milliseconds.
    void PostARCarEvent(const CarData& car, int stateReached, float secondsSpent, int sizeChanges, int photoAttempts,
                        int photoSuccesses);
    // The number of refuels is sent as given, so the caller decides whether it counts before or
    // after the one being spent.
    void PostSpendRefuelEvent(const CarData& car, const std::string& raceId, int refuelsRemaining);

    /// Empty for a car that the catalogue does not know.
    static std::string GetCarProductID(int64_t apn);
    static std::string GetCarProductID(const CarData& car);
    static std::string GetCarProductID(const CarInstanceData& car);
    // False for an empty tag and for a tag whose car the player does not own.
    static bool IsCarPhysicalCar(const std::string& tagUid);
    static bool IsCarPhysicalCar(const CarData& car);
    static bool IsCarPhysicalCar(const CarInstanceData& car);

    // Races.
    void PostPrologRaceStartEvent();
    void PostPrologRaceFinishEvent(const Gameplay::RaceGameplayData& race);
    void PostRacePerformanceEvent(const std::string& trackName);
    // Cars and lap times are separate lists, so their order carries meaning.
    void PostSinglePlayerRaceEvent(const std::string& raceId, const std::string& action, int lapCount,
                                   const Texts& carIds, const Numbers& lapTimes, const std::string& trackSetup);

    // Track sets.
    void PostTrackChangeEvent(const TrackChangeEvent& change);
    void PostLoopwayEvent(const ChallengeData& challenge, bool success);
    void PostAgileModeswitchedEvent(const std::string& fromMode, const std::string& toMode, float timeInMode);
    void PostAgileModeChallengeEvent(const AgileChallengeEvent& challenge, const std::string& eventType);
    void PostRaillexConstructionEvent(const std::string& product, const std::string& configuration,
                                      const std::string& stage, const std::string& status, int timePreparing,
                                      const Numbers& buildTimes, const Numbers& stepViews,
                                      const std::string& builderId);

    // Mini-games.
    void PostPortalGameEvent(const std::string& gameMode, const std::string& roundId, int score, int objectiveCount,
                             int roundsCount, const std::string& completedMethod, const Texts& carIds,
                             const Numbers& launchCounts, int roundTime, int deadTime);
    // The speeds and states arrive as finished text, so the caller chooses how their items are
    // separated.
    void PostReactorGameEvent(const std::string& roundId, const std::string& topSpeeds, const std::string& trackSetup,
                              const std::string& states);
    void PostHoopsGameEvent(const std::string& roundId, const std::string& hoopScores, const std::string& hoopLocations,
                            const std::string& carScores, const std::string& ranges, int gorillaHits,
                            const std::string& ramps);
    void PostSpederEvent(int carsUsed, int bestLap, int bestSpeed, int lapCount, const Texts& carIds);
    // Each tally maps an id to a count and is sent as two lists, ids and counts, in matching
    // order.
    void PostSlingshotChallengeEvent(const std::string& roundId, int challengeNumber, const std::string& challengeId,
                                     bool cleared, const Tally& scansPerCar, int challengeTime, int deadTime,
                                     const Tally& scansRequired);

    // The store.
    void PostIAPEvent(const std::string& source, const std::string& transactionId, const std::string& productId);
    void PostIAPLayoutEvent(const Numbers& softAmounts, const Texts& softPrices, const Numbers& hardAmounts,
                            const Texts& hardPrices);
    void PostDailyDealLayoutEvent(const std::vector<int64_t>& carApns, const Texts& currencies,
                                  const Numbers& currencyAmounts, const Numbers& blueprintAmounts);
    void PostInsufficientCurrencyEvent(int amountNeeded, int amountOnHand, bool hardCurrency,
                                       const std::string& reason);

private:
    /// Where the last context transition led.
    struct ContextNames {
        // The name that the caller gave for the context.
        std::string name;
        // The context's own further identifier, taken when the player entered it.
        std::string secondary;
    };

    // Lets the Post methods pass a braced list of columns. Such a list lives only until the end of
    // the call, so the event is built from it at once and the list is never stored.
    void Record(std::string_view table, AnalyticsEvent::OwnColumns own) { Record(AnalyticsEvent(table, own)); }
    // The last step for scans of both kinds. The portal is a separate argument because a scan by
    // phone has none, and the scan itself does not hold it.
    void RecordCarScan(const CarScannedEvent& scan, const std::string& portalId);
    // Adds the surroundings to a scan that so far describes only the car, then records it.
    void CompleteCarScan(CarScannedEvent scan, const std::string& scanType, float speed, int rpm);

    // Grows at the back in Record and shrinks at the front in AnalyticsManager::Update. It has no
    // limit, so records pile up while the collector is not set up.
    std::deque<AnalyticsEvent> _events;
    // Stamped on each record, so the rows of one run can be grouped.
    std::string _sessionId;
    // The last number handed out. It can exceed the number of records: three records and two
    // server requests bring it to 5.
    int _sessionEventCount;
    // Empty until the first context event. That keeps "no transition yet" apart from a context
    // whose name is an empty text.
    std::optional<ContextNames> _lastContextTransitionEvent;
};

} // namespace Nimbra
