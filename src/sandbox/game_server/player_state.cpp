/*
 * Builds, searches and converts the record of one player. `Starter` gives a new player a first car
 * through `AddCar`, which serves later additions too, while `Serialize` and `Parse` carry the
 * record to JSON text and back. Sections that features have opened live as typed records beside
 * their JSON until `Serialize` writes them into it.
 */
#include "sandbox/game_server/player_state.h"

#include "gamedata/catalogue/definitions.h"

namespace Sandbox {
namespace {

void ClearMarks(ServerCar& car) {
    car.unlocked = car.refuelled = car.ranked = car.prPlused = false;
    for (ServerCarMilestone& milestone : car.milestones.values)
        milestone.leveled = false;
}

} // namespace

PlayerState PlayerState::Starter(const Definitions& catalogue, int64_t now) {
    PlayerState player;
    player.id = Random::NewGuid();
    player.displayName = "Driver " + ToUpper(player.id.substr(0, 4));
    player.currencies = {
        {RewardKey(Currencies::Soft), 1000}, {RewardKey(Currencies::Hard), 50}, {RewardKey(Currencies::Refuel), 3}};
    // A new driver is of level 0 until the first milestone claim.
    player.stats = {{PlayerStats::PlayerLevel, 0}, {PlayerStats::PlayerLevelRewardClaimed, 0}};
    player.settings = {{UserSettings::MissionsEnabled, true}, {UserSettings::ShowdownsEnabled, true}};

    // Among models of the same lowest series the first one wins. An empty catalogue gives a player
    // without a car.
    const auto humblest =
        std::ranges::min_element(catalogue.Cars, {}, [](const auto& entry) { return entry.second.Series; });
    if (humblest != catalogue.Cars.end())
        player.AddCar(catalogue, humblest->first, now);
    return player;
}

const CarSeriesDefinition& SeriesOf(const Definitions& catalogue, const ServerCar& car) {
    // A UID marks a scanned car, whose model is then not looked up at all.
    return catalogue.CarSeries.at(car.uid.empty() ? catalogue.Cars.at(car.apn).Series : CarSeries::S2);
}

ServerCar& PlayerState::AddCar(const Definitions& catalogue, int64_t apn, int64_t now, const std::string& uid) {
    ServerCar car;
    car.id = Random::NewGuid();
    car.uid = uid;
    car.apn = apn;
    car.updatedAt = now;
    car.level = 1;
    car.rank = 1;
    // `uid` and `apn` must be set by now, since `SeriesOf` chooses the tank by them.
    car.fuel = SeriesOf(catalogue, car).FuelCount;
    for (const auto& [milestoneId, milestone] : catalogue.CarMilestones)
        car.milestones.Set(milestoneId, {});
    // The reference points into a vector, so adding another car to the same list may invalidate
    // it.
    return (uid.empty() ? ownedCars : scannedCars).emplace_back(std::move(car));
}

ServerCar* PlayerState::FindCar(const std::string& carId) {
    for (auto* cars : {&ownedCars, &scannedCars}) {
        if (const auto found = std::ranges::find(*cars, carId, &ServerCar::id); found != cars->end())
            return &*found;
    }
    return nullptr;
}

PlayerState PlayerState::Parse(const std::string& stored) {
    PlayerState player;
    Platform::ReadJson(Platform::ParseJson(stored).value(), player);
    return player;
}

std::string PlayerState::Serialize() const {
    PlayerState stored = *this;
    // The copy's sections are filled, not the player's own, so open records stay in use after
    // saving.
    for (const auto& [name, open] : _openSections)
        stored._sections[name] = open.write();
    // Cleared on the copy, so that the live player still has its marks for the reply.
    std::ranges::for_each(stored.ownedCars, ClearMarks);
    std::ranges::for_each(stored.scannedCars, ClearMarks);
    return Platform::ToJsonText(stored);
}

} // namespace Sandbox
