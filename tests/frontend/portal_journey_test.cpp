/*
 * Plays whole journeys with a simulated portal: linking it from the top bar, watching its battery,
 * scanning cars and following the reveal back to where the player was. The fixtures build on one
 * another, and their constructors choose the kind of player before the game starts: one with
 * starter toys, then one who has also passed over the content download. Scans are counted from the
 * game server's record of calls, toys from the player's inventory and the battery from the pips on
 * screen.
 */
#include "app/core/application_behaviour.h"
#include "carview/factory/car_factory.h"
#include "engine/ui/controls.h"
#include "frontend/cards/car_card.h"
#include "frontend/physical/portal_status.h"
#include "frontend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toys.h"

namespace Testing {
namespace {
using enum ScreenEnums;

class PortalJourney : public FrontendTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
    // The number of scans told to the server so far. A test that scans in several rounds compares
    // it with a count taken just before the car is put down.
    static size_t Scans() { return Service<Sandbox::GameServer>().Calls(BackendEvents::CarScan).size(); }
    // Runs from 0 to 4 in the cases tested: 5% shows none, 30% shows two and 85% shows four.
    size_t PipsShown() const { return FindAllVisible("batteryPip").size(); }

    /// Links the portal with the top bar's button, as a player does.
    void ConnectPortal() {
        Press("portal");
        // The dialog is seen first and then waited out; it closes by itself when the link is up.
        WaitFor("PortalConnectDialog");
        WaitUntilGone("PortalConnectDialog");
        // Four pips are what the portal's starting charge shows, so a test that lowers the battery
        // must do so after this call.
        StepUntil("the first report", [&] { return PipsShown() == 4; }, 5);
    }

    /// The player takes in the new car, and works the toy bench a while, before pressing Next once: the press goes
    /// on, also when the showroom's idle tour has begun.
    void PassCeremonyAfterIdling() {
        WaitForScreen(CAR_CEREMONY_SCREEN, 60);
        WaitFor("next", 60);
        StepSeconds(12);
        Shot("ceremony_after_idling");
        // The short limit is part of the check: after the idle time Next must still be there to
        // press at once, not come back later.
        Press("next", 0.1);
        StepUntil(
            "the way on",
            [&] {
                // The screens of the reveal can follow one another, so the player has gone on only
                // when none of the three shows.
                return !IsOnScreen(CAR_CEREMONY_SCREEN) && !IsOnScreen(CAR_REWARD_SCREEN) && !IsOnScreen(CAR_SCANNED);
            },
            30);
    }
};

/// A new player of the game as it ships, who has the first copies of three models as toys.
class NewPlayerPortalJourney : public PortalJourney {
protected:
    // Set in the constructor, which runs before SetUp, so that the setting is there before the
    // game starts.
    NewPlayerPortalJourney() { config.starterToyCars = true; }
};

TEST_F(PortalJourney, ConnectThePortalSeeItsBatteryScanACarAndFindItInTheCollection) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    EXPECT_TRUE(FindVisible("portal/link_off") || FindVisible("noConnection"));

    Press("portal");
    WaitFor("PortalConnectDialog");
    Shot("portal_connecting");
    WaitUntilGone("PortalConnectDialog");
    // Empty until the portal reports, then 85%.
    StepUntil("the first report", [&] { return PipsShown() == 4; }, 5);

    Toys().portal.SetBattery(0.3f, false);
    // At 0.3 two of the four pips remain. They change with the portal's next report, not with the
    // level itself, hence the wait.
    StepUntil("the battery's report", [&] { return PipsShown() == 2; });
    Press("portal");
    WaitFor("PortalConnectedPopup");
    Shot("portal_connected");
    Press("DismissPopupButton");
    WaitUntilGone("PortalConnectedPopup");

    const int64_t apn = Catalogue().Cars.begin()->first;
    Toys().portal.PutCarOn(Sandbox::CarTag::Of(apn));
    WaitForScreen(CAR_SCANNED);
    WaitForScreen(CAR_CEREMONY_SCREEN);
    WaitFor("next");
    // The player takes in the new car's card before going on.
    StepSeconds(4);
    const Ref<SceneObject> next = FindVisible("next");
    EXPECT_TRUE(next && CanPress(next)) << "the ceremony's way on faded out with the idle tour";
    Press("next");
    WaitForScreen(HOME);

    Press("GarageButton");
    WaitForScreen(GARAGE_CAR_SELECT);
    // Only the part before the slash is compared, so "Toy cars 1/20" would pass whatever number
    // follows.
    EXPECT_EQ(TextOf("toyCount").substr(0, TextOf("toyCount").find('/')), "Toy cars 1");
    bool found = false;
    for (const Ref<SceneObject>& card : FindAllVisible("carCard")) {
        const CarData car = card->GetComponent<CarRepresentationViewBehaviour>()->Data();
        // IsInstance is asked first, so the copy is read only for cards that stand for one. The
        // type tells the scanned toy from a digital copy of the same model.
        found |= car.IsInstance() && car.APN() == apn && car.Instance().Type == CarInstanceType::Physical;
    }
    EXPECT_TRUE(found);
}

TEST_F(PortalJourney, ACarLeftOnThePortalIsScannedOnceAndItsCeremonyLetsThePlayerGoOn) {
    const struct {
        ScreenEnums entry;
        // The buttons that lead from home to the entry screen, in order; empty for home itself.
        std::vector<const char*> way;
    } entries[] = {{HOME, {}}, {PORTAL_ARCADE_GAME_MODES, {"PhysicalPlayButton", "PlayArcadeButton"}}};
    for (const auto& row : entries) {
        SCOPED_TRACE(EnumName(row.entry));
        StartAsReturningPlayer();
        WaitForScreen(HOME);
        ConnectPortal();
        for (const char* button : row.way)
            Press(button);
        WaitForScreen(row.entry);
        WaitUntilSettled();

        // A car that the player has never had, which stays on the portal as a real toy would.
        int64_t apn = 0;
        // The loop runs on after a match, so the last model that fits is the one used. The
        // catalogue's first model is passed over whether owned or not.
        for (const auto& [model, car] : Catalogue().Cars) {
            if (!PlayerInventory::DoesPlayerOwnCar(model, true, true) && model != Catalogue().Cars.begin()->first)
                apn = model;
        }
        // Still 0 if no model fitted, and then there is nothing to put on the portal.
        ASSERT_NE(apn, 0);
        const size_t before = Scans();
        Toys().portal.PutCarOn(Sandbox::CarTag::Of(apn));
        PassCeremonyAfterIdling();
        WaitForScreen(row.entry);
        WaitUntilSettled();
        // Time in which a car that still rests on the portal could be scanned a second time; the
        // count must stay at one more than before.
        StepSeconds(3);
        EXPECT_TRUE(IsOnScreen(row.entry));
        EXPECT_EQ(Scans(), before + 1) << "the car that rests on the portal is scanned once";

        // Lifting the car for half a second ends its stay. The same car then counts as put down
        // anew, which makes the second scan.
        Toys().portal.TakeCarOff();
        StepSeconds(0.5);
        Toys().portal.PutCarOn(Sandbox::CarTag::Of(apn));
        WaitForScreen(CAR_SCANNED);
        StepUntil("the second scan", [&] { return Scans() == before + 2; });
        Restart();
    }
}

TEST_F(PortalJourney, TheBatteryShowsInPipsAndAnEmptyMark) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("portal");
    WaitUntilGone("PortalConnectDialog");
    // The levels lie close to the steps: 0.05 shows the empty mark and no pip, 0.06 the first pip,
    // 0.26 the second, and a full battery four.
    const struct {
        float level;
        size_t pips;
        bool empty;
    } cases[] = {{0.05f, 0, true}, {0.06f, 1, false}, {0.26f, 2, false}, {1.0f, 4, false}};
    for (const auto& each : cases) {
        Toys().portal.SetBattery(each.level, false);
        // The pips follow the portal's reports, so the new level needs time to arrive.
        StepSeconds(3);
        EXPECT_EQ(PipsShown(), each.pips) << each.level;
        EXPECT_EQ(FindVisible("emptyBattery") != nullptr, each.empty) << each.level;
    }
}

TEST_F(PortalJourney, CancellingTheSearchClosesTheDialogAndALostPortalShowsAsDisconnected) {
    // A portal without power cannot be found, so the dialog stays up until the player cancels it.
    Toys().portal.SetPowered(false);
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("portal");
    WaitFor("PortalConnectDialog");
    StepSeconds(3);
    Press("CancelButton");
    WaitUntilGone("PortalConnectDialog");

    // The cancelled search must not stand in the way of a new one, which now finds the portal.
    Toys().portal.SetPowered(true);
    Press("portal");
    WaitUntilGone("PortalConnectDialog");
    StepUntil("the first report", [&] { return PipsShown() == 4; }, 5);
    Toys().portal.SetPowered(false);
    // Once the link is lost the pips go out; the last level reported does not stay on show.
    StepUntil("the lost link", [&] { return PipsShown() == 0; }, 10);
}

TEST_F(NewPlayerPortalJourney, TheFirstCarPutOnThePortalOnTheWayToTheTrackIsRevealedAndThePlayerGoesOn) {
    StartAsNewPlayer();
    WaitForScreen(AGEGATE);
    WaitFor("ages")->GetComponent<Dropdown>()->SetValue(8);
    Press("accept");
    WaitForScreen(PROLOGUE_SELECT);
    Press("physical");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    WaitUntilSettled();
    ConnectPortal();

    // The first copy of the first model, which came with the game, stays on the portal.
    const int64_t apn = Catalogue().Cars.begin()->first;
    // Counted before the scan. The toy is already in the inventory, so scanning it must leave the
    // number as it was.
    const size_t toys = PlayerInventory::PhysicalCarCount();
    Toys().portal.PutCarOn(Sandbox::CarTag::Of(apn));
    // The cars that the road ahead needs are fetched first.
    Press("download", 60);
    PassCeremonyAfterIdling();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    WaitUntilSettled();
    StepSeconds(3);
    EXPECT_TRUE(IsOnScreen(PHYSICAL_PLAY_SELECTION));
    // The car lay on the portal through the ceremony, the idling and three seconds more, and still
    // made a single scan.
    EXPECT_EQ(Scans(), 1u);
    EXPECT_EQ(PlayerInventory::PhysicalCarCount(), toys) << "the toy that came with the game counts twice";
}

/// A new player who passed over the content download, so that a scan offers it first.
class NewPlayerWithoutDownloadsJourney : public NewPlayerPortalJourney {
protected:
    NewPlayerWithoutDownloadsJourney() { skipsContentDownload = true; }
};

// The game server gives the toys, the cars tool ships the models: each toy plays before the download, and no model
// ships that no new player's toy or first race needs.
TEST_F(NewPlayerWithoutDownloadsJourney, TheModelsThatShipWithTheGameAreThoseOfTheToysThatComeWithItAndTheFirstRival) {
    StartAsNewPlayer();
    WaitForScreen(AGEGATE);
    std::set<int64_t> toys;
    // Copies are reduced to their models, so two copies of one model would count once.
    for (const CarInstanceData& car : PlayerInventory::PhysicalCarInstanceData())
        toys.insert(car.APN);
    // Without a toy the loop below could only show that nothing but the rival's model ships.
    ASSERT_FALSE(toys.empty());
    // The one model that may ship without being a toy of the new player.
    constexpr int64_t PrologueRival = 1101782972;
    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    for (const auto& [apn, car] : Catalogue().Cars) {
        SCOPED_TRACE(apn);
        // The comparison works both ways: a toy whose model is missing fails, and so does a model
        // that ships without need.
        EXPECT_EQ(factory->AreAllCarAssetsAvailable(apn), toys.contains(apn) || apn == PrologueRival)
            << (toys.contains(apn) ? "a toy of a new player" : "no toy of a new player");
    }
}

TEST_F(NewPlayerWithoutDownloadsJourney, AScanInTheTrackModesCarChoiceCallsNewOnlyACarThePlayerDidNotHold) {
    StartAsNewPlayer();
    WaitForScreen(AGEGATE);
    WaitFor("ages")->GetComponent<Dropdown>()->SetValue(8);
    Press("accept");
    WaitForScreen(PROLOGUE_SELECT);
    Press("physical");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    WaitUntilSettled();
    ConnectPortal();
    ASSERT_EQ(PlayerInventory::PhysicalCarCount(), 3u) << "the toys that came with the game";
    Press("PlayAgileModeButton");
    for (const ScreenEnums step : {FTUE_HOWTOBOOSTCAR, FTUE_LEGAL}) {
        WaitForScreen(step);
        Press("dismiss");
        // Each of the two introductions takes two presses, and the pause lets the first take
        // effect before the second.
        StepSeconds(1);
        Press("dismiss");
    }
    WaitForScreen(PHYSICAL_CAR_SELECT);
    WaitUntilSettled();

    const int64_t apn = Catalogue().Cars.begin()->first;
    const struct {
        const char* toy;
        // Both tags are of the same model; the extra argument makes the first one another copy
        // than the toy the player already holds.
        Sandbox::CarTag tag;
        const char* title;
        const char* subtitle;
        // Three toys and the new copy make 4. The second scan is of a toy already held, so the
        // number stays at 4.
        size_t toysAfter;
        bool offersDownload;
    } cases[] = {
        // The first scan fetches the content that cars need before it is told to the game server.
        {"a copy the player does not hold", Sandbox::CarTag::Of(apn, 1), "New car!",
         "It's parked in your garage and ready to race.", 4, true},
        {"the copy that came with the game", Sandbox::CarTag::Of(apn), "Car scanned!",
         "It's already in your garage and ready to race.", 4, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.toy);
        Toys().portal.PutCarOn(each.tag);
        // Applies to the first row alone: once the content is there, the next scan goes straight
        // to the ceremony. The rows therefore cannot change places.
        if (each.offersDownload) {
            WaitForScreen(CMS_POSTBOOT_SCREEN);
            Press("download");
        }
        WaitForScreen(CAR_CEREMONY_SCREEN, 60);
        WaitFor("next", 60);
        EXPECT_THAT(VisibleTexts(), testing::Contains(each.title));
        EXPECT_THAT(VisibleTexts(), testing::Contains(each.subtitle));
        EXPECT_EQ(PlayerInventory::PhysicalCarCount(), each.toysAfter);
        // The title is compared as a std::string, because two plain character pointers would be
        // compared by address.
        Shot(std::string("car_choice_ceremony_") + (each.title == std::string("New car!") ? "new" : "held"));
        Press("next");
        WaitForScreen(PHYSICAL_CAR_SELECT);
        WaitUntilSettled();
        // Clears the portal before the next row puts its own car there.
        Toys().portal.TakeCarOff();
    }
}

} // namespace
} // namespace Testing
