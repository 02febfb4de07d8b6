/*
 * Checks the screen that lists laps raced away from the game, from the sessions cached on the hub
 * to the cards shown. Each test gives the player a car or widens the window, restarts so the game
 * begins in that state, then writes sessions straight into the hub's cache. Opening the screen
 * takes the owned car's sessions out of that cache.
 */
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/graphics.h"
#include "frontend_fixture.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "sandbox/game_server/game_server.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {
using enum ScreenEnums;

// Cache entries are keyed by this id with "0x" in front. This car is given to the player; the
// other id never is.
constexpr const char* Mine = "04A1B2C3D4E5F6";
constexpr const char* Stranger = "04112233445566";

class OfflinePlayTest : public FrontendTest {
protected:
    /// Of every card, in order.
    std::vector<std::string> Texts(std::string_view name) const {
        std::vector<std::string> texts;
        for (const Ref<SceneObject>& text : FindAllVisible(name))
            texts.push_back(text->GetComponent<Text>()->GetText());
        return texts;
    }
};

TEST_F(OfflinePlayTest, EachSessionOfAScannedCarShowsOnceAndOtherCarsWait) {
    StartAsReturningPlayer();
    Service<Sandbox::GameServer>().GiveCar(Catalogue().Cars.begin()->first, Mine);
    Restart();
    StartAsReturningPlayer();
    WaitForScreen(HOME);

    QXKitBehaviour& hub = *QXKitBehaviour::Instance();
    hub.CachedOfflineRaceSessions[std::string("0x") + Mine] = {{3725, 1.5f, 3}, {40, 2.f, 1}, {0, 0, 0}};
    hub.CachedOfflineRaceSessions[std::string("0x") + Stranger] = {{120, 1.f, 2}};
    OpenScreen(OFFLINE_PLAY_SCREEN);
    Shot("offline_play");

    // The first value of a session is seconds: 3725 is 1 hour, 2 minutes and 5 seconds. A session
    // of all zeros still gets a card.
    EXPECT_THAT(Texts("sessionTime"), testing::ElementsAre("01:02:05:000", "00:00:40:000", "00:00:00:000"));
    EXPECT_THAT(Texts("sessionScans"), testing::ElementsAre("3", "1", "0"));
    // The speed is converted for display, 1.5 becoming about 107.37 mph; the pattern leaves the
    // digits after that open.
    EXPECT_THAT(Texts("sessionSpeed").at(0), testing::MatchesRegex("107\\.37[0-9]* mph"));
    EXPECT_FALSE(hub.CachedOfflineRaceSessions.contains(std::string("0x") + Mine));
    EXPECT_TRUE(hub.CachedOfflineRaceSessions.contains(std::string("0x") + Stranger));

    Press("CloseButton");
    WaitForScreen(HOME);
}

TEST_F(OfflinePlayTest, LapsThePortalKeptAreShownAsHomeComesBack) {
    StartAsReturningPlayer();
    Service<Sandbox::GameServer>().GiveCar(Catalogue().Cars.begin()->first, Mine);
    Restart();
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    OpenScreen(SETTINGS);
    QXKitBehaviour::Instance()->CachedOfflineRaceSessions[std::string("0x") + Mine] = {{40, 2.f, 1}};
    Press("back");
    WaitForScreen(OFFLINE_PLAY_SCREEN, 10);
    Press("CloseButton");
    WaitForScreen(HOME);
}

TEST_F(OfflinePlayTest, InAWideWindowTheSessionsStandInTheMiddle) {
    config.settings.window.width = 2400;
    KillAndRestart();
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    QXKitBehaviour::Instance()->CachedOfflineRaceSessions[std::string("0x") + Mine] = {{40, 2.f, 1}, {0, 0, 0}};
    OpenScreen(OFFLINE_PLAY_SCREEN);
    const Rect sessions = ScreenRectOf(WaitFor("sessions"));
    // A list stretched over the whole window would also have equal margins, so the left one must
    // first exceed 300.
    EXPECT_GT(sessions.min.x, 300);
    EXPECT_NEAR(sessions.min.x, 2400 - sessions.Max().x, 2);
}

} // namespace
} // namespace Testing
