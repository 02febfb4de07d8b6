/*
 * Runs the steps registered for a kind of request on one player's state and derives most of the
 * reply by comparing that state before and after. Steps therefore edit the player directly, and
 * ReportChanges finds what differs. A refusal leaves Perform as an exception, and Perform itself
 * restores nothing. The update marks in the reply steer the comparison, so whatever wants a full
 * report must set them before it runs.
 */
#include "sandbox/game_server/call.h"

namespace Sandbox {
namespace {

using Platform::ToJson;

/// Filled before `main`. The answer sorts before the follow-ups.
auto& Steps() {
    // Being local to the function, the map exists by the first Register call, in whatever order
    // the source files' static initialisers run.
    static std::map<BackendEvents, std::map<std::pair<bool, std::string>, Call::Step>> steps;
    return steps;
}

// Reports additions only: a value that has gone from the list is not mentioned.
template <class T>
void ReportAdded(const std::vector<T>& before, const std::vector<T>& after, ServerArray<T>& update) {
    std::ranges::copy_if(after, std::back_inserter(update.values),
                         [&](const T& value) { return std::ranges::find(before, value) == before.end(); });
}

void ReportCars(const std::vector<ServerCar>& before, std::vector<ServerCar>& after, ServerCarsUpdate& update,
                int64_t now) {
    for (ServerCar& car : after) {
        const auto old = std::ranges::find(before, car.id, &ServerCar::id);
        // Cars are compared by their JSON, so a change counts only if it shows there.
        if (old != before.end() && ToJson(*old) == ToJson(car))
            continue;
        if (update.update != ServerUpdates::Full)
            car.updatedAt = now;
        // A call that listed the car itself did so before its follow-ups changed it further.
        if (const auto listed = std::ranges::find(update.cars, car.id, &ServerCar::id); listed != update.cars.end())
            *listed = car;
        else
            update.cars.push_back(car);
    }
}

/// Currencies travel as differences, which the screens show as the rewards.
void ReportCurrencies(PlayerState& before, const PlayerState& after, ServerAnyCurrenciesUpdate& update) {
    // A part already marked full keeps its mark.
    if (update.update != ServerUpdates::Full)
        update.update = ServerUpdates::PartialDelta;
    for (const auto& [key, amount] : after.currencies) {
        // Going from 500 to 350 sends -150. The lookup may add a missing key, which is why
        // ReportChanges takes `before` by value.
        if (const int change = amount - before.currencies[key]; change != 0)
            update.Set(RewardKeyText(key), change);
    }
}

void ReportChanges(PlayerState before, PlayerState& after, ServerStateUpdate& reply, int64_t now) {
    ReportCurrencies(before, after, reply.currenciesUpdate);
    ReportCars(before.ownedCars, after.ownedCars, reply.ownedCarsUpdate, now);
    ReportCars(before.scannedCars, after.scannedCars, reply.sessionCarsUpdate, now);
    ReportAdded(before.scannedApns, after.scannedApns, reply.scannedCarApnsUpdate);
    ReportAdded(before.reclaimedApns, after.reclaimedApns, reply.reclaimedCarApnsUpdate);
    ReportAdded(before.wonRaces, after.wonRaces, reply.campaignUpdate);

    for (const auto& [raceId, challenges] : after.loopwayChallenges) {
        ServerStringArray names;
        std::ranges::transform(challenges, std::back_inserter(names.values), EnumName<CareerRaceChallenges>);
        if (challenges != before.loopwayChallenges[raceId])
            reply.loopwayUpdate.Set(raceId, names);
    }
    for (const auto& [stat, value] : after.stats) {
        if (value != before.stats[stat])
            reply.stats.Set(EnumName(stat), value);
    }
    // One changed setting sends them all, hence the full mark.
    if (after.settings != before.settings) {
        reply.playerSettingsUpdate.update = ServerUpdates::Full;
        for (const auto& [setting, isOn] : after.settings)
            reply.playerSettingsUpdate.Set(EnumName(setting), isOn ? "true" : "false");
    }
}

} // namespace

void RequireInSync(bool condition, const std::string& reason) {
    if (!condition)
        throw CallRefusal(reason, ErrorCodes::SyncState);
}

void Call::ReportStandingState() {
    // Drops whatever the steps had put in the reply. The marks must then be set before
    // ReportChanges, which reads them for cars and currencies.
    reply = ServerStateUpdate();
    for (ServerStateUpdateBase* part : std::initializer_list<ServerStateUpdateBase*>{
             &reply.ownedCarsUpdate, &reply.sessionCarsUpdate, &reply.currenciesUpdate, &reply.scannedCarApnsUpdate,
             &reply.reclaimedCarApnsUpdate, &reply.loopwayUpdate, &reply.campaignUpdate, &reply.stats,
             &reply.playerSettingsUpdate})
        part->update = ServerUpdates::Full;
    ReportChanges(PlayerState(), player, reply, now);
    ReportMissions(*this);
    ReportShowdown(*this);
    reply.timeUpdate = now;
}

bool Call::Register(BackendEvents kind, bool followUp, const char* name, Step step) {
    // A second step with the same kind, role and name is not added: the first stays and the result
    // is false.
    return Steps()[kind].try_emplace({followUp, name}, step).second;
}

bool Call::Answers(BackendEvents kind) {
    return Steps().contains(kind);
}

Json Call::Perform() {
    const auto steps = Steps().find(kind);
    Require(steps != Steps().end(), "RPC function not found", 404);

    // A setup tells the whole state: its difference from nothing.
    const PlayerState before = kind == BackendEvents::Setup ? PlayerState() : player;
    for (const auto& [order, step] : steps->second)
        step(*this);
    ReportChanges(before, player, reply, now);

    Json payload = ToJson(reply);
    // Merged last, so a member of `extra` replaces one of the same name in the reply.
    payload.update(extra);
    return payload;
}

ServerCar& Call::Car(const std::string& carId) {
    ServerCar* car = player.FindCar(carId);
    Require(car, "No such car");
    return *car;
}

void Call::Grant(int64_t rewardKey, int amount) {
    Require(amount >= 0, "Negative amount");
    int& owned = player.currencies[rewardKey];
    // Stops at the largest int instead of overflowing: with 2147483000 owned, a grant of 1000 adds
    // only 647.
    owned += std::min(amount, std::numeric_limits<int>::max() - owned);
}

void Call::Grant(const RewardMap& rewards) {
    for (const auto& [key, amount] : rewards)
        Grant(key, amount);
}

void Call::Spend(int64_t rewardKey, int amount) {
    int& owned = player.currencies[rewardKey];
    // A negative amount is refused as well, since subtracting it would add to the balance.
    RequireInSync(amount >= 0 && owned >= amount, "Not enough " + RewardKeyText(rewardKey));
    owned -= amount;
}

} // namespace Sandbox
