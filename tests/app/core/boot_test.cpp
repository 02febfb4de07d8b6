/*
 * Takes the whole game through boot, reload, loading screens and web addresses, with the sandbox's
 * services in place of the real ones. Tests advance it frame by frame and wait on conditions with
 * StepUntil or the WaitFor helpers. A fault that boot is meant to meet has to be set before Boot
 * or before the step that makes the call. A reload destroys the root component and all that hangs
 * on it, so references taken earlier turn empty and must be fetched again.
 */
#include "app/core/keys.h"
#include "app/core/loading_screen_transition_data.h"
#include "app/core/routine_runner.h"
#include "backend/accounts/account_manager.h"
#include "content/assets/asset_bundle_manager.h"
#include "content/assets/asset_manager.h"
#include "content/cms/dynamic_asset_manager.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/catalogue/definitions_file.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/phone/browser.h"
#include "sandbox/phone/phone.h"
#include "sandbox/releases/release_service.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using BootTest = JourneyTest;

TEST_F(BootTest, ASlowStartShowsTheSplashThenTheLoadingScreenWithItsPatchDownload) {
    auto& server = Service<Sandbox::GameServer>();
    const auto patched = ReadBuiltInDefinitions();
    // A hash unlike the built-in one is what gives the game a patch to download.
    patched->PatchHash = "newer";
    server.PublishPatch(*patched);
    // The patch never arrives, which keeps the loading screen and its download bar up long enough
    // to be inspected.
    server.Disrupt("patch", Sandbox::GameServer::Fault::Stall);
    Boot();
    StepUntil("the root component", [] { return ApplicationBehaviour::Instance().Get(); });
    // Can be added only once the root component exists, since the account manager is reached
    // through it. From the download on the clock must run, or the stalled call would hold
    // everything up.
    ApplicationBehaviour::AccountManager()->OnDownloadUpdate.Add(this, [this](DownloadUpdate) { holdClock = false; });
    WaitForScreen(ScreenEnums::SPLASH);
    Shot("splash");

    WaitForScreen(ScreenEnums::LOADING_SCREEN);
    EXPECT_EQ(TextOf("buildText"), Main::GameInstance::Version() + "  0");
    WaitFor("downloadBar");
    EXPECT_THAT(TextOf("downloadMessage"), HasSubstr("KB"));
    Shot("loading_boot");
}

TEST_F(BootTest, EveryLoadingSetupShowsAndTheRotationComesRound) {
    StartAsNewPlayer();
    const auto show = [this](const std::string& setup) {
        // Leaves the loading screen first, so that each setup is shown by a fresh opening.
        OpenScreen(ScreenEnums::SPLASH);
        OpenScreen(ScreenEnums::LOADING_SCREEN, LoadingScreenTransitionData::For(setup));
        return VisibleTexts();
    };
    for (const char* setup : {"Splash", "Race", "Loopway", "Generic", "Garage", "Upsell"}) {
        EXPECT_THAT(show(setup), Not(Contains(HasSubstr("@")))) << setup;
        Shot(std::string("loading_") + setup);
    }
    // An unknown setup falls back to the generic one.
    EXPECT_EQ(show("Unheard of"), show("Generic"));

    std::vector<std::string> headlines;
    for (int showing = 0; showing < 4; ++showing) {
        show(LoadingScreenTransitionData::RotatingSetup);
        headlines.push_back(TextOf("LoadingScreen/title"));
    }
    // The fourth showing repeats the first, so a round takes three showings. The inequality rules
    // out a rotation that is stuck on a single headline.
    EXPECT_NE(headlines[1], headlines[2]);
    EXPECT_EQ(headlines[0], headlines[3]);
}

TEST_F(BootTest, TheLoadingArtComesAndGoesOverItsBackdropAndNeverHalfFadedOverTheScene) {
    StartAsNewPlayer();
    OpenScreen(ScreenEnums::HOME);
    const auto opacity = [this](std::string_view name) {
        float opacity = 1;
        // What the eye sees is the product up the tree: art at 0.5 under a parent at 0.5 shows at
        // 0.25. Objects without an opacity of their own leave the product as it is.
        for (Ref<SceneObject> object = WaitFor("LoadingScreen/" + std::string(name)); object;
             object = object->Parent()) {
            if (object->GetPeer()->Has("opacity"))
                opacity *= ValueAs<float>(object->GetPeer()->Get("opacity"));
        }
        return opacity;
    };
    // Each frame while the loading screen shows, until it has shown for a second or has gone.
    const auto watch = [&](ScreenEnums screen, std::shared_ptr<LoadingScreenTransitionData> data) {
        Screens().TransitionScreen(UIActions::SetScreen, screen, data);
        std::vector<std::pair<float, float>> frames;
        // The 600 frames bound the wait for a screen that never comes. The list is then empty,
        // which the assertion below catches.
        for (int frame = 0; frame < 600 && frames.size() < 60; ++frame) {
            Step();
            if (FindVisible("LoadingScreen"))
                frames.emplace_back(opacity("backdrop"), opacity("art"));
            else if (!frames.empty())
                break;
        }
        return frames;
    };
    const auto shown = watch(ScreenEnums::LOADING_SCREEN, LoadingScreenTransitionData::For("Race"));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), std::pair(1.0f, 1.0f)) << "the art stands whole once shown";
    Shot("loading_shown");
    // Starts while the loading screen is still up, so these frames include its way out.
    const auto hidden = watch(ScreenEnums::HOME, nullptr);
    // The art may be visible only over a whole backdrop. It therefore has to come in after the
    // backdrop and be gone before the backdrop starts to fade.
    for (const auto& frames : {shown, hidden}) {
        for (const auto& [backdrop, art] : frames) {
            if (art > 0)
                EXPECT_EQ(backdrop, 1) << "the art at " << art << " shows through to the scene";
        }
    }
    // Without this the loop above would also pass if the screen vanished at once and no fade was
    // ever seen.
    EXPECT_TRUE(std::ranges::any_of(hidden, [](auto frame) { return frame.first < 1; }))
        << "the backdrop fades off the scene";
}

// Until the screens are all there, the back key neither goes back nor sends the game away.
TEST_F(BootTest, TheBackKeyDoesNothingWhileTheGameBoots) {
    Boot();
    StepUntil("the root component", [] { return ApplicationBehaviour::Instance().Get(); });
    // One press after another until the game is initialised, with 1800 presses as the limit should
    // that never happen.
    for (int frame = 0; frame < 1800 && !App().Inited(); ++frame)
        PressBack();
    EXPECT_TRUE(App().Inited());
    EXPECT_EQ(Service<Sandbox::Phone>().timesMovedToBack, 0);
    StepUntil("the end of boot", [this] { return App().HasBooted(); });
}

TEST_F(BootTest, EachReloadLeavesNothingOfTheOldGameButThePlayer) {
    StartAsNewPlayer();
    const std::string player = ApplicationBehaviour::AccountManager()->PlayerId();
    const std::string device = ApplicationBehaviour::DeviceId();
    // The measure for leaks: after three reloads the scene must hold exactly as many root objects
    // as now.
    const size_t objects = AllRootObjects().size();
    for (int round = 0; round < 3; ++round) {
        DataManager::global().Set(Keys::SELECTED_EVENT, "D_C1_E1");
        // Fetched anew in each round. The reference must turn empty once the reload has destroyed
        // the manager behind it.
        const auto screens = ApplicationBehaviour::ScreenManager();
        if (round == 1)
            UIMessageBox::Show(MessageBoxType::Ok, "Open", "during the reload");
        // Two requests overlap here, one from a routine that waits for its end and one plain.
        // Together they must still lead to a working game.
        RoutineRunner::StartRoutine(App().ReloadAndWait());
        App().Reload();
        WaitForReload();
        EXPECT_FALSE(screens);
        EXPECT_FALSE(DataManager::global().ContainsKey(Keys::SELECTED_EVENT));
        EXPECT_TRUE(UIMessageBox::CanShowMessageBox());
    }
    StepUntil("the end of boot", [this] { return App().HasBooted(); });
    // Objects that come and go just after boot would upset the count below.
    WaitUntilSettled();
    EXPECT_EQ(AllRootObjects().size(), objects);
    EXPECT_EQ(ApplicationBehaviour::AccountManager()->PlayerId(), player);
    EXPECT_EQ(ApplicationBehaviour::DeviceId(), device);
}

TEST_F(BootTest, AReloadMayComeAtAnyMomentOfBoot) {
    Boot();
    // Ten rounds, with the reload 0, 7, 14 and so on up to 63 frames after the root component
    // appears.
    for (int frames = 0; frames < 64; frames += 7) {
        StepUntil("the root component", [] { return ApplicationBehaviour::Instance().Get(); });
        Step(frames);
        App().Reload();
        // Waits for the old component to be destroyed. Otherwise the next round would find it
        // still in place and count its frames from the wrong game.
        StepUntil("the reload", [old = ApplicationBehaviour::Instance()] { return !old; });
    }
    WaitForReload();
}

TEST_F(BootTest, AReloadGivesUpOnAssetsThatNeverArrive) {
    BootUntilInitialised();
    // With bundles disabled the request below stays pending for good, and the reload has to stop
    // waiting for it by itself.
    AssetBundleManager::instance()->SetEnabled(false);
    ApplicationBehaviour::AssetManager()->RequestBundle("cars_common", std::nullopt);
    Step();
    App().Reload();
    WaitForReload();
    EXPECT_TRUE(Logged("still pending after 301 frames"));
}

TEST_F(BootTest, EachManifestErrorIsShownAndRetried) {
    auto& releases = Service<Sandbox::ReleaseService>();
    releases.SetCallFault("", Sandbox::ReleaseService::Fault::Fail);
    BootUntilInitialised();
    // The fault still stands when this box is answered, so the retry fails too and brings up the
    // next box.
    EXPECT_THAT(AnswerMessageBox(), HasSubstr("\n\n(ServerUnreachable)"));
    WaitForMessageBox();
    StepSeconds(0.5);
    Shot("manifest_error");
    // Lifted before the answer, because the answer is what starts the retry.
    releases.SetCallFault("", Sandbox::ReleaseService::Fault::None);
    AnswerMessageBox();
    StepUntil("the end of boot", [this] { return App().HasBooted(); });
}

// The parameter pairs a minimum content version, null for none, with whether the player is told of
// a mismatch.
struct MinimumContentTest : JourneyTest, testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(MinimumContentTest, OnlyANewerMinimumIsReportedAndBootGoesOn) {
    const auto [minimum, isReported] = GetParam();
    BootUntilInitialised();
    // Has to happen between initialisation and the end of boot, when the catalogue is loaded but
    // the minimum has not been compared yet. Clearing keeps the catalogue's own entries out of the
    // case.
    Catalogue().CMSManifests.clear();
    if (minimum)
        Catalogue().CMSManifests["android"] = minimum;
    StepUntil("the end of boot", [this] { return App().HasBooted(); });
    if (isReported)
        EXPECT_THAT(AnswerMessageBox(), HasSubstr("Data Mismatch"));
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox());
}

// No entry and a text that is not a number both pass silently. Only 9999, above the content at
// hand, is reported.
INSTANTIATE_TEST_SUITE_P(Boot, MinimumContentTest,
                         testing::Values(std::pair{nullptr, false}, std::pair{"soon", false}, std::pair{"9999", true}));

TEST_F(BootTest, ALoginAddressIsOpenedWholeButReportedWithoutItsQuery) {
    StartAsNewPlayer();
    int closings = 0;
    App().OnWebViewClosed.Add(this, [&] { ++closings; });
    App().OpenURL("https://login.invalid/authorize?client_id=game&state=secret", true);
    App().OpenURL("https://help.invalid/page?topic=cars", true);
    Step(3);
    EXPECT_EQ(closings, 2);
    // The browser must get the whole address, as a login cannot work without its query.
    EXPECT_THAT(Service<Sandbox::Browser>().openedOutside, Contains(HasSubstr("state=secret")));

    std::vector<std::string> reported;
    for (const auto& record : Service<Sandbox::AnalyticsSink>().Records("weblink"))
        reported.push_back(record.at("weblinkid"));
    // The login record ends before its question mark, which keeps the state value out of
    // analytics. An ordinary page keeps its query.
    EXPECT_THAT(reported,
                testing::ElementsAre("https://login.invalid/authorize", "https://help.invalid/page?topic=cars"));
}

} // namespace
} // namespace Testing
