/*
 * Walks the whole experience in one journey and presses the phone's back key in each place it
 * reaches. A press either leads back inside the experience or sends it to the background, and the
 * phone's counter tells which. The counter is never reset, so each check depends on the presses
 * before it, and a step added or removed shifts the later totals.
 */
#include "pylex/modes/pylex_attract_animations.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/pylex_journey.h"
#include "sandbox/phone/phone.h"

namespace Testing {
namespace {
using namespace Pylex;
using Hub = PylexGarageGameMode::Hub;
using ModeType = PylexGame::GameModeType;

/// The phone's back key, pressed wherever the experience can be, as a child would press it.
class PylexBackKeyJourney : public PylexJourney {
protected:
    // The garage is asked about its hub only once the active mode is known to be the garage. A hub
    // still being moved to does not count, since a press during the move would test something
    // else.
    static bool InHub(Hub hub) {
        const PylexGarageGameMode* garage = Game().GarageGameMode();
        return Game().ActiveGameModeType() == ModeType::Garage && garage->IsActive() && garage->ActiveHub() == hub &&
               !garage->IsTransitioningBetweenHubs();
    }
    static int SentAway() { return Service<Sandbox::Phone>().timesMovedToBack; }
    // The extra frames let the press take effect before anything is checked.
    void Back() {
        PressBack();
        Step(5);
    }
    // A button can be visible before it takes a press, so this waits until it can be pressed.
    void EnterFromTheCollection(std::string_view button) {
        StepUntil("the controls", [&] { return CanPress(FindVisible(std::string(button) + "/press")); }, 20);
        Press(std::string(button) + "/press");
    }
};

TEST_F(PylexBackKeyJourney, BackLeavesEachPlaceForTheOneBeforeAndTheFirstOnesForTheBackground) {
    BootToFlow();
    WaitForPanel("SET_VOLUME");
    Step(20);
    Back();
    EXPECT_EQ(SentAway(), 1) << "the boot flow has no way back";
    EXPECT_EQ(Panel(), "SET_VOLUME");

    PlayFlow();
    StepUntil("the collection", [] { return InHub(Hub::Collection); }, 30);
    StepUntil("the controls", [&] { return CanPress(FindVisible("carWash/press")); }, 20);
    Back();
    EXPECT_EQ(SentAway(), 2) << "the collection is the experience's home";
    EXPECT_TRUE(InHub(Hub::Collection));

    // While the idle garage plays to itself, back first wakes it.
    PylexAttractAnimations& attract = *Game().GarageGameMode()->AttractAnimations();
    // Back must arrive while a timeline is playing; otherwise the collection would send the
    // experience away and the count would be 3.
    StepUntil("an attract timeline", [&] { return attract.IsPlaying(); }, 20);
    Back();
    EXPECT_FALSE(attract.IsPlaying());
    EXPECT_EQ(SentAway(), 2);

    // A hub's first slate belongs to the boot flow's panels, which have no way back; the hub itself goes back to the
    // collection.
    int away = 2;
    for (const auto& [button, hub] : {std::pair{"carWash", Hub::CarWash}, {"wheelChange", Hub::WheelChange}}) {
        SCOPED_TRACE(button);
        EnterFromTheCollection(button);
        WaitForPanel("FTUE_SLATE 1");
        Step(20);
        Back();
        // The slate sends the experience away once for each hub, taking the total to 3 and then 4.
        EXPECT_EQ(SentAway(), ++away);
        EXPECT_EQ(Panel(), "FTUE_SLATE 1");
        Press("ftueButton");
        StepUntil("the hub", [hub] { return InHub(hub); }, 20);
        StepUntil("the home button", [&] { return CanPress(FindVisible("home/press")); }, 20);
        Back();
        StepUntil("the collection", [] { return InHub(Hub::Collection); }, 20);
        // Going from the hub to the collection stays inside the experience, so the total does not
        // move.
        EXPECT_EQ(SentAway(), away);
    }

    EnterFromTheCollection("settings");
    StepUntil("the settings", [] { return ScreenOn(FlowLayer) == "PYLEX_SETTINGS"; }, 10);
    WaitFor("licenseButton");
    StepSeconds(1);
    Back();
    StepUntil("the settings closed", [] { return ScreenOn(FlowLayer) != "PYLEX_SETTINGS"; }, 10);
    EXPECT_EQ(SentAway(), away);

    for (const auto& [button, mode] : {std::pair{"race", ModeType::Race}, {"dinoBattle", ModeType::DinoBattle}}) {
        SCOPED_TRACE(button);
        StepUntil("the collection", [] { return InHub(Hub::Collection); }, 20);
        EnterFromTheCollection(button);
        // The mode becomes active before its transitions are over, so both the mode's and the
        // interface's must finish before back is pressed.
        StepUntil(
            "the mode under way",
            [mode] {
                return Game().ActiveGameModeType() == mode && !Game().GameModeTransitioning() &&
                       !Game().UiTransitioning();
            },
            20);
        StepUntil("the home button", [&] { return CanPress(FindVisible("home/press")); }, 20);
        StepSeconds(1);
        Back();
        StepUntil("the garage", [] { return Game().ActiveGameModeType() == ModeType::Garage; }, 20);
        // The garage returning is not enough: it must also have settled on the collection, from
        // which the next round starts.
        StepUntil("the collection", [] { return InHub(Hub::Collection); }, 20);
        EXPECT_EQ(SentAway(), away);
    }
}

} // namespace
} // namespace Testing
