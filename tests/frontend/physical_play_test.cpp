/*
 * Checks the hub of the physical play modes: how its tiles stand, where its buttons lead, and what
 * a linked portal sets off while the hub shows. OpenHub brings a returning player there; the wide
 * window and the booster's firmware are set before it, and the portal is linked after it.
 */
#include "app/core/keys.h"
#include "devicelink/firmware/ota_update_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "frontend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "platform/phone.h"
#include "sandbox/toys/toys.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using enum ScreenEnums;

class PhysicalPlayTest : public FrontendTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }

    void OpenHub() {
        StartAsReturningPlayer();
        WaitForScreen(HOME);
        Press("PhysicalPlayButton");
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
    }
};

TEST_F(PhysicalPlayTest, EveryModeOfTheHubCanBePressedAndThePortalGuideOpens) {
    OpenHub();
    StepSeconds(0.5);
    Shot("physical_play");
    for (const char* mode : {"PlayLoopwayButton", "PlayArcadeButton", "PlayAgileModeButton"})
        EXPECT_TRUE(CanPress(WaitFor(mode))) << mode;

    Press("HowToConnectButton");
    // The guide opens in the in-app browser and not as a screen of the game, so the browser is
    // asked.
    StepUntil("the guide", [] { return Service<Platform::InAppBrowser>().IsOpen(); }, 5);
}

TEST_F(PhysicalPlayTest, InAWideWindowTheTilesStandInTheMiddle) {
    config.settings.window.width = 2400;
    KillAndRestart();
    OpenHub();
    StepSeconds(0.5);
    Shot("physical_play_wide");
    const Rect tiles = ScreenRectOf(FindVisible("playTiles"));
    // Tiles that filled the window would have equal margins too, so the left one must also be
    // wider than 300.
    EXPECT_GT(tiles.min.x, 300);
    EXPECT_NEAR(tiles.min.x, 2400 - tiles.Max().x, 2);
}

TEST_F(PhysicalPlayTest, TheCampaignOpensItsEventListAtTheLastPlayedChapter) {
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    Press("PhysicalPlayButton");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    // Stands for a position left by an earlier visit. The press must set it back to 0, which the
    // event list takes as no position, and so it goes to the chapter played last.
    DataManager::global().Set(Keys::PHYSEVENT_SCROLLERPOS, 0.7f);
    Press("PlayLoopwayButton");
    WaitForScreen(PHYSICAL_EVENT_SELECT);
    EXPECT_EQ(DataManager::global().Get(Keys::PHYSEVENT_SCROLLERPOS), 0.f);
    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
}

TEST_F(PhysicalPlayTest, TheRacewayButtonOpensTheGuidedBuildWhoseSkipLeadsToTheRacewayMenu) {
    OpenHub();
    Press("PlayRacewayButton");
    WaitForScreen(RAILLEX_BIN_CONFIGURATION_CHOICE);
    WaitUntilSettled();
    Press("SkipButton");
    WaitForScreen(RACEWAY_MENU);
    // The report may follow some steps after the press.
    StepUntil("the click's report", [] {
        return std::ranges::count(Reported("buttonclicked", "buttonname"), "Physical Play Menu Raceway") == 1;
    });
    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
}

TEST_F(PhysicalPlayTest, ABoosterThatNeedsAnUpdateLeadsToTheUpdateFirst) {
    // Set before the portal is linked, so that the booster is already attached with this version
    // when the hub learns of it.
    Toys().trackSet.boosterFirmware.version = 3;
    Toys().trackSet.SetBoosterAttached(true);
    OpenHub();
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    WaitForScreen(OTA_START_SCREEN);
    EXPECT_TRUE(QXKitBehaviour::Instance()->GetOtaUpdateManager()->IsUpdateRequired(Kolo::Qelvo::Device::Booster));
}

TEST_F(PhysicalPlayTest, ACarPutOnThePortalWhileTheHubShowsIsScanned) {
    OpenHub();
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    StepSeconds(1);
    Toys().portal.PutCarOn(Sandbox::CarTag::Of(Catalogue().Cars.begin()->first));
    WaitForScreen(CAR_SCANNED);
    WaitForScreen(CAR_CEREMONY_SCREEN);
    // The ceremony must lead back to the screen on which the car was put down.
    Press("next");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
}

} // namespace
} // namespace Testing
