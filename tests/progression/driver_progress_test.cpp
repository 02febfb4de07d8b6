#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/tooltips/tooltip.h"
#include "app/ui/ui_definition.h"
#include "engine/ui/controls.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/cardetail/metadata_milestone_card.h"
#include "progression/driverlevel/driver_level_progress_controller.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/game_server/player_state.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using enum ScreenEnums;

using ProgressHomeView = UIScreenViewBehaviour;
class ProgressHomeController : public NimbraUIScreenController<UIScreenViewBehaviour> {};
REGISTER_SCREEN(ProgressHomeView, ProgressHomeController);

/// A new driver whose starting car has reached milestones in the last race.
class DriverProgressTest : public JourneyTest {
protected:
    void Start(int driverLevel, std::map<std::string, int> reached) {
        Service<Sandbox::GameServer>().EditPlayer([=](Sandbox::PlayerState& player) {
            player.stats[PlayerStats::PlayerLevel] = static_cast<float>(driverLevel);
            for (auto& [id, level] : reached) {
                for (size_t i = 0; i < player.ownedCars.front().milestones.keys.size(); ++i) {
                    if (player.ownedCars.front().milestones.keys[i] == id)
                        player.ownedCars.front().milestones.values[i].level = level;
                }
            }
        });
        StartAsReturningPlayer();
        // A new driver has not yet been shown how to claim.
        ApplicationBehaviour::FTUEManager()->SetTooltipSeen(
            static_cast<int>(tooltip::ToolTipId::ToolTip_Progressscreen_Milestone), driverLevel > 0);
        std::vector<UIScreenDefinition>& table = Screens().GetUIDefinition()->ScreenDefinitions;
        table.insert(table.begin(), {HOME, "driverlevel/Home", {}, {}});
        auto& pending = PlayerInventory::PendingNotifications();
        pending = {};
        for (const CarData& car : PlayerInventory::GetAllCarData())
            if (car.IsInstance())
                pending.MilestoneProgressedCars.push_back(car);
        const ScreenSequence sequence =
            NimbraSequentialsHelper::CreateRewardsSequence(MetaStateContextType::Gameplay, App().CarFactory());
        sequence->sequenceEndScreen = HOME;
        WaitUntilSettled();
        const ScreenEnums first = sequence->Pop();
        Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::SetScreen,
                                                         first, sequence);
        WaitForScreen(DRIVER_PROGRESS);
    }

    std::vector<Ref<MetaDataMilestoneCard>> Cards() {
        return WaitFor("DriverProgressScreen/cars")->GetComponentsInChildren<MetaDataMilestoneCard>();
    }
};

TEST_F(DriverProgressTest, ANewDriverIsTaughtTheFirstClaimWhichMakesADriverOfLevelOne) {
    Start(0, {{"TotalRacesD", 1}, {"RacesWonD", 1}});
    StepSeconds(1.5);
    EXPECT_FALSE(FindVisible("DriverProgressScreen/next")) << "no way on before the first claim";
    EXPECT_FALSE(FindVisible("DriverProgressScreen/badgeContainer"));
    ASSERT_EQ(Cards().size(), 3u);
    const std::vector<Ref<MetaDataMilestoneCard>> cards = Cards();
    EXPECT_FALSE(cards[0]->Data().Claimed());
    EXPECT_TRUE(cards[0]->GetClaimButton()->Interactable());
    EXPECT_FALSE(cards[1]->GetClaimButton()->Interactable()) << "only the taught claim is open";
    EXPECT_TRUE(FindVisible("ToolTip_Progressscreen_Milestone"));
    Shot("driver_progress_first_claim");

    const std::string claimed = cards[0]->Data().ID();
    Press(cards[0]->GetClaimButton()->GetObject());
    Click(cards[0]->GetClaimButton()->GetRect().ScreenPosition());
    StepUntil("the driver level", [] { return PlayerInventory::GetStatInt(PlayerStats::PlayerLevel) == 1; });
    EXPECT_EQ(Service<Sandbox::GameServer>().Calls(BackendEvents::CarClaim).size(), 1u);
    WaitFor("DriverProgressScreen/next", 10);
    EXPECT_TRUE(FindVisible("DriverProgressScreen/badgeContainer"));
    EXPECT_TRUE(Cards()[1]->GetClaimButton()->Interactable()) << "a driver of level 1 claims freely";
    StepSeconds(1);
    Shot("driver_progress_after_claim");

    Press("DriverProgressScreen/next");
    WaitForScreen(HOME);
    EXPECT_TRUE(PlayerInventory::PendingNotifications().MilestoneProgressedCars.empty());
}

TEST_F(DriverProgressTest, AClaimedMilestoneMakesWayForTheNextOneThatIsWaiting) {
    Start(3, {{"TotalRacesD", 1}, {"RacesWonD", 1}, {"DistanceDrivenD", 1}, {"BoostsUsedD", 1}});
    StepSeconds(1.5);
    const std::vector<Ref<MetaDataMilestoneCard>> before = Cards();
    ASSERT_EQ(before.size(), 3u);
    std::set<std::string> shown;
    for (const auto& card : before)
        shown.insert(card->Data().ID());
    const std::string claimed = before[0]->Data().ID();
    Press(before[0]->GetClaimButton()->GetObject());
    StepUntil("the card to make way", [&] {
        const auto now = Cards();
        return std::ranges::none_of(now, [&](const auto& card) { return card->Data().ID() == claimed; });
    });
    std::vector<std::string> after;
    for (const auto& card : Cards())
        after.push_back(card->Data().ID());
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(std::ranges::count_if(after, [&](const std::string& id) { return !shown.contains(id); }), 1)
        << "the fourth milestone that waits to be claimed comes in";
}

} // namespace
} // namespace Testing
