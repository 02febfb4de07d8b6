/*
 * Works the toy bench panel by the names of its controls and by keys, then checks what became of
 * the simulated portal and track set and which events reached the game. Each test starts a
 * returning player's game and opens the panel with F1 before it presses a control. The toys' own
 * state comes from the Toys service. The game's side of it comes from registered event handlers,
 * which see toy events only once the game has connected to the sandbox portal. Presses build on
 * one another, so the selected car, piece and position carry over from step to step within a test.
 */
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/loopway_piece.h"
#include "sandbox/toys/toy_bench.h"
#include "sandbox/toys/toys.h"
#include "support/hardware_event_log.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using testing::HasSubstr;

class ToyBenchTest : public JourneyTest {
protected:
    static Sandbox::Toys& Toys() { return Service<Sandbox::Toys>(); }
};

TEST_F(ToyBenchTest, F1SlidesInAPanelThatWorksTheToys) {
    StartAsReturningPlayer();
    EXPECT_FALSE(FindVisible("putOn"));
    PressF1();
    Shot("toy_bench");

    Press("carNext");
    Press("putOn");
    ASSERT_TRUE(Toys().portal.CarOnPortal());
    // The bench starts on the first catalogue car, so a single carNext selects the second.
    EXPECT_EQ(Toys().portal.CarOnPortal()->apn, std::next(Catalogue().Cars.begin())->first);
    Press("takeOff");
    EXPECT_FALSE(Toys().portal.CarOnPortal());

    const float battery = Toys().portal.BatteryLevel();
    Press("batteryDown");
    // One press takes off a tenth of a full charge; the tolerance covers float rounding.
    EXPECT_NEAR(Toys().portal.BatteryLevel(), battery - 0.1f, 1e-4);
    Press("charging");
    EXPECT_TRUE(Toys().portal.IsCharging());
    Press("booster");
    EXPECT_TRUE(Toys().trackSet.BoosterAttached());
    Press("pieceNext");
    EXPECT_EQ(TextOf("pieceName"), "Short straight (6-inch track)");
    Press("addBehind");
    ASSERT_EQ(Toys().trackSet.Pieces(Sandbox::TrackSet::Side::Behind).size(), 1u);
    EXPECT_EQ(Toys().trackSet.Pieces(Sandbox::TrackSet::Side::Behind)[0].type,
              Sandbox::TrackSet::PieceType::Track6Inch);
    // The button is visible but cannot be pressed until a finish line is laid, which the addAhead
    // press below does.
    EXPECT_FALSE(CanPress(FindVisible("finishLine"))) << "no finish line lies on the track yet";
    // The first pieceNext went from index 0 to 1; five more reach index 6, the finish line.
    for (int piece = 1; piece < 6; ++piece)
        Press("pieceNext");
    EXPECT_EQ(TextOf("pieceName"), "Finish line");
    Press("addAhead");
    EXPECT_TRUE(CanPress(FindVisible("finishLine")));
    Press("power");
    EXPECT_FALSE(Toys().portal.IsPowered());

    PressF1();
    EXPECT_FALSE(Service<Sandbox::ToyBench>().IsOpen());
    EXPECT_FALSE(FindVisible("putOn"));
}

TEST_F(ToyBenchTest, TheBenchNamesEachPieceAsTheBuildGuideDoesWithTheBoxsNameBesideIt) {
    StartAsReturningPlayer();
    PressF1();
    // In the order of the piece arrows; the guide shows no finish line.
    const std::pair<const char*, const char*> pieces[] = {{"RAILLEX_BIN_PieceLong", " (12-inch track)"},
                                                          {"RAILLEX_BIN_PieceShort", " (6-inch track)"},
                                                          {"RAILLEX_BIN_PieceCurve", ""},
                                                          {"RAILLEX_BIN_PieceLoop", ""},
                                                          {"RAILLEX_BIN_PieceJump", ""},
                                                          {"RAILLEX_BIN_PieceLanding", ""}};
    // The name is checked before the arrow is pressed, so the loop leaves the selection one past
    // the last listed piece.
    for (const auto& [guide, box] : pieces) {
        EXPECT_EQ(TextOf("pieceName"), Nimbra::Localise(guide) + box);
        Press("pieceNext");
    }
    EXPECT_EQ(TextOf("pieceName"), "Finish line");
    // The arrows run in a ring: one step past the finish line is the first piece again.
    Press("pieceNext");
    Press("flip");
    EXPECT_EQ(TextOf("pieceName"), "Long straight (12-inch track), turned round");
    Shot("toy_bench_piece_names");
}

TEST_F(ToyBenchTest, TheWorkbenchTurnsPiecesRoundDrivesLapsAndPumpsByKey) {
    using Side = Sandbox::TrackSet::Side;
    StartAsReturningPlayer();
    PressF1();
    // Deriving from Engine::Object lets the counter be registered as the owner of a member
    // function handler.
    struct Counter : Engine::Object {
        void Count(const Nimbra::QXKitEvent&) { ++driveBys; }
        int driveBys = 0;
    } counter;
    Nimbra::QXKitBehaviour::Register(Nimbra::QXKitEvent::Type::carDriveBy, &counter, &Counter::Count);
    Nimbra::QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    StepUntil("the portal", [] { return Nimbra::IsPortalConnected(); }, 10);
    // With no piece on the track set, the car goes round a track of its own as long as the small ring: 2.87 toy
    // metres at 2 m/s, a lap every 1.44 s, and not one every few frames.
    EXPECT_EQ(TextOf("lapTime"), "1.4 s a lap");
    Press("laps");
    // The first lap counts at once and the second at 1.44 s; the third would come at 2.87 s, after
    // the 2.5 s are over, hence two drive-bys.
    StepSeconds(2.5);
    // The second press stops the laps, so that none runs on into the next count once the counter
    // is back at 0.
    Press("laps");
    EXPECT_EQ(counter.driveBys, 2);

    counter.driveBys = 0;
    Press("booster");
    Press("pieceNext");
    Press("pieceNext");
    // Turning round applies to the selected piece before it is laid, and addAhead carries it over
    // into the piece's reversed flag.
    Press("flip");
    EXPECT_EQ(TextOf("pieceName"), "Banked curve, turned round");
    Press("addAhead");
    ASSERT_EQ(Toys().trackSet.Pieces(Side::Ahead).size(), 1u);
    EXPECT_TRUE(Toys().trackSet.Pieces(Side::Ahead)[0].reversed);
    Press("laps");
    // Passes fall at 0, 0.565, 1.13, 1.695 and 2.26 s; a sixth at 2.825 s lies outside the 2.5 s,
    // hence five.
    StepSeconds(2.5);
    Press("laps");
    // 1.13 toy metres at 2 m/s: a lap every 0.565 s, the first at once.
    EXPECT_EQ(counter.driveBys, 5);

    // The speed is read before the key goes down, because the check is only that holding Q raises
    // it, not by how much.
    const int rpm = Toys().trackSet.BoosterRpm();
    HoldKey(Key::Q, true);
    StepSeconds(0.7);
    HoldKey(Key::Q, false);
    EXPECT_GT(Toys().trackSet.BoosterRpm(), rpm);
    Shot("toy_bench_track");
}

TEST_F(ToyBenchTest, TheWorkbenchReadsTagsThreeWaysSwapsMidTrackLaysWholeTracksAndNearsTheClocksWrap) {
    using Side = Sandbox::TrackSet::Side;
    using enum Sandbox::TrackSet::PieceType;
    using Type = Nimbra::QXKitEvent::Type;
    StartAsReturningPlayer();
    // The log exists before the portal connects, so that it can take in events from the first one
    // on.
    HardwareEventLog log;
    Nimbra::QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
    StepUntil("the portal", [] { return Nimbra::IsPortalConnected(); }, 10);
    PressF1();
    Press("booster");

    // A copy, then the first copy without a tag record and with a garbled one: the game reads the model, nothing and
    // a tag that names no car.
    const int64_t apn = Catalogue().Cars.begin()->first;
    // The copies run in a ring. Three presses reach the one without a tag record, a fourth the
    // garbled one, and a fifth a readable car with the same id as the first one put on.
    for (int tag = 0; tag < 3; ++tag)
        Press("copy");
    EXPECT_THAT(TextOf("carName"), HasSubstr("no tag record"));
    Press("putOn");
    Press("copy");
    EXPECT_THAT(TextOf("carName"), HasSubstr("garbled"));
    Press("putOn");
    Press("copy");
    Press("putOn");
    StepSeconds(0.5);
    // The car is never taken off in between, yet each putOn gives a carOnPortal event of its own,
    // in the order of the presses.
    const std::vector<Nimbra::QXKitEvent> carsOn = log.Of(Type::carOnPortal);
    ASSERT_EQ(carsOn.size(), 3u);
    // A missing record reads as 0 and a garbled one as -1, so the game can tell the two apart.
    EXPECT_EQ(carsOn[0].apn, 0);
    EXPECT_EQ(carsOn[1].apn, -1);
    EXPECT_EQ(carsOn[2].apn, apn);
    EXPECT_EQ(carsOn[0].id, carsOn[2].id) << "the same car, read without its record";
    // The game answers the garbled tag in a box, which the bench steps aside for until it is answered.
    EXPECT_THAT(AnswerMessageBox(), HasSubstr("The car's tag names no car"));
    StepUntil("the bench to come back", [this] { return CanPress(FindVisible("ringLoop")); }, 2);

    // A ring with a loop at once, then a corner swapped in for its second piece: the report keeps the order.
    Press("ringLoop");
    StepSeconds(0.5);
    // Guards the call of back() on the next line, which is undefined on an empty list.
    ASSERT_FALSE(log.Of(Type::trackChange).empty());
    EXPECT_EQ(log.Of(Type::trackChange).back().aheadPortal.size(), 11u);
    Press("pieceNext");
    Press("pieceNext");
    EXPECT_EQ(TextOf("swapPosition"), "1st ahead");
    // Positions on the bench count from 1, so "2nd ahead" is index 1 both in the track set and in
    // the game's report.
    Press("positionNext");
    EXPECT_EQ(TextOf("swapPosition"), "2nd ahead");
    Press("swap");
    StepSeconds(0.5);
    const std::vector<Sandbox::TrackSet::Piece>& ahead = Toys().trackSet.Pieces(Side::Ahead);
    // Still 11 pieces: a swap replaces one piece and inserts none, and the neighbour at index 2
    // stays as it was.
    ASSERT_EQ(ahead.size(), 11u);
    EXPECT_EQ(ahead[1].type, BankedCurve);
    EXPECT_EQ(ahead[2].type, Track12Inch);
    EXPECT_EQ(log.Of(Type::trackChange).back().aheadPortal.at(1)->ID(), Nimbra::LoopwayIDs::Corner);
    Press("lineFinish");
    EXPECT_EQ(Toys().trackSet.Pieces(Side::Ahead).back().type, FinishLine);
    // F is held over two steps but must give one finishLine event, so the key acts when it goes
    // down and not in each frame.
    HoldKey(Key::F, true);
    Step(2);
    HoldKey(Key::F, false);
    StepSeconds(0.5);
    EXPECT_EQ(log.Of(Type::finishLine).size(), 1u);
    Press("clearTrack");
    EXPECT_TRUE(Toys().trackSet.Pieces(Side::Ahead).empty());

    // Just before the wrap, two drive-bys a second apart straddle it.
    Press("clockWrap");
    EXPECT_GE(Toys().portal.ClockMilliseconds(), 0xFFFFFFFFu - 10'000);
    // This leaves 500 ms until the 32-bit clock starts again at 0. The first drive-by is stamped
    // near 4294966796 and the second, a second later, near 500.
    Toys().portal.SetClock(0xFFFFFFFFu - 499);
    Press("driveThrough");
    StepSeconds(1);
    Press("driveThrough");
    StepSeconds(0.5);
    const std::vector<Nimbra::QXKitEvent> driveBys = log.Of(Type::carDriveBy);
    ASSERT_EQ(driveBys.size(), 2u);
    EXPECT_GT(driveBys[0].timeStamp, driveBys[1].timeStamp);
    // The unsigned difference wraps as the clock does: 500 - 4294966796 is 1000 modulo 2^32. Code
    // that compares the two stamps directly would take the later drive-by for the earlier one.
    EXPECT_NEAR(static_cast<double>(driveBys[1].timeStamp - driveBys[0].timeStamp), 1000, 50);
    Shot("toy_bench_workbench");
}

} // namespace
} // namespace Testing
