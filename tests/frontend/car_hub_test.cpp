#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using Fault = Sandbox::WebStandIn::Fault;

/// The hub of the starter car on the way to the first race.
class CarHubTest : public JourneyTest {
protected:
    void OpenHub() {
        WaitForScreen(HOME);
        DataManager& blackboard = DataManager::global();
        blackboard.Set(Keys::SELECTED_EVENT, "D_C1_E1");
        blackboard.Set(Keys::SELECTED_RACE, "D_C1_E1_R1");
        blackboard.Set(Keys::UI_RACE_GARAGE, true);
        blackboard.Set(Keys::UI_CAR_GARAGE_CARDATA, PlayerInventory::DigitalCarInstanceData().at(0).Id);
        OpenScreen(GARAGE_HUB);
    }
    static size_t Starts() { return Service<Sandbox::GameServer>().Calls(BackendEvents::CampaignStart).size(); }
};

TEST_F(CarHubTest, AnEmptyTankOpensTheRefuelPanelAndAFreeRefuelFillsIt) {
    const int64_t inTwoHours = ToUnixMilliseconds(clock->UtcNow() + std::chrono::hours(2));
    Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) {
        player.ownedCars.at(0).fuel = 0;
        player.ownedCars.at(0).refuelEndTime = inTwoHours;
    });
    StartAsReturningPlayer();
    OpenHub();
    EXPECT_TRUE(FindVisible("refuel"));
    Press("hubPlay");
    WaitFor("freeRefuel");
    StepSeconds(1.5);
    Shot("refuel_popup");
    EXPECT_EQ(Starts(), 0u) << "an empty tank starts no race";
    EXPECT_EQ(TextOf("freeLeft"), "(3)");

    Press("freeRefuel");
    WaitUntilGone("freeRefuel");
    EXPECT_TRUE(CarData(PlayerInventory::DigitalCarInstanceData().at(0)).HasFuel());
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Refuel), 2);
    EXPECT_FALSE(FindVisible("refuel"));
}

TEST_F(CarHubTest, ARefuelOfACarFilledElsewhereSaysNothingAndThePanelCloses) {
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        player.ownedCars.at(0).fuel = 0;
        player.ownedCars.at(0).refuelEndTime = std::numeric_limits<int64_t>::max() / 2;
    });
    StartAsReturningPlayer();
    OpenHub();
    Press("hubPlay");
    WaitFor("freeRefuel");
    // Meanwhile the tank has been filled on another device.
    Service<Sandbox::GameServer>().EditPlayer([](Sandbox::PlayerState& player) {
        player.ownedCars.at(0).fuel = 5;
        player.ownedCars.at(0).refuelEndTime = 0;
    });
    Press("freeRefuel");
    WaitUntilGone("freeRefuel");
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "no box is open";
    EXPECT_TRUE(CarData(PlayerInventory::DigitalCarInstanceData().at(0)).HasFuel());
    EXPECT_EQ(PlayerInventory::GetCurrencyOwned(Currencies::Refuel), 3) << "no token was spent";
    EXPECT_FALSE(FindVisible("refuel"));
}

TEST_F(CarHubTest, AFailedStartShowsItsErrorAndGivesPlayAndBackAgain) {
    StartAsReturningPlayer();
    OpenHub();
    Service<Sandbox::GameServer>().Disrupt(BackendEvents::CampaignStart, Fault::Fail);
    Press("hubPlay");
    EXPECT_FALSE(AnswerMessageBox().empty());
    WaitFor("hubPlay");
    EXPECT_TRUE(IsOnScreen(GARAGE_HUB));
    PressBack();
    WaitForScreen(HOME);
}

} // namespace
} // namespace Testing
