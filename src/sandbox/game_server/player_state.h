#pragma once

#include "backend/server/state_update.h"
#include "platform/json.h"

#include <map>

namespace Nimbra {
struct Definitions;
struct CarSeriesDefinition;
} // namespace Nimbra

namespace Sandbox {
using namespace Nimbra;

/// The series whose costs, tank and refuel a car follows: every scanned toy follows the toy series, whatever series
/// its model belongs to, as the game's cards show it.
const CarSeriesDefinition& SeriesOf(const Definitions& catalogue, const ServerCar& car);

/// Everything that the game server knows of one player.
class PlayerState {
public:
    /// A new player, with some pocket money and a fuelled starter car.
    static PlayerState Starter(const Definitions& catalogue, int64_t now);

    /// Adds a fuelled car of the first level: a scanned one when a tag's UID is given, else a digital one.
    ServerCar& AddCar(const Definitions& catalogue, int64_t apn, int64_t now, const std::string& uid = {});
    /// Digital or scanned; null when there is none.
    ServerCar* FindCar(const std::string& carId);

    /// A feature's own record, default until first used. `T` has `Members` and a `static constexpr const char* Name`.
    template <class T>
    T& Section() {
        OpenSection& open = _openSections[T::Name];
        if (!open.record) {
            const auto record = std::make_shared<T>();
            Platform::ReadJson(_sections[T::Name], *record);
            open = {record, [record] { return Platform::ToJson(*record); }};
        }
        return *static_cast<T*>(open.record.get());
    }

    static PlayerState Parse(const std::string& stored);
    /// The stored form. It leaves out the cars' marks of what just happened to them, which are for one reply only.
    std::string Serialize() const;

    void Members(auto& visit) {
        visit("id", id);
        visit("displayName", displayName);
        visit("isSetUp", isSetUp);
        visit("save", save);
        visit("currencies", currencies);
        visit("ownedCars", ownedCars);
        visit("scannedCars", scannedCars);
        visit("scannedApns", scannedApns);
        visit("reclaimedApns", reclaimedApns);
        visit("wonRaces", wonRaces);
        visit("loopwayChallenges", loopwayChallenges);
        visit("stats", stats);
        visit("settings", settings);
        visit("sections", _sections);
    }

    std::string id;
    std::string displayName;
    /// The game has been started with this player, so there may be progress to lose.
    bool isSetUp = false;
    std::string save;
    /// By reward key.
    std::map<int64_t, int> currencies;
    std::vector<ServerCar> ownedCars;
    std::vector<ServerCar> scannedCars;
    std::vector<int64_t> scannedApns;
    std::vector<int64_t> reclaimedApns;
    std::vector<std::string> wonRaces;
    /// The completed ones, by race.
    std::map<std::string, std::vector<CareerRaceChallenges>> loopwayChallenges;
    std::map<PlayerStats, float> stats;
    std::map<UserSettings, bool> settings;

private:
    struct OpenSection {
        std::shared_ptr<void> record;
        std::function<Platform::Json()> write;
    };

    Platform::Json _sections = Platform::Json::object();
    std::map<std::string, OpenSection> _openSections;
};

} // namespace Sandbox
