/*
 * Plays the slingshot playground through the running game, with toy cars driven through a sandbox
 * portal, and reads the outcome from the screens, the message boxes and the playground's manager.
 * The fixture brings the game to the playground, and its variants change that path only through
 * flags that their constructors set before SetUp reads them. Drive launches a car and lets the
 * flight play out. The tests cover the round of tasks, cars that are refused, a portal that drops
 * and one that is linked late.
 */
#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "carview/factory/car_factory.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/physics/physics.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "minigames/marathon/challenges.h"
#include "minigames/playground/slingshot_manager.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/car_tag.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"

#include <ranges>

namespace Testing {
namespace {

using enum ScreenEnums;

/// The playground, opened by its context's identifier with the portal connected and two scanned cars.
class SlingshotPlaygroundTest : public JourneyTest {
protected:
    SlingshotPlaygroundTest() { config.starterToyCars = true; }

    // The portal is linked before the context is switched, so the playground opens without asking
    // for it. With linkPortal false the method ends at the switch, and the test itself must link
    // the portal and play through the slides.
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        if (extraToy) {
            // The car is given under the same portal identifier that a later drive of this tag
            // presents, so it counts as the player's own. The restart comes after the gift, so
            // that the game starts with the car already in the server's records.
            Service<Sandbox::GameServer>().GiveCar(*extraToy, Sandbox::CarTag::Of(*extraToy).PortalUid());
            Restart();
            StartAsReturningPlayer();
        }
        if (linkPortal)
            LinkPortal();
        // The first two models of the catalogue serve as the player's own toys. The tests rely on
        // these cars being accepted by the playground.
        for (const auto& [apn, car] : Catalogue().Cars | std::views::take(2))
            cars.push_back(Sandbox::CarTag::Of(apn));
        WaitForScreen(HOME);
        WaitUntilSettled();
        ApplicationBehaviour::NimbraMetaStateManager()->GetCurrentContext()->SwitchContext(
            MetaStateContextType::Slingshot);
        if (linkPortal)
            PlayThroughTheSlides();
    }

    void LinkPortal() {
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal", [] { return IsPortalConnected(); });
    }

    void PlayThroughTheSlides() {
        // The tutorial does not have to come up, so either screen ends the wait, and the slides
        // are paged through only when they are there.
        StepUntil("the playground", [this] { return IsOnScreen(HOWTOSLINGSHOT) || IsOnScreen(SLINGSHOT); }, 60);
        WaitUntilSettled();
        if (IsOnScreen(HOWTOSLINGSHOT)) {
            // The loop ends on the slide that has no arrows. The button that closes the tutorial
            // may come a little later than that slide, so it gets a wait of its own.
            while (FindVisible("scrollArrows")) {
                Press("scrollArrows");
                StepSeconds(1);
            }
            StepUntil("the way on", [this] { return FindVisible("dismiss") != nullptr; }, 20);
            Press("dismiss");
        }
        WaitForScreen(SLINGSHOT);
        WaitUntilSettled();
    }

    static Ref<SlingshotManager> Playground() { return FindComponent<SlingshotManager>(); }

    // Steps the game after the launch, so that the pass has been dealt with when the caller looks.
    // Tests that expect a message box call the portal themselves and wait for the box instead.
    void Drive(const Sandbox::CarTag& car, float metresPerSecond, double seconds = 2.5) {
        Service<Sandbox::Toys>().portal.DriveThrough(car, metresPerSecond);
        StepSeconds(seconds);
    }

    std::vector<Sandbox::CarTag> cars;
    bool linkPortal = true;
    /// A toy that the player holds beside the ones that came with the game.
    std::optional<int64_t> extraToy;
};

/// A player who passed over the content download, and holds a toy whose model comes only with it.
class SlingshotPlaygroundWithoutDownloadsTest : public SlingshotPlaygroundTest {
protected:
    static constexpr int64_t DownloadedCar = 1101783082;

    SlingshotPlaygroundWithoutDownloadsTest() {
        skipsContentDownload = true;
        extraToy = DownloadedCar;
    }
};

/// The playground opened, as its launch option can be at a first start, before any portal was linked.
class SlingshotPlaygroundWithoutPortalTest : public SlingshotPlaygroundTest {
protected:
    SlingshotPlaygroundWithoutPortalTest() { linkPortal = false; }
};

TEST_F(SlingshotPlaygroundTest, LaunchesPlayTheTasksRoundAndRoundAndBackLeaves) {
    const Ref<SlingshotManager> playground = Playground();
    ASSERT_TRUE(playground);
    EXPECT_TRUE(Physics::AutoSimulation()) << "the playground's cars fly by themselves";
    EXPECT_FALSE(FindVisible("timerPanel")) << "the playground keeps no clock";
    EXPECT_FALSE(FindVisible("pointsPanel")) << "nor a score";
    EXPECT_THAT(VisibleTexts(), testing::IsSupersetOf({"Topple 4 crates", "0/4"}));
    ASSERT_TRUE(playground->CurrentObjective().As<BoxKnockDownObjective>()) << "the crates come first";

    // Every launch flies and counts toward the task of the moment; three tasks, then the crates again.
    int launches = 0;
    // The counter goes up with each task done, and 3 brings the crates back. The limit of 40
    // launches turns a task that cannot be completed into a failure of the assertion after the
    // loop, instead of a test that never ends.
    while (playground->ObjectiveCounter() < 3 && launches < 40) {
        // The two cars take turns while the speed runs from 2.1 to 2.6 and starts over: with
        // launches at 7, the second car flies at 2.2 metres a second. The varied speeds keep one
        // unlucky trajectory from being repeated for the whole test.
        Drive(cars[launches % 2], 2.1f + 0.1f * static_cast<float>(launches % 6));
        if (++launches == 1)
            Shot("playground_launch");
    }
    ASSERT_EQ(playground->ObjectiveCounter(), 3) << "after " << launches << " launches";
    EXPECT_TRUE(playground->CurrentObjective().As<BoxKnockDownObjective>()) << "and round again";
    EXPECT_GT(playground->BestDistance, 10);
    EXPECT_GT(playground->BestSpeed, 100);
    const auto& player = playground->Stats().PlayerStats();
    // A stat without an entry reads as 0, so a task that was never counted shows up as 0 against 1
    // rather than as a null dereference.
    for (const auto stat : {PlayerStats::PlayerBoxesP, PlayerStats::PlayerHoopsP, PlayerStats::PlayerHighJumpsP})
        EXPECT_EQ(player.Find(stat) ? *player.Find(stat) : 0, 1) << EnumName(stat);
    Shot("playground_again");

    PressBack();
    PressBack();
    WaitForScreen(HOME, 60);
    // The setting belongs to the whole physics engine, not to the playground, so leaving has to
    // switch it off again.
    EXPECT_FALSE(Physics::AutoSimulation());
}

TEST_F(SlingshotPlaygroundTest, ACarThatIsNotThePlayersIsRefusedAndPlayGoesOn) {
    // A second copy of a car that the player has is not theirs.
    Service<Sandbox::Toys>().portal.DriveThrough(Sandbox::CarTag::Of(Catalogue().Cars.begin()->first, 2), 2.5f);
    EXPECT_THAT(WaitForMessageBox(), testing::HasSubstr(Localise(Strings("MESSAGEBOX_CarNotOwned"))));
    EXPECT_TRUE(Playground()->ActiveCars.empty()) << "not the player's car";
    AnswerMessageBox(MessageBoxButton::No);
    StepSeconds(1);
    EXPECT_TRUE(IsOnScreen(SLINGSHOT)) << "the player stays";
    Drive(cars[0], 2.4f);
    EXPECT_EQ(Playground()->ActiveCars.size(), 1u) << "and plays on";
}

TEST_F(SlingshotPlaygroundWithoutDownloadsTest, ACarWithoutItsModelIsToldAndTheStarterCarsPlayOn) {
    // The test means something only while the model is absent: were it there, no message about it
    // could be expected.
    ASSERT_FALSE(ApplicationBehaviour::CarFactory()->AreAllCarAssetsAvailable(DownloadedCar));
    Service<Sandbox::Toys>().portal.DriveThrough(Sandbox::CarTag::Of(DownloadedCar), 2.4f);
    EXPECT_THAT(AnswerMessageBox(), testing::HasSubstr(Localise(Strings("ERROR_Unavailable"))));
    StepSeconds(1);
    EXPECT_TRUE(IsOnScreen(SLINGSHOT)) << "the player stays";
    EXPECT_TRUE(Playground()->ActiveCars.empty());
    // The toys that come with the game have their models without the download.
    for (const Sandbox::CarTag& car : cars) {
        Drive(car, 2.4f);
        // Cars from earlier passes may still be in the list, so this one is looked up by its
        // identifier and not by the number of cars.
        EXPECT_TRUE(std::ranges::any_of(
            Playground()->ActiveCars, [&](const Ref<SlingshotCar>& flying) { return flying->UID == car.PortalUid(); }))
            << "and plays on with " << car.PortalUid();
    }
}

TEST_F(SlingshotPlaygroundTest, APortalThatDropsAsksForItAgainAndBackReturnsToThePhysicalPlayMenu) {
    Drive(cars[0], 2.4f);
    Service<Sandbox::Toys>().portal.DropLink(std::chrono::seconds(3));
    WaitForScreen(CONNECT_LOOPWAY, 30);
    WaitUntilSettled();
    Shot("playground_portal_lost");
    Press("PesterBackButton");
    WaitForScreen(PHYSICAL_PLAY_SELECTION, 60);
    EXPECT_FALSE(Physics::AutoSimulation());
}

TEST_F(SlingshotPlaygroundWithoutPortalTest, AsksForThePortalAndPlaysOnceItIsLinked) {
    WaitForScreen(CONNECT_LOOPWAY, 60);
    WaitUntilSettled();
    Shot("playground_asks_for_portal");
    // These are the steps that SetUp left out, in the same order: the link first, then the slides
    // that lead to the playground.
    LinkPortal();
    PlayThroughTheSlides();
    Drive(cars[0], 2.4f);
    EXPECT_EQ(Playground()->ActiveCars.size(), 1u) << "the linked portal launches";
}

} // namespace
} // namespace Testing
