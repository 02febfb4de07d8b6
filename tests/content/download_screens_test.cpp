/*
 * Runs the boot and post-boot download screens in a simulated game and checks where each download
 * leads. Tests open a screen, set a fault on a release channel if they need one, press the
 * download button and step the game until a screen, text or state shows the outcome. The in-app
 * cases share a sequence with no screens of its own, whose end is counted, so moving on and
 * staying put can be told apart. A fault has to be set before the press that is to meet it.
 */
#include "app/core/loading_screen_transition_data.h"
#include "app/metastate/screen_sequence.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/top_bar/top_bar.h"
#include "content/cms/cms_boot_screen_transition_data.h"
#include "content/cms/cms_download_flow_helper.h"
#include "content/cms/cms_download_screens.h"
#include "content/content_fixture.h"
#include "devicelink/release/downloader.h"
#include "frontend/context/frontend_transition_data.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using testing::HasSubstr;

class DownloadScreens : public WithFixtureContent<JourneyTest> {
protected:
    static DynamicAssetManager& Content() { return *ApplicationBehaviour::DynamicAssetManager(); }

    /// A new player's boot leaves the download for later.
    void OpenInAppDownload() {
        // The new player must exist before the screen opens. Nothing is pushed on the sequence, so
        // when it goes on it calls switchContextFunction at once, and sequencesEnded turns from 0
        // to 1.
        StartAsNewPlayer();
        const auto sequence = std::make_shared<NimbraSequentialScreenTransitionData>();
        sequence->switchContextFunction = [this] { ++sequencesEnded; };
        const auto screen = OpenScreen(ScreenEnums::CMS_POSTBOOT_SCREEN, sequence);
        screen.As<INimbraUIScreenController>()->SetNimbraMetaStateContext(context);
    }

    NimbraMetaStateContext context;
    int sequencesEnded = 0;
};

TEST_F(DownloadScreens, TheBootDownloadLeadsOnToTheFrontEndBehindTheSplash) {
    StartAsNewPlayer();
    const auto data = std::make_shared<CMSBootScreenTransitionData>();
    // The chained assignment leaves the test holding the same object as the screen data, so what
    // the boot flow writes to loadData can be read here later.
    const auto frontend = data->contextTransistionData = std::make_shared<FrontendTransitionData>();
    OpenScreen(ScreenEnums::CMS_BOOT_SCREEN, data);
    Shot("content_download_boot");

    Press("download");
    StepUntil("the loading screen", [&] { return Screens().CurrentSetScreen() == "LOADING_SCREEN"; });

    EXPECT_TRUE(Content().IsFileLocal("velo_gt_8"));
    ASSERT_TRUE(frontend->loadData);
    EXPECT_TRUE(frontend->loadData->UseSplashOverKeyArt);
}

TEST_F(DownloadScreens, AFailedDownloadShowsItsCodesAndCanBeRetried) {
    OpenInAppDownload();
    // MatchesRegex has to match the whole text: "Download 12KB" passes, while "Download 1.5MB"
    // would not.
    EXPECT_THAT(TextOf("download"), testing::MatchesRegex("Download [0-9]KB"));
    EXPECT_FALSE(FindVisible("skip"));
    Shot("content_download_offer");

    Releases().SetCallFault(CarChannel, Fault::Fail);
    Press("download");
    // One second is long enough to see the running state and short enough that the failure box has
    // not been answered yet.
    StepSeconds(1);
    EXPECT_EQ(ApplicationBehaviour::GetTopBarController()->CurrentTopBarState(), TopBarState::Off);
    EXPECT_FALSE(CanPress(FindVisible("download")));
    Shot("content_download_running");
    EXPECT_THAT(
        AnswerMessageBox(),
        HasSubstr("content server could not deliver everything. Check your connection, then try again.\n(P7E3)"));
    // The bar returns with the failure, and the sequence must still be unended, or the player
    // would go on without the content.
    EXPECT_EQ(ApplicationBehaviour::GetTopBarController()->CurrentTopBarState(), TopBarState::Minimal);
    EXPECT_EQ(sequencesEnded, 0);

    Releases().SetCallFault(CarChannel, Fault::None);
    Press("download");
    // Either condition ends the wait. If the sequence ended without the installing sign, the next
    // line would report that, instead of this step running out of time.
    StepUntil("the download's end", [&] { return FindVisible("installing") || sequencesEnded == 1; });
    EXPECT_TRUE(FindVisible("installing")) << "the full bar waits with no sign";
    EXPECT_FALSE(FindVisible("download"));
    Shot("content_download_installing");
    StepUntil("the sequence to go on", [&] { return sequencesEnded == 1; });
    EXPECT_FALSE(Content().AnyFileNeedsUpdate());
}

TEST_F(DownloadScreens, ADownloadThatTheServerLeavesHangingFailsAndCanBeTriedAgain) {
    OpenInAppDownload();
    Releases().SetDownloadFault(CarChannel, Fault::Stall);
    Press("download");
    // holdClock is off only for the stalled stretch and is set back before the retry.
    holdClock = false;
    StepSeconds(CMSDownloadFlowHelper::QuietSecondsBeforeWaiting - 1);
    EXPECT_FALSE(FindVisible("waitingForServer")) << "a download under way is not yet said to wait";
    // The two stretches add up to two seconds less than the idle timeout. With a quiet time of 5
    // and a timeout of 30, they would be 4 and 24 seconds, 28 in all: past the waiting notice but
    // ahead of the failure.
    StepSeconds(Kolo::Downloader::IdleTimeoutSeconds - 2 - (CMSDownloadFlowHelper::QuietSecondsBeforeWaiting - 1));
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "a slow server is given its time";
    EXPECT_EQ(TextOf("waitingForServer"), "Waiting for the server…") << "the bar stands still with no word";
    Shot("content_download_waiting");

    EXPECT_THAT(AnswerMessageBox(), HasSubstr("(P7E5)"));
    EXPECT_FALSE(FindVisible("waitingForServer")) << "a failed download still says that it waits";
    Releases().SetDownloadFault(CarChannel, Fault::None);
    holdClock = true;
    Press("download");
    StepUntil("the sequence to go on", [&] { return sequencesEnded == 1; });
    EXPECT_FALSE(Content().AnyFileNeedsUpdate());
}

TEST_F(DownloadScreens, ADownloadThatEndsAsAPromptComesInStillLeadsOn) {
    StartAsNewPlayer();
    const auto sequence = std::make_shared<NimbraSequentialScreenTransitionData>();
    // This sequence does have a next screen, so going on shows as SETTINGS opening.
    sequence->Push(ScreenEnums::SETTINGS);
    const auto screen = OpenScreen(ScreenEnums::CMS_POSTBOOT_SCREEN, sequence).As<CMSPostBootScreenController>();
    ASSERT_TRUE(screen);
    screen->SetNimbraMetaStateContext(Contexts().GetCurrentContext());
    // The portal's prompt is still coming in as the content has all arrived.
    screen->View->DownloadFlowHelper->OnDownloadCompleteSuccess.Add(this, [&] {
        // Pushing the modal from the completion event puts a transition in the way just when the
        // download screen wants to move on.
        Contexts().GetCurrentContext()->TransitionScreen(screen.Get(), UIActions::PushModal,
                                                         ScreenEnums::CONNECT_LOOPWAY);
    });
    Press("download");
    WaitForScreen(ScreenEnums::SETTINGS, 20);
}

TEST_F(DownloadScreens, LeavingDuringTheDownloadAbortsIt) {
    OpenInAppDownload();
    Releases().SetCallFault(FamilyChannel, Fault::Fail, 2);
    Press("download");
    // Opening another screen is what leaves the download. The abort is not immediate, so the test
    // steps until the phase says so.
    OpenScreen(ScreenEnums::CMS_BOOT_SCREEN);

    StepUntil("the abort", [] { return Content().InitPhase() == InitialisationPhase::Aborted; });
    EXPECT_EQ(sequencesEnded, 0);
    EXPECT_TRUE(Content().AnyFileNeedsUpdate());
}

} // namespace
} // namespace Testing
