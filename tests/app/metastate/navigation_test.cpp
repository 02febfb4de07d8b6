/*
 * Exercises moving between contexts and screens in the booted app, with bare contexts and one
 * simple prefab standing in for several screens. Opening a screen pushes an entry on the context's
 * flow stack, and backing out follows those entries in reverse. Transitions take time, so the
 * tests wait for a screen or step frames before they rely on it. The back key and the listener for
 * a missing portal are tested on top of this.
 */
#include "app/core/loading_screen_transition_data.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/metastate/screen_sequence.h"
#include "app/ui/ui_definition.h"
#include "audio/audio_manager.h"
#include "engine/scene/scenes.h"
#include "sandbox/phone/phone.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {
using testing::ElementsAre;
using enum ScreenEnums;
using ContextType = MetaStateContextType;

/// Plays in plain contexts, on screens that all look like the splash.
class NavigationTest : public JourneyTest {
protected:
    // The order matters: the app must have started before its contexts can be registered and its
    // screen table changed.
    void SetUp() override {
        JourneyTest::SetUp();
        StartAsNewPlayer();
        for (const ContextType type : {ContextType::Slingshot, ContextType::SpeedTrap, ContextType::PortalArcade})
            Contexts().RegisterContext(type, std::make_shared<NimbraMetaStateContext>());
        auto& table = Screens().GetUIDefinition()->ScreenDefinitions;
        // New entries go to the front of the table, ahead of whatever it already holds for these
        // screens.
        for (const ScreenEnums screen : {SPEEDTRAP, SLINGSHOT, FREEPLAY, AR, CONNECT_LOOPWAY})
            table.insert(table.begin(), {screen, "UI/ViewPrefabs/SplashScreen"});
    }

    NimbraMetaStateContext& Context() const { return *Contexts().GetCurrentContext(); }

    std::vector<std::string> WayBack() const {
        std::vector<std::string> steps;
        // An entry names the screen to return to and the action that gets there, so "PopModal
        // SLINGSHOT" means closing a modal uncovers SLINGSHOT. The oldest entry comes first.
        for (const NimbraFlowTransitionData& entry : Context().FlowStack())
            steps.push_back(Format("{0} {1}", entry.BackAction, entry.Identifier));
        return steps;
    }
};

TEST_F(NavigationTest, ASwitchSwapsScenesBehindTheLoadingScreenAndKeepsThePhoneAwake) {
    EnterContext(ContextType::Slingshot);
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("Application", "Slingshot"));
    EXPECT_EQ(Scenes::Active(), "Slingshot");
    EXPECT_EQ(AudioManager::instance()->MusicContext(), AudioManagerMusicBehaviour::Context::PhysicalPlay);

    const auto data = std::make_shared<NimbraMetastateTransitionData>();
    data->loadData = LoadingScreenTransitionData::For("Race");
    // This call only starts the switch; the loading screen and the target appear over the
    // following frames.
    ASSERT_TRUE(Contexts().EnterContext(ContextType::SpeedTrap, data));
    Step();
    EXPECT_EQ(WaitForScreen(LOADING_SCREEN)->GetUITransitionData(), data->loadData);
    // However quickly the scenes go, the loading screen stands for its minimum.
    const double shown = Time::Unscaled();
    WaitForScreen(SPEEDTRAP, 5);
    EXPECT_GE(Time::Unscaled() - shown, 0.45);

    // The scene of the context left behind is gone, and SpeedTrap brings none of its own.
    EXPECT_THAT(Scenes::Loaded(), ElementsAre("Application"));
    EXPECT_EQ(Contexts().GetPreviousContextType(), "Slingshot");
    EXPECT_EQ(Service<Sandbox::Phone>().sleepTimeout, Platform::SleepTimeout::NeverSleep);
}

TEST_F(NavigationTest, BackingOutRetracesScreensWithTheirDataButNotTheirModals) {
    EnterContext(ContextType::SpeedTrap);
    const auto data = std::make_shared<UITransitionData>();
    OpenScreen(SLINGSHOT, data);
    OpenModal(AR);
    EXPECT_THAT(WayBack(), ElementsAre("SetScreen SPEEDTRAP", "PopModal SLINGSHOT"));
    Context().BackOutScreen();
    WaitForScreen(SLINGSHOT);

    OpenScreen(FREEPLAY);
    Context().BackOutScreen();
    // Backing out has just begun, and a second transition is turned down instead of being queued.
    EXPECT_FALSE(Context().TransitionScreen(nullptr, UIActions::SetScreen, AR)) << "while the layer is busy";
    // The pointer itself is compared: the screen returns with the same data object it was opened
    // with.
    EXPECT_EQ(WaitForScreen(SLINGSHOT)->GetUITransitionData(), data);

    OpenModal(AR);
    OpenScreen(FREEPLAY);
    // Opening a full screen from a modal replaces the modal's PopModal entry by one that would
    // bring AR back as a screen.
    EXPECT_THAT(WayBack(), ElementsAre("SetScreen SPEEDTRAP", "SetScreen AR"));
    // The reduction includes the screen named, so the AR entry goes too.
    Context().ReduceFlowStackUntil(AR);
    EXPECT_THAT(WayBack(), ElementsAre("SetScreen SPEEDTRAP"));
    // HOME is not on the stack, so the reduction empties it. Backing out then has nowhere to go
    // and FREEPLAY stays.
    Context().ReduceFlowStackUntil(HOME);
    Context().BackOutScreen();
    StepSeconds(1);
    EXPECT_TRUE(IsOnScreen(FREEPLAY));
}

TEST_F(NavigationTest, TheBackKeyGoesBackUnlessABlockIsRaised) {
    EnterContext(ContextType::SpeedTrap);
    Screens().GetUIDefinition()->GetScreenDefinition(FREEPLAY)->TopBarProperties.state = TopBarState::Full;
    OpenScreen(FREEPLAY);
    StepSeconds(1);
    App().RaiseSystemBackBlock();
    PressBack();
    // With the block raised the press leaves the screens alone and sends the whole app to the back
    // on the phone.
    EXPECT_EQ(Service<Sandbox::Phone>().timesMovedToBack, 1);
    EXPECT_TRUE(IsOnScreen(FREEPLAY));

    App().LowerSystemBackBlock();
    PressBack();
    // The count stays at 1, as this press was spent on going back inside the game.
    EXPECT_EQ(Service<Sandbox::Phone>().timesMovedToBack, 1);
    WaitForScreen(SPEEDTRAP);
}

TEST_F(NavigationTest, AMissingPortalIsAskedForOnceAtATime) {
    EnterContext(ContextType::SpeedTrap);
    bool gaveUp = false;
    int prompts = 0;
    NimbraPortalDisconnectListener listener(Context(), Screens(), [&] { gaveUp = true; });
    Context().TransitionScreenEvent.Add(this, [&] { ++prompts; });
    const auto play = [&] {
        // Sixty frames give the listener many chances to ask again, so a count of 1 afterwards
        // shows that it holds back while its prompt is open.
        for (int frame = 0; frame < 60; ++frame) {
            listener.Update();
            Step();
        }
    };
    play();
    // Scanning is off until it is switched on, even with the portal missing.
    EXPECT_EQ(prompts, 0);

    listener.EnablePortalDisconnectScanning = true;
    play();
    EXPECT_EQ(prompts, 1);
    // The prompt carries the function for giving up; calling it must end in the callback passed to
    // the listener.
    WaitForScreen(CONNECT_LOOPWAY)
        ->GetUITransitionData<NimbraSequentialScreenTransitionData>()
        ->switchContextFunction();
    EXPECT_TRUE(gaveUp);

    // Closing the prompt without a portal makes the listener free to ask once more.
    Context().BackOutScreen();
    play();
    EXPECT_EQ(prompts, 2);
}

} // namespace
} // namespace Testing
