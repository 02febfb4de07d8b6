/*
 * Exercises the settings screen and what opens from it: the sound switches, the language list, the
 * browser pages, login and logout, and the credits. SetUp starts the game as a returning player,
 * and the tests then act by pressing named controls. Results are read from the visible controls
 * and also from the preferences, audio manager or account manager behind them. Login and logout
 * each reload the game, so the settings have to be opened anew afterwards.
 */
#include "audio/audio_manager.h"
#include "backend/accounts/account_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/scroll_view.h"
#include "frontend_fixture.h"
#include "platform/preferences.h"
#include "sandbox/phone/browser.h"

namespace Testing {
namespace {
using enum ScreenEnums;

class SettingsTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        StartAsReturningPlayer();
    }

    // The order of the waits matters: before the reload begins the front end may still be the
    // current context, so checking for it first could succeed at once on the old one.
    void ReloadIntoTheFrontEnd() {
        WaitForReload();
        StepUntil("the front end", [this] { return Contexts().IsCurrentContext(MetaStateContextType::Frontend); });
        WaitUntilSettled();
    }

    static Platform::Preferences& Preferences() { return Service<Platform::Preferences>(); }
    Dropdown& Languages() { return *WaitFor("language")->GetComponent<Dropdown>(); }
    static AudioManager& Audio() { return *AudioManager::instance(); }
};

TEST_F(SettingsTest, AVisitAgainKeepsTheVolumesAndFindsTheLanguagesFolded) {
    // The checks below are about the default, so they mean something only while no volume is
    // stored.
    ASSERT_FALSE(Preferences().HasKey("music"));
    OpenScreen(SETTINGS);
    Shot("settings");
    EXPECT_TRUE(FindVisible("musicOn")) << "no stored volume counts as not muted";
    EXPECT_FALSE(FindVisible("musicOff"));

    Press("musicOn");
    Press("sfxOn");
    // A muted volume is stored as -1 while the level in use becomes 0, so the two are checked
    // separately. Switched on again, the sound effects have 1 in both places.
    EXPECT_EQ(Preferences().GetFloat("music"), -1);
    EXPECT_EQ(Preferences().GetFloat("sfx"), -1);
    EXPECT_EQ(Audio().MusicLevel, 0);
    EXPECT_TRUE(FindVisible("musicOff"));
    Press("language");
    ASSERT_TRUE(Languages().IsOpen());

    // Going to the credits and back makes the second visit: the list left open must be folded,
    // while both sounds stay muted.
    OpenScreen(CREDITS);
    PressBack();
    WaitForScreen(SETTINGS);
    EXPECT_FALSE(Languages().IsOpen());
    EXPECT_TRUE(FindVisible("sfxOff"));
    Press("sfxOff");
    EXPECT_EQ(Preferences().GetFloat("sfx"), 1);
    EXPECT_EQ(Audio().SfxLevel, 1);
    // Music keeps its own stored value, so switching the sound effects on must not unmute it.
    EXPECT_EQ(Preferences().GetFloat("music"), -1);
}

TEST_F(SettingsTest, OnePageOpensAtATimeAndTheScreenWorksAgainOnceItCloses) {
    OpenScreen(SETTINGS);
    Press("privacy");
    WaitFor("PhoneBrowser");
    EXPECT_THAT(VisibleTexts(), testing::Contains("Privacy statement"));
    Shot("phone_browser_privacy");
    // The page stands whole in the window, its foot included.
    const Rect frame = WaitFor("pageFrame")->GetRect().ScreenRect();
    // Both comparisons are strict, so a page that merely touches the window's edge fails too.
    EXPECT_GT(frame.min.y, 0);
    EXPECT_LT(frame.Max().y, Service<Host>().ScreenSize().y);
    Press("closeBrowser");
    WaitUntilGone("PhoneBrowser");
    Step(2);
    Press("videos");
    WaitFor("PhoneBrowser");
    EXPECT_THAT(VisibleTexts(), testing::Contains("Qelvo help")) << "the video guides are on the help page";
    Shot("phone_browser_help");
}

TEST_F(SettingsTest, AGuestLogsInFromTheSettings) {
    OpenScreen(SETTINGS);
    EXPECT_TRUE(FindVisible("login"));
    EXPECT_FALSE(FindVisible("options"));
    EXPECT_FALSE(CanPress(WaitFor("validate"))) << "no purchase waits to be verified";
    EXPECT_EQ(TextOf("validateNote"), "Every purchase has reached you: none waits to be restored.")
        << "the dimmed button says why";
    Shot("settings_guest");
    EXPECT_EQ(TextOf("playerId"), ApplicationBehaviour::AccountManager()->PlayerId());
    Press("login");
    Press("link0");
    AnswerMessageBox();
    ReloadIntoTheFrontEnd();
    EXPECT_EQ(ApplicationBehaviour::AccountManager()->Account(), Accounts::Registered);

    OpenScreen(SETTINGS);
    EXPECT_FALSE(FindVisible("login"));
    EXPECT_TRUE(FindVisible("options"));
    EXPECT_EQ(TextOf("displayName"), "Riley Apex");
    Shot("settings_registered");
    Press("options");
    // Logging out takes two boxes: the first is matched by its text and answered with Logout, the
    // second is answered with Ok, and only then is the reload awaited.
    EXPECT_THAT(AnswerMessageBox(MessageBoxButton::Logout), testing::HasSubstr("Your account"));
    AnswerMessageBox(MessageBoxButton::Ok);
    ReloadIntoTheFrontEnd();
    EXPECT_EQ(ApplicationBehaviour::AccountManager()->Account(), Accounts::Unregistered);
}

TEST_F(SettingsTest, TheCreditsRollByThemselvesAndWaitAfterADrag) {
    OpenScreen(SETTINGS);
    Press("credits");
    WaitForScreen(CREDITS);
    const Ref<ScrollView> scroller = WaitFor("scroller")->GetComponent<ScrollView>();
    // The credits start at position 1, and rolling lowers the value.
    EXPECT_EQ(scroller->NormalisedPosition().y, 1);
    StepSeconds(3);
    const float rolled = scroller->NormalisedPosition().y;
    EXPECT_LT(rolled, 1) << "they roll a second after opening";
    Shot("credits");

    const Vec2 centre = scroller->GetRect().ScreenRect().Center();
    Drag(centre, centre + Vec2(0, -200));
    const float dragged = scroller->NormalisedPosition().y;
    // Four seconds after the drag the position must be exactly the same, and two seconds later it
    // must be lower, so the rolling resumes between four and six seconds after the drag.
    StepSeconds(4);
    EXPECT_EQ(scroller->NormalisedPosition().y, dragged);
    StepSeconds(2);
    EXPECT_LT(scroller->NormalisedPosition().y, dragged);

    PressBack();
    WaitForScreen(SETTINGS);
}

} // namespace
} // namespace Testing
