/*
 * Plays free play through the game's own screens: buttons are pressed, pieces laid and cars driven
 * on the simulated toys, and the gauges, scene objects, screens and recorded server calls are read
 * back. StartWithAToyCar runs before the toys are touched, because it links the portal and sets
 * the tag that the drive-bys use. What happens on the toys reaches the mode as simulated time is
 * stepped, so an action is followed by a wait before the check on it.
 */
#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/metastate/screen_sequence.h"
#include "backend/server/requests.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/graphics.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/pieces/loopway_piece_behaviour.h"
#include "minigames/widgets/slider_view_behaviour.h"
#include "platform/encoding.h"
#include "sandbox/game_server/game_server.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"

#include "booster_sound.h"
#include "toy_mode_fixture.h"

namespace Testing {
namespace {

using enum ScreenEnums;
using Piece = Sandbox::TrackSet::Piece;
using Side = Sandbox::TrackSet::Side;
using enum Sandbox::TrackSet::PieceType;

class FreePlayTest : public WithTheBoosterHeard<ToyModeTest> {
protected:
    void EnterFreePlay() { EnterFromTheHub("PlayFreePlayButton", FREEPLAY); }

    /// The number that a gauge shows.
    std::string GaugeText(std::string_view gauge) const {
        // A hidden gauge and an object without a slider both give the placeholder, so a comparison
        // fails with readable text instead of dereferencing null. The text is returned unparsed
        // because the speed gauge can also read DNF.
        const Ref<SceneObject> object = FindVisible(gauge);
        const Ref<SliderViewBehaviour> slider = object ? object->GetComponent<SliderViewBehaviour>() : nullptr;
        return slider ? slider->TextValue->GetText() : "<no gauge>";
    }
};

TEST_F(FreePlayTest, LapsShowTheirTimesAndSpeedsAndBackReportsThemToTheServer) {
    StartWithAToyCar();
    EnterFreePlay();
    // With the portal these five close a ring: the portal and one straight on one side, two
    // straights on the other, and a curve at each end.
    for (const Piece piece : {Piece{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}})
        Toys().trackSet.AddPiece(Side::Ahead, piece);
    // Must outlast the second of quiet for which a track change is held back, counted from the
    // last piece added.
    StepSeconds(3);
    const auto manager = Loopway::LoopwayManagerBehaviour::Instance();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->TrackIsLooped());

    // The first pass starts the lap and the second ends it, so the two seconds stepped between
    // them are the lap time expected below.
    Toys().portal.DriveThrough(tag, 1.5f);
    StepSeconds(2);
    Toys().portal.DriveThrough(tag, 1.5f);
    StepSeconds(1);
    Shot("free_play");
    // This is the speed at the gates: 1.5 times 71.58, the factor used in track_manager_test.cpp,
    // is 107.4. The average over 2.87 of track in two seconds would read about 103 instead.
    EXPECT_EQ(GaugeText("SpeedGauge"), "107");
    const std::string lapTime = GaugeText("LapTimeGauge");
    EXPECT_NEAR(std::stof(lapTime), 2.0, 0.1) << lapTime;

    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    const std::vector<Platform::Json> ends = Server().Calls(BackendEvents::MiniGameEnd);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_GT(ends[0].at("playerStats").at("PlayerDistanceP").get<float>(), 0);
}

TEST_F(FreePlayTest, TheBoosterIsHeardItsEngineFollowingTheRevsAndEachPumpTheHarderTheStrongerThePush) {
    StartWithAToyCar();
    EnterFreePlay();
    ExpectTheBoosterHeard();
    PressBack();
    // The quiet is checked only once the selection screen is in, so an engine sound that outlived
    // the mode would be caught.
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    ExpectTheBoosterGoneQuiet();
}

TEST_F(FreePlayTest, APieceGrowsInAsItIsLaidAndShrinksAwayWhenTakenOut) {
    StartWithAToyCar();
    EnterFreePlay();
    // Finds the outermost laid piece, or null when there is none. The portal stays on the track
    // after the removal, so the wait for null further down relies on the cast passing over it.
    const auto laid = [] {
        const std::vector<Loopway::ILoopwayPiece*> pieces =
            Loopway::LoopwayManagerBehaviour::Instance()->CurrentPieces().Pieces();
        Ref<SceneObject> last;
        for (Loopway::ILoopwayPiece* piece : pieces) {
            if (auto* legacy = dynamic_cast<Loopway::LegacyLoopwayPieceBehaviour*>(piece))
                last = Ref<SceneObject>(&legacy->GetObject());
        }
        return last;
    };
    Toys().trackSet.AddPiece(Side::Ahead, Piece{Track12Inch});
    StepUntil("the piece laid", [&] { return static_cast<bool>(laid()); }, 3);
    // Kept across the removal on purpose: the Ref does not hold the object alive, and turns false
    // once the object is destroyed, which the last check reads.
    const Ref<SceneObject> piece = laid();
    // The growth is played on this child alone. Scaling the piece itself would move its
    // connectors, and with them the next piece.
    const Ref<SceneObject> shape = piece->FindChild("Model");
    ASSERT_TRUE(shape);
    // Few enough steps to catch the growth midway; after many more the shape would have reached
    // full size and the upper bound would fail.
    Step(8);
    EXPECT_GT(shape->LocalScale().x, 0.05f);
    EXPECT_LT(shape->LocalScale().x, 0.9f) << "it grows";
    EXPECT_FLOAT_EQ(piece->LocalScale().x, 1) << "while its ends stay where the next piece joins";
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(shape->LocalScale().x, 1) << "and settles at its size";

    Toys().trackSet.RemoveLastPiece(Side::Ahead);
    // The piece leaves the manager's list first and its object lives on to shrink, so an empty
    // list does not yet mean a destroyed object.
    StepUntil("the piece taken out", [&] { return !laid(); }, 3);
    Step(6);
    ASSERT_TRUE(piece) << "it shrinks before it goes";
    EXPECT_LT(shape->LocalScale().x, 0.9f);
    StepSeconds(0.5);
    EXPECT_FALSE(piece);
}

TEST_F(FreePlayTest, EachVisitShowsTheTrackThatIsOnTheBenchThen) {
    StartWithAToyCar();
    // Laid before the mode opens, so the manager has to take up a track that is already there
    // instead of one built under its eyes.
    Toys().trackSet.Lay({Piece{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}});
    EnterFreePlay();
    StepSeconds(3);
    ASSERT_TRUE(Loopway::LoopwayManagerBehaviour::Instance());
    EXPECT_EQ(Loopway::LoopwayManagerBehaviour::Instance()->TrackTotalPieces(), 6) << "five pieces and the portal";
    EXPECT_TRUE(Loopway::LoopwayManagerBehaviour::Instance()->TrackIsLooped());
    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);

    // Away from free play the player builds something else.
    Toys().trackSet.Lay({Piece{Track12Inch}, {Track12Inch}});
    // Gives the new track time to be reported while the selection screen is up, so that the change
    // falls outside free play.
    StepSeconds(2);
    // EnterFreePlay begins with a button of the hub, so the test has to go back there first.
    PressBack();
    WaitForScreen(HOME);
    EnterFreePlay();
    StepSeconds(3);
    const auto manager = Loopway::LoopwayManagerBehaviour::Instance();
    ASSERT_TRUE(manager);
    // The two straights and the portal. Nine would mean that the first visit's six pieces were
    // still counted.
    EXPECT_EQ(manager->TrackTotalPieces(), 3);
    EXPECT_FALSE(manager->TrackIsLooped());
    Shot("free_play_second_visit");
}

TEST_F(FreePlayTest, TheGaugesGlowWithTheBoosterAndShowAnImpossibleLapAsDidNotFinishAndLeavingTwiceEndsOnce) {
    StartWithAToyCar();
    EnterFreePlay();
    const auto visible = [this](std::string_view name) { return static_cast<bool>(FindVisible(name)); };
    EXPECT_TRUE(visible("RPMSpinner"));
    EXPECT_FALSE(visible("RPMBlueGlow"));
    // Pumped without a step between, so the revs add up past the red line before they can fall.
    for (int pump = 0; pump < 4; ++pump)
        Toys().trackSet.PumpBooster();
    StepSeconds(0.3);
    EXPECT_TRUE(visible("RPMRedGlow")) << Loopway::LoopwayPortalOutput::Instance()->RPM;
    EXPECT_FALSE(visible("RPMSpinner"));
    // The revs fall by themselves after pumping. Waiting on the value keeps the test free of how
    // long that takes, and the two steps after it let the gauge follow.
    StepUntil("the booster below the red line", [] { return Loopway::LoopwayPortalOutput::Instance()->RPM < 2500; });
    Step(2);
    EXPECT_TRUE(visible("RPMBlueGlow"));
    EXPECT_FALSE(visible("RPMRedGlow"));

    for (const Piece piece : {Piece{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}})
        Toys().trackSet.AddPiece(Side::Ahead, piece);
    StepSeconds(3);
    // The same uppercase hex that StartWithAToyCar registers with the server. The lowercase check
    // needs at least one letter in it to differ.
    const std::string uid = ToUpper(Platform::ToHex(tag.uid));
    EXPECT_TRUE(Loopway::LoopwayManagerBehaviour::IsCarScanned(uid));
    EXPECT_FALSE(Loopway::LoopwayManagerBehaviour::IsCarScanned(ToLower(uid))) << "tags compare exactly";

    Toys().portal.DriveThrough(tag, 1.5f);
    StepSeconds(1);
    // A crawl through the gates, under a mile an hour, leaves the speed shown.
    Toys().portal.DriveThrough(tag, 0.01f);
    StepSeconds(1.5);
    // 0.01 times 71.58 is about 0.7, so the gauge still holds the 107 of the pass before.
    EXPECT_EQ(GaugeText("SpeedGauge"), "107");
    // A lap in a twentieth of a second is no lap.
    Toys().portal.DriveThrough(tag, 1.5f);
    StepSeconds(0.05);
    Toys().portal.DriveThrough(tag, 1.5f);
    StepSeconds(1.5);
    // The manager flags a lap this short on the same ring as a cheat with speed 999; the gauges
    // turn that into DNF and a zero time.
    EXPECT_EQ(GaugeText("SpeedGauge"), "DNF");
    EXPECT_EQ(GaugeText("LapTimeGauge"), "0.00");
    Shot("free_play_dnf");

    PressBack();
    // Pressed at once, while the first press is still closing the mode; a second closing would
    // send a second MiniGameEnd.
    PressBack();
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    EXPECT_EQ(Server().Calls(BackendEvents::MiniGameEnd).size(), 1u);
}

TEST_F(FreePlayTest, AForeignCarIsRefusedAndADroppedPortalAsksForItThenLeadsBackToTheHub) {
    StartWithAToyCar();
    EnterFreePlay();
    // Same apn as the player's car but another tag, so ownership has to be decided by the single
    // car and not by its model.
    Toys().portal.DriveThrough(Sandbox::CarTag::Of(tag.apn, 7), 1.5f);
    EXPECT_THAT(AnswerMessageBox(MessageBoxButton::No), testing::HasSubstr(Localise("MESSAGEBOX_CarNotOwnedBody")));
    EXPECT_TRUE(IsOnScreen(FREEPLAY));

    Toys().portal.SetPowered(false);
    WaitForScreen(CONNECT_LOOPWAY);
    Shot("connect_loopway");
    Press("PesterBackButton");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    // Leaving from the portal prompt sends no MiniGameEnd, unlike the back button in play or a Yes
    // to the foreign car's box, which send one each.
    EXPECT_TRUE(Server().Calls(BackendEvents::MiniGameEnd).empty());
}

TEST_F(FreePlayTest, TheBenchStepsAsideForThePortalsPromptThatItsOwnSwitchRaisesAndComesBackOnceItHasGone) {
    const auto benchOpen = [] { return Service<Sandbox::ToyBench>().IsOpen(); };
    StartWithAToyCar();
    EnterFreePlay();
    PressF1();
    Press("power");
    WaitForScreen(CONNECT_LOOPWAY);
    ASSERT_TRUE(Screens().HasModals()) << "the prompt lies over play as a box of the game's own";
    EXPECT_FALSE(benchOpen());
    // Switched on directly, because the bench and its switch are hidden behind the prompt.
    Toys().portal.SetPowered(true);
    Press("ConnectPortalButton");
    WaitForScreen(FREEPLAY, 20);
    StepUntil("the bench to come back", benchOpen, 1);

    // Put away by hand while the prompt is up, the bench stays away after it.
    Press("power");
    WaitForScreen(CONNECT_LOOPWAY);
    // The bench has stepped aside by now, so the first press opens it and the second puts it away.
    PressF1();
    PressF1();
    Toys().portal.SetPowered(true);
    Press("ConnectPortalButton");
    WaitForScreen(FREEPLAY, 20);
    // As long as the bench was given to come back above, so one that wrongly returned would be
    // open by now.
    StepSeconds(1);
    EXPECT_FALSE(benchOpen());
}

TEST_F(FreePlayTest, APortalLinkedBeforeTheConnectScreenHasComeInLeadsOnIntoPlay) {
    StartWithAToyCar();
    Press("PhysicalPlayButton");
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    WaitUntilSettled();
    // The way into play was planned while the portal was away, and the portal linked before its prompt came in.
    const auto sequence = std::make_shared<NimbraSequentialScreenTransitionData>();
    sequence->Push(PHYSICAL_CAR_SELECT);
    Contexts().GetCurrentContext()->TransitionScreen(Screens().GetCurrentTopScreen().Get(), UIActions::SetScreen,
                                                     CONNECT_LOOPWAY, sequence);
    WaitForScreen(PHYSICAL_CAR_SELECT, 10);
}

TEST_F(FreePlayTest, APortalSwitchedBackOnAfterTheGameGaveUpLookingIsLinkedByConnectAndPlayGoesOn) {
    StartWithAToyCar();
    EnterFreePlay();
    Toys().portal.SetPowered(false);
    WaitForScreen(CONNECT_LOOPWAY);
    StepSeconds(5);
    Toys().portal.SetPowered(true);
    StepSeconds(5);
    // Guards the premise: had the game still been searching, it would have linked by itself and
    // the press below would prove nothing.
    ASSERT_TRUE(IsOnScreen(CONNECT_LOOPWAY)) << "the game stopped looking for the portal by itself";
    Press("ConnectPortalButton");
    WaitForScreen(FREEPLAY, 20);
    EXPECT_TRUE(IsPortalConnected());
    Toys().trackSet.SetBoosterAttached(true);
    Toys().portal.DriveThrough(tag, 1.5f);
    StepSeconds(2);
    Toys().portal.DriveThrough(tag, 1.5f);
    StepSeconds(1);
    // No pieces are laid here, so 107 can come only from the speed at the gates.
    EXPECT_EQ(GaugeText("SpeedGauge"), "107") << "the mode hears the portal again";
}

TEST_F(FreePlayTest, LeavingForAForeignCarAsksOnceEvenWhenAnotherDrivesByAsTheModeCloses) {
    StartWithAToyCar();
    EnterFreePlay();
    Toys().portal.DriveThrough(Sandbox::CarTag::Of(tag.apn, 7), 1.5f);
    AnswerMessageBox(MessageBoxButton::Yes);
    // A second unowned car, driven before the selection screen is waited for, so that it passes
    // while the mode is closing.
    Toys().portal.DriveThrough(Sandbox::CarTag::Of(tag.apn, 8), 1.5f);
    WaitForScreen(PHYSICAL_PLAY_SELECTION);
    WaitUntilSettled();
    // True only while no box is up; settling first gives a late one time to appear.
    EXPECT_TRUE(UIMessageBox::CanShowMessageBox()) << "asked again after the player chose to leave";
    EXPECT_EQ(Server().Calls(BackendEvents::MiniGameEnd).size(), 1u);
}

} // namespace
} // namespace Testing
