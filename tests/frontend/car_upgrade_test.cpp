#include "app/core/keys.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "frontend/garage/car_upgrade_panel.h"
#include "frontend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"

namespace Testing {
namespace {

class CarUpgradeTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        StartAsReturningPlayer();
    }

    static Sandbox::GameServer& Server() { return Service<Sandbox::GameServer>(); }
    /// The first car of the given kind, digital unless said otherwise.
    static CarInstanceData Car(CarInstanceType kind = CarInstanceType::Digital) {
        // front() needs a match, so a test that asks for a physical car must give the player one
        // first. The result is a copy made at the call; to see a raised level, call again.
        return PlayerInventory::GetAllCarData({.IsInstance = true, .InstanceTypes = {kind}}).front().Instance();
    }

    /// The panel on its own, for the player's first car of the kind, refreshed as the hub refreshes it.
    Ref<CarUpgradePanel> ShowPanel(CarInstanceType kind = CarInstanceType::Digital) {
        DataManager::global().Set(Keys::UI_CAR_GARAGE_CARDATA, Car(kind).Id);
        StandInFor(ScreenEnums::CAR_INFO, "screens/CarPanelHost");
        OpenScreen(ScreenEnums::CAR_INFO);
        const Ref<CarUpgradePanel> panel = WaitFor("panel")->GetComponent<CarUpgradePanel>();
        panel->SetupCarInfo(Car(kind), true);
        // The handler stays registered after this method returns and can outlive the panel, hence
        // the test of the Ref. It looks the car up anew at each change, so the panel gets the new
        // level and not that of the first filling.
        PlayerInventory::OnInventoryChanged().Add(this, [panel, kind] {
            if (panel)
                panel->SetupCarInfo(Car(kind), false);
        });
        Step();
        return panel;
    }

    // Edits the player's first digital car on the server and starts the game again so that the
    // client loads the change. A panel shown earlier belongs to the run before, so call ShowPanel
    // afterwards.
    void EditCar(std::function<void(Sandbox::ServerCar&)> edit) {
        const std::string id = Car().Id;
        Server().EditPlayer([=](Sandbox::PlayerState& player) { edit(*player.FindCar(id)); });
        Restart();
        StartAsReturningPlayer();
    }
};

TEST_F(CarUpgradeTest, AnUpgradeSpendsSoftCurrencyOnTheServerAndTheGrownStatsFollow) {
    const Ref<CarUpgradePanel> panel = ShowPanel();
    const CarData car(Car());
    // Cost and coins are read before the press, since the upgrade changes both.
    const int cost = car.UpgradeCost();
    const int coins = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    ASSERT_GE(coins, cost);
    EXPECT_EQ(TextOf("cost"), std::to_string(cost));
    EXPECT_TRUE(FindVisible("glimmer"));
    const CarUpgradeStatsSliders::Stats next =
        CarUpgradeStatsSliders::GetCarSeriesStats(car.BaseSeries(), car.Archetype(), car.Level() + 1);
    const CarUpgradeStatsSliders::Stats now =
        CarUpgradeStatsSliders::GetCarSeriesStats(car.BaseSeries(), car.Archetype(), car.Level());
    // The gain is checked only where the next level adds speed: with 120 now and 125 next the
    // label reads "+5".
    if (next.speed > now.speed)
        EXPECT_EQ(TextOf("speed/gain"), "+" + std::to_string(next.speed - now.speed));
    Shot("upgrade_panel");

    const Ref<Button> upgrade = WaitFor("upgrade")->GetComponent<Button>();
    upgrade->OnClick();
    // No step lies between the two presses, so the second comes before an answer to the first can
    // be handled. One call on the server and a single cost taken off show that it had no effect.
    upgrade->OnClick();
    StepUntil("the upgrade", [&] { return Car().Level == car.Level() + 1 && !panel->IsCheckingUpgrade(); });
    EXPECT_EQ(Server().Calls(BackendEvents::CarLevelUp).size(), 1u) << "the second press came while the first was out";
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), coins - cost);
    EXPECT_EQ(TextOf("speed/value"), std::to_string(next.speed));
    EXPECT_EQ(TextOf("cost"), std::to_string(CarData(Car()).UpgradeCost()));
}

TEST_F(CarUpgradeTest, AScannedToyCostsWhatItsPanelShowsWhateverSeriesItsModelBelongsTo) {
    const Definitions& catalogue = Catalogue();
    const int cost = catalogue.CarSeries.at(CarSeries::S2).LevelCosts[1];
    // The model must belong to a series with another price at the same index. With equal prices
    // the test could not tell whether S2 or the model's own series set the cost.
    const auto model = std::ranges::find_if(catalogue.Cars, [&](const auto& entry) {
        return catalogue.CarSeries.at(entry.second.Series).LevelCosts[1] != cost;
    });
    ASSERT_NE(model, catalogue.Cars.end());
    Server().GiveCar(model->first, "04C0FFEE00AA11");
    Restart();
    StartAsReturningPlayer();
    ShowPanel(CarInstanceType::Physical);
    const int coins = PlayerInventory::GetCurrencyOwned(Currencies::Soft);
    ASSERT_EQ(TextOf("cost"), std::to_string(cost));
    ASSERT_GE(coins, cost);

    Press("upgrade");
    StepUntil("the upgrade", [] { return Car(CarInstanceType::Physical).Level == 2; });
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Soft), coins - cost);
}

TEST_F(CarUpgradeTest, WithoutEnoughCoinsThePlayerIsOfferedTheShopAndNothingIsSent) {
    Server().EditPlayer([](Sandbox::PlayerState& player) { player.currencies[RewardKey(Currencies::Soft)] = 0; });
    Restart();
    StartAsReturningPlayer();
    ShowPanel();
    EXPECT_FALSE(FindVisible("glimmer"));
    Press("upgrade");
    AnswerMessageBox(MessageBoxButton::Cancel);
    EXPECT_TRUE(Server().Calls(BackendEvents::CarLevelUp).empty());
    // Exactly one report is expected here; the second press comes after this check and is not
    // counted.
    EXPECT_THAT(Reported("lowfunds", "reason"), testing::ElementsAre("GarageCarUpgrade"));
    Step();
    // Pressing again must bring the box back: turning the offer down may not leave the button
    // dead.
    Press("upgrade");
    AnswerMessageBox(MessageBoxButton::Cancel);
}

TEST_F(CarUpgradeTest, TheRankCapLocksTheUpgradeAndTheLastLevelShowsItIsTheTop) {
    // Only the level changes. The rank stays as it was, so the lock comes from the rank and not
    // from the top level.
    EditCar([](Sandbox::ServerCar& car) { car.level = 10; });
    ShowPanel();
    EXPECT_FALSE(FindVisible("upgrade"));
    EXPECT_TRUE(FindVisible("locked"));
    EXPECT_FALSE(FindVisible("maxLevel"));

    // With level and rank both at their maximum there is nothing left to unlock, so the top mark
    // shows in place of the lock.
    EditCar([](Sandbox::ServerCar& car) {
        car.level = CarSeriesDefinition::MaxLevel;
        car.rank = CarSeriesDefinition::MaxRank;
    });
    ShowPanel();
    EXPECT_TRUE(FindVisible("maxLevel"));
    EXPECT_FALSE(FindVisible("locked"));
    EXPECT_FALSE(FindVisible("glimmer"));
    StepSeconds(1);
    EXPECT_EQ(TextOf("speed/gain"), "");
    Shot("upgrade_panel_max");
}

TEST_F(CarUpgradeTest, AnUpgradeOfALevelThatChangedElsewhereSaysNothingAndLeavesThePanelUsable) {
    const Ref<CarUpgradePanel> panel = ShowPanel();
    const std::string id = Car().Id;
    const int level = Car().Level;
    // The server's level rises without a restart, so the client presses with an old one. With 4
    // here and 5 there, both must end at 5; a 6 would mean that the upgrade went through.
    Server().EditPlayer([=](Sandbox::PlayerState& player) { ++player.FindCar(id)->level; });
    Press("upgrade");
    StepUntil("the refusal", [&] { return !panel->IsCheckingUpgrade(); });
    Step();
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "no box is open";
    EXPECT_EQ(Car().Level, level + 1) << "the refusal brings the server's level along";
    EXPECT_EQ(Server().Player().FindCar(id)->level, level + 1) << "nothing was bought";
    EXPECT_TRUE(CanPress(WaitFor("upgrade")));
}

TEST_F(CarUpgradeTest, AnUpgradeRefusedForAnotherReasonShowsWhyAndLeavesThePanelUsable) {
    const Ref<CarUpgradePanel> panel = ShowPanel();
    // The client's level is current this time, so the refusal is not the quiet case of the test
    // above and a box with a text must appear.
    Server().Disrupt(BackendEvents::CarLevelUp, Sandbox::WebStandIn::Fault::Refuse);
    Press("upgrade");
    EXPECT_FALSE(AnswerMessageBox().empty());
    Step();
    EXPECT_FALSE(panel->IsCheckingUpgrade());
    EXPECT_TRUE(CanPress(WaitFor("upgrade")));
}

} // namespace
} // namespace Testing
