/*
 * Drives the guided track build through its screens as a player would, and checks what stands in
 * the world, what the screen shows, which sounds play and which records are reported. The
 * fixture's helpers chain: one walks from the hub to the choice of tracks, the next from there to
 * the build steps, and others read the result, often through the build's context. Records pile up
 * in the analytics sink as a test goes on, so expectations compare a whole column or its last
 * entry. A second fixture covers the classic slide show and its offer to stay away.
 */
#include "app/metastate/ftue_manager.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/metastate/screen_sequence.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/cameras/camera.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/qt/scripted_input.h"
#include "engine/sound/sound_system.h"
#include "engine/ui/graphics.h"
#include "gamedata/catalogue/definitions.h"
#include "loopway/pieces/loopway_piece_behaviour.h"
#include "minigames/raillex/raillex_bin_meta_state_context.h"
#include "minigames/raillex/raillex_bin_track.h"
#include "platform/encoding.h"
#include "sandbox/analytics_sink.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toys.h"
#include "support/journey_fixture.h"
#include "support/screen_rects.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using testing::ElementsAre;

/// The guided build of a track, from the physical-play hub or the raceway menu.
class GuidedBuildTest : public JourneyTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }

    // Looks the context up again at each call, so a helper sees the track and scene that are
    // current at that moment. The tests read here what no screen shows, such as the lists of step
    // times and views.
    Ref<RaillexBinMetaStateContext> Build() const {
        return Contexts().GetContext<RaillexBinMetaStateContext>(MetaStateContextType::RaillexBin);
    }

    // Needs a started player on the way to the home screen. Ends settled on the choice of
    // configurations, which is where ChooseAndBuild begins.
    void OpenFromHub() {
        WaitForScreen(HOME);
        Press("PhysicalPlayButton");
        WaitForScreen(PHYSICAL_PLAY_SELECTION);
        Press("PlayRacewayButton");
        WaitForScreen(RAILLEX_BIN_CONFIGURATION_CHOICE);
        WaitUntilSettled();
    }

    // Must start on the choice of configurations. It stops short of StartBuildButton, so the
    // caller can still look at the preview of the whole track and at the lists before a step has
    // counted.
    void ChooseAndBuild(std::string_view configuration) {
        Press(configuration);
        WaitForScreen(RAILLEX_BIN_PIECES_YOU_NEED);
        WaitUntilSettled();
        Press("ContinueButton");
        WaitForScreen(RAILLEX_BIN_BUILD_STEPS);
        WaitUntilSettled();
    }

    /// Waits out the step's delay, until the given control can be pressed again.
    void PressWhenReady(std::string_view control) {
        // The control is looked up afresh at each try, since it may be hidden at first. Being
        // visible is not enough: it must also take a press, or the press below would be lost in
        // the step's delay.
        StepUntil(control, [&] {
            const Ref<SceneObject> found = FindVisible(control);
            return found && CanPress(found);
        });
        Press(control);
    }

    /// The pieces of the track that stand in the world.
    int PiecesStanding() const {
        int standing = 0;
        // Inactive pieces are asked for too, and the sum then leaves them out: a piece counts only
        // if it and its parents are active.
        for (const auto& piece :
             Build()->TrackBehaviour->GetObject().GetComponentsInChildren<Loopway::LoopwayPieceBehaviour>(true))
            standing += piece->GetObject().ActiveInHierarchy() ? 1 : 0;
        return standing;
    }

    // The virtual camera that currently drives the scene's main camera. Comparing it with a step's
    // StepCamera tells whether that step has the view.
    Ref<VirtualCamera> LiveCamera() const {
        return Build()->SceneBehaviour->MainCam()->GetObject().GetComponent<CameraBrain>()->LiveCamera();
    }

    // One column of the construction records, in the order the sink gives them, with one entry per
    // record. The last entry is therefore the latest report.
    static std::vector<std::string> Construction(const std::string& column) {
        std::vector<std::string> values;
        for (const auto& record : Service<Sandbox::AnalyticsSink>().Records("raillexconstruction"))
            values.push_back(record.at(column));
        return values;
    }

    static bool Playing(std::string_view path) { return Service<SoundSystem>().IsPlaying(path); }

    /// How the camera's view at this width over height takes in the toy box beside the track: "whole", "none" or
    /// "cut".
    std::string ToyBoxIn(const VirtualCamera& camera, float aspect) const {
        const CameraShot shot = camera.CurrentShot();
        // Half the view's height at a depth of one. With a field of view of 60 degrees it is tan
        // 30, about 0.58, so at depth 10 the view reaches 5.8 up and down, and at 16:9 about 10.3
        // to either side.
        const float halfHeight = std::tan(shot.fieldOfView * Math::Deg2Rad / 2);
        // How far each corner, in the camera's space, stands outside the right, left, top and bottom sides of the
        // view and behind the camera.
        std::vector<std::array<float, 5>> outside;
        for (const char* part : {"ToyBox", "ToyBoxLid"}) {
            const Ref<SceneObject> box = FindVisible(part);
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the index pick the sides of a unit cube: corner 5 is binary
                // 101 and gives (0.5, -0.5, 0.5). The part's own transform then brings in its size
                // and place.
                const Vec3 local(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
                // Undoing the camera's place and then its rotation leaves x to the right, y up and
                // z as the depth ahead.
                const Vec3 p = glm::inverse(shot.rotation) * (box->TransformPoint(local) - shot.position);
                // A positive entry means outside that side. At depth 10 with a half width of 10.3,
                // a corner at x = 12 gives 1.7 for the right side and -22.3 for the left.
                outside.push_back({p.x - p.z * halfHeight * aspect, -p.x - p.z * halfHeight * aspect,
                                   p.y - p.z * halfHeight, -p.y - p.z * halfHeight, -p.z});
            }
        }
        const auto all = [&](auto&& test) { return std::ranges::all_of(outside, test); };
        // Box and lid are judged together: sixteen corners, each inside five sides. A corner
        // exactly on a side is not inside.
        if (all([](const auto& sides) { return std::ranges::all_of(sides, [](float d) { return d < 0; }); }))
            return "whole";
        // "None" needs one side that has the whole box beyond it. Corners that are out past
        // different sides do not add up to it, because the box between them may still cross the
        // view, so that case is "cut".
        for (size_t side = 0; side < 5; ++side) {
            if (all([side](const auto& sides) { return sides[side] > 0; }))
                return "none";
        }
        return "cut";
    }

    /// The live view takes in the whole toy box or none of it, in a window of the desktop's shape, an old
    /// monitor's or a phone's.
    void ExpectToyBoxWholeOrAbsent(const std::string& view) {
        // The aspect moves only the left and right sides of the view, so one camera shot can be
        // judged for three window shapes without resizing anything.
        for (const float aspect : {16.f / 9, 4.f / 3, 20.f / 9})
            EXPECT_NE(ToyBoxIn(*LiveCamera(), aspect), "cut") << view << " at " << aspect;
    }

    /// Whether any corner of the toy box beside the track shows behind "Track built!", in some moment of the end's
    /// camera sweep over these seconds.
    bool ToyBoxBehindTheCaption(double seconds) {
        // The caption must already be visible here, since its rectangle is read without a check.
        // The object is looked up once, but its rectangle is read again at each sample in case it
        // moves.
        const Ref<SceneObject> caption = FindVisible("BuildEndingCaption");
        const Ref<Camera> camera = Build()->SceneBehaviour->MainCam();
        bool behind = false;
        // Samples at the start and then every quarter of a second: 6 seconds give 24 looks, the
        // last at 5.75. The first hit ends the search.
        for (double waited = 0; waited < seconds && !behind; waited += 0.25) {
            const Rect shown = ScreenRectOf(caption);
            for (const char* part : {"ToyBox", "ToyBoxLid"}) {
                const Ref<SceneObject> box = FindVisible(part);
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 local(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
                    behind = behind || shown.Contains(Vec2(camera->WorldToScreenPoint(box->TransformPoint(local))));
                }
            }
            StepSeconds(0.25);
        }
        return behind;
    }
};

// The longest way through: build, connect, scan, race, and back to the menu. No portal is linked
// and no car is owned at the start, so the race button has to pass through the connect screen and
// the first scan.
TEST_F(GuidedBuildTest, FromTheHubABuiltRingLeadsThroughTheFirstCarScanIntoALapRaceAndBackToTheRaceway) {
    StartAsReturningPlayer();
    OpenFromHub();
    Shot("raillex_configuration_choice");
    EXPECT_TRUE(FindVisible("SkipButton")) << "the hub's way in offers to skip the build";
    for (const char* tile : {"ConfigurationA", "ConfigurationB", "ConfigurationC", "ConfigurationD"})
        EXPECT_TRUE(FindVisible(tile)) << tile;

    Press("ConfigurationA");
    WaitForScreen(RAILLEX_BIN_PIECES_YOU_NEED);
    WaitUntilSettled();
    Shot("raillex_pieces_you_need");
    EXPECT_EQ(TextOf("PiecesTitle"), "Ring");
    std::vector<std::string> counts;
    for (const Ref<SceneObject>& count : FindAllVisible("pieceCount"))
        counts.push_back(count->GetComponent<Text>()->GetText());
    EXPECT_THAT(counts, ElementsAre("x1", "x3", "x2"));
    EXPECT_EQ(FindAllVisible("pieceImage").size(), 3u);

    Press("ContinueButton");
    WaitForScreen(RAILLEX_BIN_BUILD_STEPS);
    WaitUntilSettled();
    // Six is the sum of the counts on the screen before: one, three and two.
    EXPECT_EQ(PiecesStanding(), 6) << "the whole track shows before the build starts";
    Shot("raillex_build_start");
    Press("StartBuildButton");
    // The first entry is step one, which stands as soon as the build starts. The loop adds steps
    // two to five, and the jump from 3 to 5 is a step that places two pieces.
    std::vector<int> standing{PiecesStanding()};
    for (int step = 2; step <= 5; ++step) {
        PressWhenReady("NextButton");
        standing.push_back(PiecesStanding());
        EXPECT_EQ(TextOf("BuildStepCount"), Format("Step {0}/5", step));
    }
    EXPECT_THAT(standing, ElementsAre(1, 2, 3, 5, 6));
    // On the last step the same button ends the build instead of showing a sixth step.
    PressWhenReady("NextButton");
    EXPECT_TRUE(Playing("event:/Loopway/Complete_Track"));
    WaitFor("RacemodeButton");
    StepSeconds(1.5);
    Shot("raillex_build_complete");
    // What was built, and what to do with it, stays in view beside the open bench.
    ExpectClearOfTheOpenBench({"BuildEndingCaption"}, "raillex_build_complete");

    Press("RacemodeButton");
    WaitForScreen(CONNECT_LOOPWAY);
    WaitUntilSettled();
    Shot("connect_loopway");
    // The screen's own button looks for the portal, as the top bar's does, and the sequence goes on once it links.
    Press("ConnectPortalButton");
    WaitForScreen(FTUE_PORTAL_SCAN_CAR);
    WaitUntilSettled();
    const Sandbox::CarTag car = Sandbox::CarTag::Of(Catalogue().Cars.begin()->first);
    Toys().portal.PutCarOn(car);
    WaitForScreen(CAR_SCANNED);
    WaitForScreen(CAR_CEREMONY_SCREEN);
    Press("next");
    WaitForScreen(PHYSICAL_CAR_SELECT);
    Toys().portal.TakeCarOff();
    Press("physicalPlay");
    WaitForScreen(RAILLEX_LAPMODE_LAPSETUP);
    WaitUntilSettled();
    // Down to the fewest laps, three.
    const Vec2 minus = ScreenRectOf(WaitFor("DecreaseButton")).Center();
    // Holding repeats the step: one at once, the next after 0.2 s, then one every 0.1 s. From 20
    // laps down to 3 takes 17 steps, done after about 1.7 s, so 2.5 s leaves room to spare and the
    // count stops at its least.
    ScriptedInput::SendMouse(ScriptedInput::MouseAction::Press, minus);
    StepSeconds(2.5);
    ScriptedInput::SendMouse(ScriptedInput::MouseAction::Release, minus);
    Step(2);
    EXPECT_EQ(TextOf("lapCount"), "3");
    Press("RaceButton");
    WaitForScreen(RAILLEX_LAPMODE_SCREEN);
    // Passes before the countdown is over do not count, so driving earlier would leave the race a
    // lap short.
    WaitUntilGone("countdown", 10);
    // In on the first pass, then a lap on each of three more: a car alone ends the race as it finishes.
    for (int pass = 0; pass < 4; ++pass) {
        StepSeconds(1.5);
        Toys().portal.DriveThrough(car, 2);
    }
    WaitForScreen(RAILLEX_LAPMODERESULTS);
    WaitUntilSettled();
    Press("QuitButton");
    WaitForScreen(RACEWAY_MENU);

    // One visit, one id; the build's record carries a time and a view for each of its five steps.
    EXPECT_THAT(Construction("stage"), ElementsAre("ConfigurationSelect", "PiecesRequired", "TrackBuild"));
    EXPECT_THAT(Construction("status"), ElementsAre("Continue", "Continue", "Racemode"));
    const std::vector<std::string> ids = Construction("raillexid");
    EXPECT_EQ(ids[0].size(), 36u);
    EXPECT_THAT(ids, ElementsAre(ids[0], ids[0], ids[0]));
    EXPECT_EQ(Construction("buildstepviews").back(), "1,1,1,1,1");
    // Four commas part five times. The times themselves depend on how long the steps took, so only
    // their number is checked.
    EXPECT_EQ(std::ranges::count(Construction("timebuilding").back(), ','), 4);
}

// Unlike the way through the first scan, the car is given before the player starts and the portal
// is linked at home, so the button at the end of the build goes straight to the car choice.
TEST_F(GuidedBuildTest, TheSpeederAtTheEndOfABuildLeadsThroughTheCarChoiceIntoTheSpeedTrap) {
    const Sandbox::CarTag car = Sandbox::CarTag::Of(Catalogue().Cars.begin()->first);
    Service<Sandbox::GameServer>().GiveCar(car.apn, car.PortalUid());
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    StepUntil("the portal", IsPortalConnected, 10);
    Press("PhysicalPlayButton");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    Press("PlayRacewayButton");
    WaitForScreen(RAILLEX_BIN_CONFIGURATION_CHOICE);
    WaitUntilSettled();
    ChooseAndBuild("ConfigurationA");
    Press("StartBuildButton");
    // Five presses for a track of five steps: four bring up steps two to five, and the fifth ends
    // the build and brings in the buttons for what to do next.
    for (int step = 2; step <= 6; ++step)
        PressWhenReady("NextButton");
    PressWhenReady("SpeederButton");
    WaitForScreen(PHYSICAL_CAR_SELECT);
    Press("physicalPlay");
    WaitForScreen(SPEEDTRAP);
    const auto starts = Service<Sandbox::GameServer>().Calls(BackendEvents::MiniGameStart);
    ASSERT_FALSE(starts.empty());
    EXPECT_EQ(starts.back()["miniGame"], "Speeder");
    EXPECT_EQ(Construction("status").back(), "Speeder");
}

// Walks the four tracks in one session, so it also shows that choosing another track after going
// back replaces the pieces and steps of the one before.
TEST_F(GuidedBuildTest, EachTrackPlacesItsPiecesStepByStepUnderItsStepsCameraAndEndsOnTheSweep) {
    struct Row {
        const char* tile;
        std::vector<int> standing;
    };
    // The numbers are the pieces standing after each step, so a row's length is also the track's
    // number of steps. ConfigurationD places two pieces at its second step (1 to 3) and three at
    // its sixth (6 to 9).
    const Row rows[] = {{"ConfigurationA", {1, 2, 3, 5, 6}},
                        {"ConfigurationB", {1, 2, 3, 4, 5, 6}},
                        {"ConfigurationC", {1, 2, 3, 4, 5, 7}},
                        {"ConfigurationD", {1, 3, 4, 5, 6, 9, 10}}};
    StartAsReturningPlayer();
    OpenFromHub();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tile);
        ChooseAndBuild(row.tile);
        Shot(Format("raillex_build_{0}_preview", row.tile));
        EXPECT_NE(LiveCamera(), Build()->TrackBehaviour->Steps().front()->StepCamera());
        ExpectToyBoxWholeOrAbsent("the view of the whole track");
        Press("StartBuildButton");
        std::vector<int> standing;
        for (size_t step = 0; step < row.standing.size(); ++step) {
            if (step > 0)
                PressWhenReady("NextButton");
            // Pieces are counted right after the press, while the camera gets 1.5 s before it is
            // checked: the pieces must stand at once, but the view may take its time to change
            // over.
            standing.push_back(PiecesStanding());
            StepSeconds(1.5);
            EXPECT_EQ(LiveCamera(), Build()->TrackBehaviour->Steps()[step]->StepCamera());
            ExpectToyBoxWholeOrAbsent(Format("step {0}", step + 1));
            Shot(Format("raillex_build_{0}_step_{1}", row.tile, step + 1));
        }
        EXPECT_EQ(standing, row.standing);
        PressWhenReady("NextButton");
        WaitFor("RacemodeButton");
        StepSeconds(2);
        // The end takes nothing away: the count stays that of the last step.
        EXPECT_EQ(PiecesStanding(), row.standing.back());
        EXPECT_NE(LiveCamera(), Build()->TrackBehaviour->Steps().back()->StepCamera()) << "the end sweep drives it";
        Shot(Format("raillex_build_{0}_complete", row.tile));
        EXPECT_FALSE(ToyBoxBehindTheCaption(6));
        // Two steps back, through the pieces to the choice, put the next round where
        // ChooseAndBuild expects to start.
        PressBack();
        WaitForScreen(RAILLEX_BIN_PIECES_YOU_NEED);
        PressBack();
        WaitForScreen(RAILLEX_BIN_CONFIGURATION_CHOICE);
        WaitUntilSettled();
    }
}

TEST_F(GuidedBuildTest, StepsCountTheirViewsAndCuesAndRestartReportsTheOldListsThenStartsAgainFromZeros) {
    StartAsReturningPlayer();
    OpenFromHub();
    ChooseAndBuild("ConfigurationB");
    // Two seconds on the preview would show up in the times if the clock ran before the start.
    // ConfigurationB has six steps, hence lists of six.
    StepSeconds(2);
    EXPECT_EQ(Build()->EventBuildStepTimes, std::vector<float>(6, 0.f)) << "time before Start counts for no step";
    Press("StartBuildButton");
    EXPECT_FALSE(FindVisible("PreviousButton")) << "the first step has no way back";
    PressWhenReady("NextButton");
    EXPECT_TRUE(Playing("event:/Loopway/PortalConnected"));
    PressWhenReady("NextButton");
    EXPECT_TRUE(Playing("event:/Loopway/Correct_Track"));
    PressWhenReady("PreviousButton");
    EXPECT_TRUE(Playing("event:/Loopway/Remove_Piece"));
    EXPECT_EQ(TextOf("BuildStepCount"), "Step 2/6");
    // Start views step one, two presses view steps two and three, and the way back views step two
    // again: 1, 2, 1. Coming back to a step counts as a new view.
    EXPECT_EQ(Build()->EventBuildStepViews, (std::vector<int>{1, 2, 1, 0, 0, 0}));

    // Back during a step's delay stops it: the steps' state never shows.
    PressWhenReady("NextButton");
    // Pressed with no wait, so the delay is still running. The view was counted with the press
    // before it, which is why the report below reads 1,2,2 although the third step was left so
    // soon.
    PressBack();
    WaitForScreen(RAILLEX_BIN_PIECES_YOU_NEED);
    EXPECT_THAT(Construction("status"), ElementsAre("Continue", "Continue", "Back"));
    EXPECT_EQ(Construction("buildstepviews").back(), "1,2,2,0,0,0");
    Press("ContinueButton");
    WaitForScreen(RAILLEX_BIN_BUILD_STEPS);
    WaitUntilSettled();
    EXPECT_EQ(Build()->EventBuildStepViews, std::vector<int>(6, 0)) << "going on builds the track again";

    Press("StartBuildButton");
    // Six presses: five for steps two to six, and a last one that ends the build, since
    // RestartButton is pressed from the end.
    for (int step = 2; step <= 7; ++step)
        PressWhenReady("NextButton");
    PressWhenReady("RestartButton");
    WaitFor("StartBuildButton");
    WaitUntilSettled();
    EXPECT_EQ(Construction("status").back(), "Restart");
    // The report carries the finished build's views, one for each step. It has to be made before
    // the lists are cleared, for the context holds zeros again by now.
    EXPECT_EQ(Construction("buildstepviews").back(), "1,1,1,1,1,1");
    EXPECT_EQ(Build()->EventBuildStepViews, std::vector<int>(6, 0));
    EXPECT_FALSE(FindVisible("RacemodeButton"));
    Press("StartBuildButton");
    PressBack();
    WaitForScreen(RAILLEX_BIN_PIECES_YOU_NEED);
    // Step one counts as viewed as soon as the build starts, even when the player leaves at once.
    // The lone 1 also shows that nothing of the build before the restart is carried over.
    EXPECT_EQ(Construction("buildstepviews").back(), "1,0,0,0,0,0");
}

// Runs the same press twice. The first run measures in frames how long after the press the next
// screen is asked for; the second opens a modal just before that frame, and the steps must still
// come.
TEST_F(GuidedBuildTest, ContinueLeadsOnToTheStepsEvenAsThePortalsPromptComesAndGoes) {
    StartAsReturningPlayer();
    OpenFromHub();
    Press("ConfigurationB");
    WaitForScreen(RAILLEX_BIN_PIECES_YOU_NEED);
    WaitUntilSettled();
    // The first time shows how long after the press the steps are asked for.
    int64_t askedFor = -1;
    // The listener stays on for the second run and overwrites askedFor there, so the delay has to
    // be worked out before Continue is pressed again.
    Contexts().GetCurrentContext()->TransitionScreenEventData.Add(
        this, [&](UIActions, const std::string& screen, const auto&) {
            if (screen == "RAILLEX_BIN_BUILD_STEPS")
                askedFor = Time::Frame();
        });
    Press("ContinueButton");
    const int64_t pressed = Time::Frame();
    WaitForScreen(RAILLEX_BIN_BUILD_STEPS);
    const int64_t due = askedFor - pressed;
    // The second run steps four frames less than this delay, so a shorter one would leave no room
    // to open the prompt first.
    ASSERT_GT(due, 4);
    WaitUntilSettled();
    PressBack();
    WaitForScreen(RAILLEX_BIN_PIECES_YOU_NEED);
    WaitUntilSettled();

    // The second time, the portal's prompt is still coming in as they are due, as when the portal drops for a moment.
    Press("ContinueButton");
    // With a delay of 30 frames, this steps 26, the prompt is pushed, and the next four reach
    // frame 30 while the prompt is still coming in.
    Step(static_cast<int>(due) - 4);
    Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentScreen().Get(), UIActions::PushModal,
                                                     CONNECT_LOOPWAY);
    Step(4);
    // Checks the test's own premise: a refused modal means a transition is still running. If the
    // prompt had already settled, the wait below would pass without having tried the clash.
    ASSERT_FALSE(Screens().CanDoAction(UIActions::PushModal)) << "the prompt came in before the steps were due";
    WaitForScreen(RAILLEX_BIN_BUILD_STEPS, 10);
}

// Three visits in a row: in from the hub and out by Skip, in from the raceway menu and back, in
// from the hub and back. Each leaves one record, which gives the three statuses at the end.
TEST_F(GuidedBuildTest, BackLeavesForTheScreenThatCameInAndOnlyTheHubsWayInOffersSkip) {
    StartAsReturningPlayer();
    OpenFromHub();
    Press("SkipButton");
    WaitForScreen(RACEWAY_MENU);
    WaitUntilSettled();
    Press("RacewayBuildButton");
    WaitForScreen(RAILLEX_BIN_CONFIGURATION_CHOICE);
    WaitUntilSettled();
    EXPECT_FALSE(FindVisible("SkipButton"));
    PressBack();
    WaitForScreen(RACEWAY_MENU);
    // The menu goes back to the physical-play selection, not to the choice of configurations that
    // was skipped on the way to it.
    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    Press("PlayRacewayButton");
    WaitForScreen(RAILLEX_BIN_CONFIGURATION_CHOICE);
    WaitUntilSettled();
    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);

    EXPECT_THAT(Construction("status"), ElementsAre("Skip", "Back", "Back"));
    const std::vector<std::string> ids = Construction("raillexid");
    EXPECT_NE(ids[0], ids[1]) << "every visit has an id of its own";
}

TEST_F(GuidedBuildTest, TheProductChoiceLeadsToTheGuideOrThroughTheClassicTrackToTheRaceway) {
    StartAsReturningPlayer();
    OpenFromHub();
    OpenScreen(RAILLEX_BIN_CHOOSE_PRODUCT);
    WaitUntilSettled();
    Shot("raillex_choose_product");
    EXPECT_TRUE(FindVisible("SkipButton"));
    Press("ClassicTrackButton");
    WaitForScreen(RAILLEX_BIN_CLASSIC_TRACK);
    WaitUntilSettled();
    Shot("raillex_classic_track");
    PressBack();
    WaitForScreen(RAILLEX_BIN_CHOOSE_PRODUCT);
    WaitUntilSettled();
    Press("RaillexBinButton");
    WaitForScreen(RAILLEX_BIN_CONFIGURATION_CHOICE);
    WaitUntilSettled();
    // Opens the screen directly, in place of a way through the buttons. The choice of
    // configurations left here adds no record, so the lists below hold just the product and
    // classic track screens, two of each.
    OpenScreen(RAILLEX_BIN_CLASSIC_TRACK);
    WaitUntilSettled();
    Press("ClassicNextButton");
    WaitForScreen(RACEWAY_MENU);

    EXPECT_THAT(Construction("productchoice"),
                ElementsAre("ClassicTrack", "ClassicTrack", "RaillexBin", "ClassicTrack"));
    EXPECT_THAT(Construction("stage"),
                ElementsAre("ProductSelect", "ClassicTrackBuild", "ProductSelect", "ClassicTrackBuild"));
}

// A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, while 30.5 becomes 30.
TEST_F(GuidedBuildTest, ReportedSecondsAreRoundedHalfToEvenAndListsJoinedWithCommas) {
    StartAsReturningPlayer();
    OpenFromHub();
    // The half in 30.5 is exact in a float, so it is a true tie; 1.2 and 7.9 show plain rounding
    // down and up, to 1 and 8.
    const std::vector<float> times{1.2f, 30.5f, 7.9f};
    const std::vector<int> views{2, 1, 0};
    Build()->PostEvent("RaillexBin", "Ring", "TrackBuild", "Back", 2.5f, &times, &views);
    // Without the two lists the record still has their columns, as empty text.
    Build()->PostEvent("RaillexBin", "Ring", "PiecesRequired", "Back", 3.5f);
    StepSeconds(0.1);
    EXPECT_THAT(Construction("timepreparing"), ElementsAre("2", "4"));
    EXPECT_THAT(Construction("timebuilding"), ElementsAre("1,30,8", ""));
    EXPECT_THAT(Construction("buildstepviews"), ElementsAre("2,1,0", ""));
}

TEST_F(GuidedBuildTest, ATrackWithoutItsTemplateBuildsNothingAndWithoutTheSceneCameraTheTrackStillStands) {
    StartAsReturningPlayer();
    OpenFromHub();
    // Works on the context directly, with no build screen open, because the screens offer no way
    // to a missing camera or an empty definition.
    const Ref<RaillexBinMetaStateContext> build = Build();
    ASSERT_EQ(build->Definitions().size(), 4u);
    // With no scene there is no camera to hand to the track. SetTrack must still put the track up
    // and size the lists to its five steps.
    build->SceneBehaviour = nullptr;
    build->SetTrack(build->Definitions().front());
    ASSERT_TRUE(build->TrackBehaviour);
    EXPECT_EQ(build->EventBuildStepViews, std::vector<int>(5, 0));

    // A definition with nothing set has no track to make. The one that stood before must go, and
    // the lists become empty instead of keeping five zeros.
    build->SetTrack(std::make_shared<RaillexBinConfigurationDefinition>());
    Step(2);
    EXPECT_FALSE(build->TrackBehaviour);
    EXPECT_TRUE(build->EventBuildStepViews.empty());
}

class ClassicSlideshowTest : public JourneyTest {};

TEST_F(ClassicSlideshowTest, OffersToStayAwayFromItsFourthShowingAndItsButtonMovesTheSequenceOn) {
    using Slot = FTUEManager::FTUE_Screen;
    StartAsReturningPlayer();
    WaitForScreen(HOME);
    // The slide show asks for the portal while it shows.
    QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    StepUntil("the portal", IsPortalConnected, 10);
    // One showing, in a fresh sequence that ends on the credits. Reaching that screen after
    // "dismiss" is the proof that the button moved the sequence on.
    const auto showing = [&] {
        ScreenSequence sequence = NewSequence();
        sequence->sequenceEndScreen = CREDITS;
        OpenScreen(RAILLEX_CLASSIC_SCREEN, sequence);
        WaitUntilSettled();
    };
    for (int shown = 1; shown <= 3; ++shown) {
        showing();
        EXPECT_FALSE(FindVisible("dontShowAgain")) << shown;
        Press("dismiss");
        WaitForScreen(CREDITS);
    }
    // The fourth showing is the first to offer the choice. Pressing it does not close the slide
    // show; "dismiss" is still needed to go on.
    showing();
    Shot("raillex_classic_slideshow");
    Press("dontShowAgain");
    Step();
    Press("dismiss");
    WaitForScreen(CREDITS);
    EXPECT_TRUE(ApplicationBehaviour::FTUEManager()->DontShowMeAgain(Slot::Raillex));
    std::vector<ScreenEnums> stack;
    // Once the player has opted out, asking for the slide show adds nothing to the stack of
    // screens to come.
    ApplicationBehaviour::FTUEManager()->AddFTUEScreensToStack(stack, RAILLEX_CLASSIC_SCREEN);
    EXPECT_TRUE(stack.empty());
}

} // namespace
} // namespace Testing
