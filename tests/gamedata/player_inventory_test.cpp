/*
 * Checks how the player's inventory takes in server replies and what it reports afterwards. A
 * reply carries several lists, each with a mode that decides whether its values add to, overwrite
 * or replace what is held. The plain cases feed the inventory directly. The booted ones send
 * replies through the gateway, because there the kind of request matters too, such as the start or
 * the end of a game.
 */
#include "app/core/application_behaviour.h"
#include "backend/save/general_save.h"
#include "backend/save/save_data.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "gamedata/cars/car_and_player_stats.h"
#include "inventory_fixture.h"

namespace Testing {
namespace {
using testing::ElementsAre;
using enum ServerUpdates;
using enum CarData::CarState;

TEST_F(InventoryTest, CurrenciesAreSetAddedToOrReplacedByMode) {
    const auto held = [] {
        return std::pair(PlayerInventory::GetCurrencyOwned(Currencies::Hard),
                         PlayerInventory::GetCurrencyOwned(Zipwick));
    };
    // Key 1 is the hard currency. Deltas add up, 5 and 2 to 7, while the default mode overwrites
    // the one key it names, so 4 becomes 3.
    SetCurrency(1, 5, PartialDelta);
    SetCurrency(1, 2, PartialDelta);
    SetCurrency(Zipwick, 4);
    SetCurrency(Zipwick, 3);
    EXPECT_EQ(held(), std::pair(7, 3));
    // A full list drops whatever it does not name, which takes the hard currency to 0.
    SetCurrency(Zipwick, 9, Full);
    EXPECT_EQ(held(), std::pair(0, 9));
}

TEST_F(InventoryTest, OnlyCurrenciesTakeADelta) {
    std::string raised;
    PlayerInventory::OnCarsUpdated().Add(this, [&] { raised += "cars "; });
    PlayerInventory::OnInventoryChanged().Add(this, [&] { raised += "inventory "; });
    Reply([](ServerStateUpdate& update) { update.stats.Set("PlayerLevel", 2.9f); });
    Reply([](ServerStateUpdate& update) {
        update.stats.Set("PlayerLevel", 5);
        update.ownedCarsUpdate.cars = {Digital(Zipwick)};
        // None of these three lists accepts a delta: the level stays at 2.9, read as 2, instead of
        // becoming 5 or 7.9, and the car is not added.
        update.stats.update = update.ownedCarsUpdate.update = update.sessionCarsUpdate.update = PartialDelta;
    });
    EXPECT_EQ(PlayerInventory::GetStatInt(PlayerStats::PlayerLevel), 2);
    EXPECT_EQ(PlayerInventory::TotalCarCount(), 0);
    // The refused delta still raises the inventory event, but not the one for cars.
    EXPECT_EQ(raised, "cars inventory inventory ");
}

TEST_F(InventoryTest, CarsAreReplacedInPlaceUntilAFullListComes) {
    Give({Digital(Zipwick), Digital(Curlicue), Toy(Zipwick, "AA")});
    // Naming one car leaves the others alone, and the car keeps its place: it is still at index 0,
    // now at level 7.
    Give({Digital(Zipwick, 7)});
    ASSERT_EQ(PlayerInventory::DigitalCarCount(), 2);
    EXPECT_EQ(PlayerInventory::DigitalCarInstanceData()[0].Level, 7);
    // The reply sent no statistics for the toy, yet its instance has a full set of them.
    EXPECT_EQ(PlayerInventory::TryGetCarInstanceById("pAA")->Stats.size(), 55u);

    // The full list covers digital cars only. The toy of the same model stays, which is why
    // ownership is asked once for each kind.
    Reply([](ServerStateUpdate& update) { update.ownedCarsUpdate = {{Full}, {Digital(Curlicue)}}; });
    EXPECT_FALSE(PlayerInventory::DoesPlayerOwnCar(Zipwick, false, true));
    EXPECT_TRUE(PlayerInventory::DoesPlayerOwnCar(Zipwick, true, false));
}

TEST_F(InventoryTest, TheScannedListsModeGovernsTheReclaimedOne) {
    Reply([](ServerStateUpdate& update) { update.reclaimedCarApnsUpdate.values = {Zipwick}; });
    Reply([](ServerStateUpdate& update) {
        // Only the scanned list is marked as full here, yet the reclaimed list is replaced as
        // well: the model from the first reply is gone.
        update.scannedCarApnsUpdate.update = Full;
        // The unknown model 99 and the repeated one are dropped, which leaves a single card.
        update.reclaimedCarApnsUpdate.values = {Curlicue, 99, Curlicue};
    });
    EXPECT_THAT(Ids(PlayerInventory::GetReclaimedCarList()), ElementsAre("Physical::1101783079"));
}

TEST_F(InventoryTest, SettingsApplyOnlyWhenFullAndConvert) {
    SetSettings(
        {{Settings::RefuelSignUpBonus, "12"}, {Settings::FirmwareUpdatesEnabled, "TRUE"}, {Settings::Features, "1.5"}});
    // The partial reply is ignored as a whole, so the bonus stays at "12". A setting that was
    // never sent reads as 0.
    SetSettings({{Settings::RefuelSignUpBonus, "99"}}, Partial);
    EXPECT_EQ(PlayerInventory::GetSettingString(Settings::RefuelSignUpBonus), "12");
    EXPECT_TRUE(PlayerInventory::GetSettingBool(Settings::FirmwareUpdatesEnabled));
    EXPECT_EQ(PlayerInventory::GetSettingFloat(Settings::Features), 1.5f);
    EXPECT_EQ(PlayerInventory::GetSettingInt(Settings::MaxPlayerFreeRefuels), 0);
}

TEST_F(InventoryTest, CardsComeInOrderWithoutDoublesUnknownModelsOrFutureMixes) {
    // A copy, because the catalogue's own table is emptied on the next line and then refilled with
    // just four models.
    const auto all = Catalogue().Cars;
    Catalogue().Cars.clear();
    for (const int64_t apn : {Zipwick, Curlicue, Tailwhirl, Skyvault})
        Catalogue().Cars[apn] = all.at(apn);
    // Skyvault belongs to the second mix, so it gets no card while the first is active.
    SetSettings({{Settings::ActiveCarProductSeries, "1"}, {Settings::ActiveCarProductSeason, "1"}});
    Give({Digital(Curlicue), Digital(99), Toy(Zipwick, "AA"), Toy(Zipwick, "BB")});
    SetCurrency(Tailwhirl, 1);
    Reply([](ServerStateUpdate& update) { update.scannedCarApnsUpdate.values = {Zipwick, Tailwhirl}; });

    std::vector<std::pair<int64_t, CarData::CarState>> cards;
    for (const CarData& card : PlayerInventory::GetAllCarData())
        cards.emplace_back(card.APN(), card.State());
    // Both toys keep a card of their own, and the scan of their model adds no third. Zipwick also
    // has a digital card, since owning a toy does not unlock it. Tailwhirl was scanned without a
    // toy in the inventory and counts as seen.
    EXPECT_EQ(cards, (decltype(cards){{Curlicue, Owned},
                                      {Zipwick, Scanned},
                                      {Zipwick, Scanned},
                                      {Zipwick, NoBlueprints},
                                      {Tailwhirl, HaveBlueprints},
                                      {Tailwhirl, Seen},
                                      {Curlicue, Unseen}}));
}

TEST_F(InventoryTest, OnlyDigitalCarsAnnounceUnlocksAndTheLastRankUpWins) {
    std::vector cars{Digital(Zipwick), Digital(Curlicue), Toy(Tailwhirl, "AA")};
    for (ServerCar& car : cars)
        car.unlocked = car.ranked = car.prPlused = true;
    Give(cars);
    // All three cars carry every flag. The toy is left out of the unlocks and of the rank-up,
    // which keeps Curlicue as the last digital car, but it does take the place for the plus.
    const auto& pending = PlayerInventory::PendingNotifications();
    EXPECT_EQ(pending.UnlockedCars.size(), 2u);
    EXPECT_EQ(pending.RankedUpCar->APN(), Curlicue);
    EXPECT_EQ(pending.PRplusedCar->APN(), Tailwhirl);
}

TEST_F(BootedInventoryTest, TheEndOfAGameQueuesRefuelsAndMilestones) {
    std::vector cars{Digital(Zipwick), Toy(Zipwick, "AA")};
    for (ServerCar& car : cars) {
        car.refuelled = true;
        car.milestones.Set("RacesWonD", {});
    }
    auto& pending = PlayerInventory::PendingNotifications();
    // Assigned through the reference, so that only the replies below can fill the lists.
    pending = {};
    Give(cars, BackendEvents::CarLevelUp);
    EXPECT_FALSE(pending.NotificationsToShow());
    Give(cars, BackendEvents::CampaignEnd);
    // The end of a campaign race queues no refuels, although both cars are marked as refuelled.
    // The end of a mini game does.
    EXPECT_TRUE(pending.RefuelledCars.empty());
    Give(cars, BackendEvents::MiniGameEnd);

    const std::string digital = "Digital::1101783078::d1101783078", toy = "Physical::1101783078::pAA";
    EXPECT_THAT(Ids(pending.RefuelledCars), ElementsAre(toy, digital));
    // Three entries for two cars: what the first game queued is kept when the second adds its own.
    EXPECT_THAT(Ids(pending.MilestoneProgressedCars), ElementsAre(digital, toy, digital));
}

TEST_F(BootedInventoryTest, ACarIsUpdatedSinceTheLastGameOnlyOnceOneHasStarted) {
    ServerCar car = Digital(Zipwick);
    // Later than the time that every reply carries, and so later than the start of the game below.
    // Before any game has started, the answer is still no.
    car.updatedAt = Now + 1;
    EXPECT_FALSE(CarData(car).UpdatedSinceLastGame());
    Give({}, BackendEvents::LoopwayStart);
    EXPECT_TRUE(CarData(car).UpdatedSinceLastGame());
}

TEST_F(BootedInventoryTest, ShutdownForgetsThePlayerAndStopsListening) {
    Give({Digital(Zipwick)});
    // Fails the test if it is ever called. The last Give below does change the inventory, so
    // Shutdown has to drop this handler as well.
    PlayerInventory::OnInventoryChanged().Add(this, [] { ADD_FAILURE(); });
    PlayerInventory::Shutdown();
    Give({Digital(Curlicue)});
    EXPECT_EQ(PlayerInventory::TotalCarCount(), 0);

    PlayerInventory::InitPostBoot({});
    Give({Digital(Curlicue)});
    // Just the car from the last reply: the one given earlier was forgotten and the one sent after
    // Shutdown was not heard.
    EXPECT_EQ(PlayerInventory::TotalCarCount(), 1);
    EXPECT_TRUE(PlayerInventory::SaveInstanceData()->ServerSyncDone);
}

TEST_F(BootedInventoryTest, TheFirstPortalIsRememberedInTheSave) {
    StepUntil("the save is loaded", [] { return ApplicationBehaviour::Instance()->Inited(); });
    EXPECT_FALSE(ApplicationBehaviour::GeneralSave()->HasConnectedToPortal());
    // Runs the connect handlers directly with an empty event, so no portal has to be attached.
    QXKitBehaviour::HandlersOf(QXKitEvent::Type::connect)({});
    EXPECT_TRUE(ApplicationBehaviour::GeneralSave()->HasConnectedToPortal());
}

TEST_F(InventoryTest, PlayStatisticsAreKeptOnlyForScannedCars) {
    Give({Toy(Zipwick, "AA"), Digital(Curlicue)});
    CarAndPlayerStats stats;
    EXPECT_TRUE(stats.SetCarStat("AA", CarStats::TotalLapsP, 2));
    EXPECT_TRUE(stats.AddCarStat("AA", CarStats::TotalLapsP, 3));
    // An empty uid, such as a digital car has, is refused and leaves no entry. The accepted calls
    // name the toy by its uid, "AA", but are stored under its instance id, "pAA", where 2 and 3
    // add up to 5.
    EXPECT_FALSE(stats.AddCarStat("", CarStats::TotalLapsP, 1));
    EXPECT_EQ(stats.CarStats(), (CarAndPlayerStats::CarTable{{"pAA", {{CarStats::TotalLapsP, 5}}}}));
}

} // namespace
} // namespace Testing
