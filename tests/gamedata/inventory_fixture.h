#pragma once

#include "backend/backend_manager.h"
#include "backend/server/state_update.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "support/game_fixture.h"

namespace Testing {
using namespace Nimbra;

/// Feeds the inventory replies that the test makes up.
template <class Base>
class WithServerReplies : public Base {
protected:
    // Models of the first mix, in the series D, D and C, and one of the second mix.
    static constexpr int64_t Zipwick = 1101783078;
    static constexpr int64_t Curlicue = 1101783079;
    static constexpr int64_t Tailwhirl = 1101783082;
    static constexpr int64_t Skyvault = 1101783090;

    static ServerCar Digital(int64_t apn, int level = 1, int rank = 1) {
        return {.id = Format("d{0}", apn), .apn = apn, .level = level, .rank = rank};
    }
    static ServerCar Toy(int64_t apn, std::string uid) {
        return {.id = "p" + uid, .uid = uid, .apn = apn, .level = 1, .rank = 5};
    }

    /// Announces the update that `fill` makes, as the reply to a request of this kind when there is a gateway.
    void Reply(const std::function<void(ServerStateUpdate&)>& fill, BackendEvents kind = BackendEvents::SyncOffers) {
        const auto update = std::make_shared<ServerStateUpdate>(ServerStateUpdate{.timeUpdate = Now});
        fill(*update);
        const Ref<BackendManager> backend = BackendManager::Instance();
        if (!backend)
            return PlayerInventory::SyncInventory(*update);
        BackendResult result;
        result.ServerStateUpdate = update;
        backend->OnStateUpdate(*update);
        backend->OnRequestSuccess(kind, result);
    }

    void Give(const std::vector<ServerCar>& cars, BackendEvents kind = BackendEvents::SyncOffers) {
        const auto fill = [&](ServerStateUpdate& update) {
            for (const ServerCar& car : cars)
                (car.uid.empty() ? update.ownedCarsUpdate : update.sessionCarsUpdate).cars.push_back(car);
        };
        Reply(fill, kind);
    }

    void SetCurrency(int64_t key, int amount, ServerUpdates mode = ServerUpdates::Partial) {
        Reply([&](ServerStateUpdate& update) {
            update.currenciesUpdate.update = mode;
            update.currenciesUpdate.Set(RewardKeyText(key), amount);
        });
    }

    void SetSettings(const OrderedMap<Settings, std::string>& settings, ServerUpdates mode = ServerUpdates::Full) {
        Reply([&](ServerStateUpdate& update) {
            update.settingsUpdate.update = mode;
            for (const auto& [key, text] : settings)
                update.settingsUpdate.Set(EnumName(key), text);
        });
    }

    void Win(const std::vector<std::string>& raceIds) {
        Reply([&](ServerStateUpdate& update) { update.campaignUpdate.values = raceIds; });
    }

    static std::vector<std::string> Ids(const auto& records) {
        std::vector<std::string> ids;
        for (const auto& record : records)
            ids.push_back(record.ID());
        return ids;
    }

    /// The server's time throughout, in Unix milliseconds.
    static constexpr int64_t Now = 1'900'000'000'000;
};

/// An empty inventory on the built-in catalogue.
using InventoryTest = WithServerReplies<EngineTest>;

/// The inventory of a new player, booted just far enough for it to listen to the gateway.
class BootedInventoryTest : public WithServerReplies<GameTest> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        StepUntil("the gateway is ready",
                  [] { return BackendManager::Instance() && BackendManager::Instance()->IsReady(); });
    }
};

} // namespace Testing
