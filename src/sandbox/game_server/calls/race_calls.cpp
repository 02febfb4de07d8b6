/*
 * Runs a career race in two calls. The start checks that the event and the race are open and that
 * the car may enter, takes the fuel and notes the race in the player state. The end takes that
 * note away, decides the winner from the two times, adds to the statistics of car and driver, and
 * pays the rewards of a win. Races won are kept in `wonRaces`, from which the start works out what
 * is open, so a win recorded by the end is what unlocks further races and events.
 */
#include "sandbox/game_server/call.h"
#include "sandbox/game_server/car_progress.h"

namespace Sandbox {
namespace {

/// The race that a car was entered for. The end of a race names neither, so the start is kept until then.
struct RaceInProgress {
    static constexpr const char* Name = "raceInProgress";

    void Members(auto& visit) {
        visit("carId", carId);
        visit("raceId", raceId);
    }

    std::string carId;
    // Empty while no race is under way; the end of a race relies on that.
    std::string raceId;
};

// A missing setting gives the default, but one that is present and unreadable gives 0. The seconds
// are widened before the multiplication, as 3,000,000 seconds in milliseconds would no longer fit
// in an `int`.
int64_t AutoRefuelTimeout(const Call& call) {
    const auto setting = call.settings.find(Settings::AutoRefuelTimeoutSeconds);
    const int seconds = setting == call.settings.end() ? DefaultAutoRefuelTimeoutSeconds
                                                       : ParseNumber<int>(setting->second).value_or(0);
    return int64_t{seconds} * 1000;
}

bool HasWon(const PlayerState& player, const std::string& raceId) {
    return std::ranges::count(player.wonRaces, raceId) > 0;
}

// An event without races counts as finished.
bool IsFinished(const PlayerState& player, const CareerEventDefinition& event) {
    return std::ranges::all_of(event.RaceIds, [&](const std::string& race) { return HasWon(player, race); });
}

// One flag for each race won, however often it was won: two of three races give 2.
int FlagsOf(const PlayerState& player, const CareerEventDefinition& event) {
    return static_cast<int>(
        std::ranges::count_if(event.RaceIds, [&](const std::string& race) { return HasWon(player, race); }));
}

/// The same rule by which the game shows an event as open.
bool IsUnlocked(const PlayerState& player, const Definitions& catalogue, const CareerEventDefinition& event) {
    // Owned cars alone count here, not scanned ones, and they must be in the catalogue because
    // `at` fails otherwise.
    for (const auto& [series, count] : event.OwnedCarSeriesCounts) {
        const auto owned = std::ranges::count_if(
            player.ownedCars, [&](const ServerCar& car) { return catalogue.Cars.at(car.apn).Series == series; });
        if (owned < count)
            return false;
    }
    if (std::ssize(player.ownedCars) < event.OwnedCarCount)
        return false;

    // The event does not name its career, so it is found through the chapter that lists it.
    Careers career{};
    for (const CareerChapterDefinition& chapter : catalogue.CareerChapters) {
        if (std::ranges::count(chapter.EventIds, event.Id) > 0)
            career = chapter.Career;
    }
    // Flags and finished events are added up over all chapters of that career, not just the
    // event's own chapter.
    int flags = 0;
    int finishedEvents = 0;
    for (const CareerChapterDefinition& chapter : catalogue.CareerChapters) {
        if (chapter.Career != career)
            continue;
        for (const std::string& id : chapter.EventIds) {
            const CareerEventDefinition& other = catalogue.CareerEvents.at(id);
            flags += FlagsOf(player, other);
            // The event that must be completed first closes this one as soon as it is met
            // unfinished, whatever the totals are.
            if (IsFinished(player, other))
                ++finishedEvents;
            else if (id == event.CompletedEventId)
                return false;
        }
    }
    // Flags from different events add up: 4 in one and 2 in another satisfy a FlagCount of 6.
    return flags >= event.FlagCount && finishedEvents >= event.EventCount;
}

/// A race is open once every race before it in its event is won.
bool IsOpen(const PlayerState& player, const CareerEventDefinition& event, const std::string& raceId) {
    // The match is tested before the win, so the first race is open from the start and a race
    // already won can be run again. With only the first of three won, the second is open and the
    // third is not.
    for (const std::string& id : event.RaceIds) {
        if (id == raceId)
            return true;
        if (!HasWon(player, id))
            return false;
    }
    // The race is not one of this event's.
    return false;
}

template <class T>
bool AllowsAny(const FixedArray<T>& allowed, const T& value) {
    // An empty list sets no limit.
    return allowed.empty() || std::ranges::count(allowed, value) > 0;
}

// An Apn of 0 admits any model. The conditions add up, so a car of the right series is still
// turned away for the wrong rarity.
bool MayEnter(const CarDefinition& car, const CareerEventDefinition& event) {
    return (event.Apn == 0 || event.Apn == car.APN) && AllowsAny(event.Series, car.Series) &&
           AllowsAny(event.Archetypes, car.Archetype) && AllowsAny(event.Rarities, car.Rarity) &&
           AllowsAny(event.MiniCollections, car.MiniCollection);
}

/// Takes one fuel from the tank; the last one starts the refuel countdown.
void ConsumeFuel(Call& call, ServerCar& car) {
    // Asks for the fuel as of now instead of reading `car.fuel`, which holds the value last
    // stored.
    const int fuel = CurrentFuel(car, call.catalogue, call.now, AutoRefuelTimeout(call));
    RequireInSync(fuel > 0, "The car has no fuel");
    car.fuel = fuel - 1;
    car.fuelConsumedTime = call.now;
    if (car.fuel == 0) {
        // Only an empty tank gets here: going from 2 to 1 sets no end time, going from 1 to 0
        // does.
        const CarSeriesDefinition& series = SeriesOf(call.catalogue, car);
        car.refuelEndTime = call.now + static_cast<int64_t>(series.RefuelSeconds * 1000);
    }
}

void StartCampaignRace(Call& call) {
    const auto raceId = call.Get<std::string>("raceId");
    const CareerRaceDefinition* race = call.catalogue.CareerRaces.Find(raceId);
    Require(race, "No such race");
    const CareerEventDefinition& event = call.catalogue.CareerEvents.at(race->EventId);
    RequireInSync(IsUnlocked(call.player, call.catalogue, event), "The event is locked");
    RequireInSync(IsOpen(call.player, event, raceId), "The race is locked");

    const auto carId = call.Get<std::string>("carId");
    ServerCar& car = call.Car(carId);
    Require(MayEnter(call.catalogue.Cars.at(car.apn), event), "The car may not enter this event");
    // Comes after all the other checks, so a refused start costs no fuel. Fuel is paid at the
    // start, and a race that never ends has still used it.
    ConsumeFuel(call, car);
    // Replaces a race that was started but never ended.
    call.player.Section<RaceInProgress>() = {carId, raceId};
}
REGISTER_CALL(CampaignStart, StartCampaignRace);

/// The server counts what it knows of the race itself: the distance is the length of the race's track, whatever the
/// game reports.
void AddCarStats(ServerCar& car, const Json& raced, double playerTime, bool won, int opponentPR, float trackMetres) {
    // A working copy: the changes reach the car only through the loop at the end.
    OrderedMap<CarStats, float> stats = car.stats.ToDictionary();
    const auto add = [&](CarStats stat, double amount) { stats[stat] += static_cast<float>(amount); };
    const auto best = [&](CarStats stat, double value) { stats[stat] = std::max(stats[stat], float(value)); };
    // Names that are no car statistic and values that are no number are passed over, without
    // refusing the race.
    for (const auto& [name, value] : raced.items()) {
        const std::optional<CarStats> stat = ParseEnumKey<CarStats>(name);
        // These two must not be summed from the report: the top speed is a maximum and the
        // distance comes from the track.
        if (stat && value.is_number() && *stat != CarStats::TopSpeedD && *stat != CarStats::DistanceDrivenD)
            add(*stat, value.get<double>());
    }
    // Keeps the higher value: 180 stored and 200 reported give 200, not 380.
    if (raced.contains("TopSpeedD") && raced["TopSpeedD"].is_number())
        best(CarStats::TopSpeedD, raced["TopSpeedD"].get<double>());
    add(CarStats::TotalRacesD, 1);
    add(CarStats::RaceDurationD, playerTime);
    add(CarStats::DistanceDrivenD, trackMetres);
    if (won) {
        add(CarStats::RacesWonD, 1);
        best(CarStats::HighestOpponentD, opponentPR);
    }
    for (const auto& [stat, value] : stats)
        car.stats.Set(EnumName(stat), value);
}

/// A tie goes to the player. A win pays the first-time rewards once and the repeat rewards ever after, and the reply
/// says which it paid.
void EndCampaignRace(Call& call) {
    RaceInProgress& started = call.player.Section<RaceInProgress>();
    Require(!started.raceId.empty(), "No race was started");
    // Emptying the note makes a race end once; a second report finds no race started and is
    // refused.
    const RaceInProgress race = std::exchange(started, {});
    const CareerRaceDefinition& definition = call.catalogue.CareerRaces.at(race.raceId);

    const Json timing = call.body.value("timing", Json());
    Require(timing.is_object(), "Missing or malformed: timing");
    const double player = timing.value("player", 0.0);
    const double opponent = timing.value("opponent", 0.0);
    // A missing time reads as 0 and is refused here; otherwise a missing player time would count
    // as a win.
    Require(player > 0 && opponent > 0, "Malformed: timing");
    const bool won = player <= opponent;

    const Json raced = call.body.value("carStats", Json::object());
    // Without a known track the race still counts, with a distance of 0.
    const VastwayRaceDefinition* track = call.catalogue.Tracks.Find(definition.Track);
    // If the car is gone or `carStats` is not an object, no car statistics are added, but the
    // driver's totals and the rewards still follow.
    if (ServerCar* car = call.player.FindCar(race.carId); car && raced.is_object())
        AddCarStats(*car, raced, player, won, definition.OpponentCarPR, track ? track->LengthMeters : 0);
    // The driver's own totals, which the profile shows, count every city race, whichever car ran it.
    call.player.stats[PlayerStats::PlayerTotalRacesD] += 1;
    call.player.stats[PlayerStats::PlayerDistanceD] += track ? track->LengthMeters : 0;
    if (!won)
        return;
    call.player.stats[PlayerStats::PlayerRacesWonD] += 1;

    // Has to be settled before the race is added to `wonRaces` below, or the first-time rewards
    // would never be paid.
    const bool first = !HasWon(call.player, race.raceId);
    const CareerRewardCategories category = first ? CareerRewardCategories::Once : CareerRewardCategories::Repeat;
    // A race without rewards for this category pays nothing, yet the win is recorded and the reply
    // still names the category.
    if (const auto* win = definition.Challenges.Find(CareerRaceChallenges::Win)) {
        if (const RewardMap* rewards = win->Rewards.Find(category))
            call.Grant(*rewards);
    }
    if (first)
        call.player.wonRaces.push_back(race.raceId);
    ApplyBlueprints(call.player, call.catalogue, call.now);

    ServerStringArray categories;
    categories.values = {EnumName(category)};
    ServerCareerRewardsUpdate rewarded;
    rewarded.Set(EnumName(CareerRaceChallenges::Win), categories);
    call.extra["rewards"] = Platform::ToJson(rewarded);
}
REGISTER_CALL(CampaignEnd, EndCampaignRace);

} // namespace
} // namespace Sandbox
