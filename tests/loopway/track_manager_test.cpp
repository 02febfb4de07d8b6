/*
 * Checks the track manager and the portal bridge beneath the screens, in the free-play world. A
 * change on the simulated track set is reported through the portal, held by the bridge for a
 * second of quiet, then published to the manager, which lays the pieces; drive-bys come back as
 * LapComplete events. Tests therefore change the toys, step time with Publish or Settle, and then
 * read the manager or what their own handlers collected. Distances and lap speeds are compared
 * with sums of piece lengths.
 */
#include "app/analytics/prepared_events.h"
#include "devicelink/hub_fixture.h"
#include "engine/scene/scenes.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_utils.h"
#include "loopway/pieces/loopway_piece_behaviour.h"

namespace Testing {
namespace {

using namespace testing;
using Engine::Ref;
using Loopway::LoopwayManagerBehaviour;
using Loopway::LoopwayPieceBehaviour;
using Piece = Sandbox::TrackSet::Piece;
using Side = Sandbox::TrackSet::Side;
using enum Sandbox::TrackSet::PieceType;

constexpr int64_t Apn = 1101783080;

/// The free-play world over the simulated portal, track set and booster.
class TrackManagerTest : public HubTest {
protected:
    // The order matters: portal and booster are ready before the world loads, and the manager can
    // be fetched only after the load and a few steps. A fatal failure here keeps GoogleTest from
    // running the test body, so the tests use the manager without checking it again.
    void SetUp() override {
        HubTest::SetUp();
        Connect();
        Toys().trackSet.SetBoosterAttached(true);
        Settle();
        Engine::Scenes::Load("MetaState_LoopwayFreeWorld", Engine::LoadMode::Additive);
        Step(3);
        manager = LoopwayManagerBehaviour::Instance();
        ASSERT_TRUE(manager);
        // Collects the laps for the tests to read. The unnamed integer is not used by any of them.
        manager->LapComplete.Add(&laps, [this](const std::string& uid, float time, float speed, int, bool cheat) {
            laps.seen.push_back({uid, time, speed, cheat});
        });
    }

    // Adds outward from what already lies on that side, so a second call extends the track and
    // does not replace it; Lay is the one that replaces.
    void Build(Side side, std::initializer_list<Piece> pieces) {
        for (const Piece& piece : pieces)
            Toys().trackSet.AddPiece(side, piece);
        Publish();
    }

    /// Every report restarts the bridge's second of waiting, and the portal repeats a report unasked.
    void Publish() { StepSeconds(2.5); }

    struct Lap {
        std::string uid;
        float time;
        float speed;
        bool cheat;
    };
    // Derives from Engine::Object because an event takes such an object as the owner of a handler.
    // Some tests create an empty one for that purpose alone.
    struct Laps : Engine::Object {
        std::vector<Lap> seen;
    } laps;

    Engine::Ref<LoopwayManagerBehaviour> manager;
};

TEST_F(TrackManagerTest, PlacesEachReportedPieceOnItsNeighboursConnectorAndClosesARing) {
    Build(Side::Ahead, {{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}});
    // Four pieces and the portal, which counts as a piece. One curve is still missing, so the ring
    // is open.
    EXPECT_EQ(manager->TrackTotalPieces(), 5);
    EXPECT_FALSE(manager->TrackIsLooped());
    const Loopway::LoopwayArray& track = manager->CurrentPieces();
    // Index 0 is the portal and positive indices run outward ahead of it, so starting at 1 also
    // checks the joint with the portal. Pieces behind have negative indices and are not walked
    // here.
    for (int index = 1; index <= track.Last(); ++index) {
        const auto* before = dynamic_cast<LoopwayPieceBehaviour*>(track[index - 1]);
        const auto* piece = dynamic_cast<LoopwayPieceBehaviour*>(track[index]);
        ASSERT_TRUE(before && piece);
        // The joint is where one piece's backward connector meets the forward connector of the
        // piece before it; a perfect fit gives zero.
        const Vec3 gap = piece->GetConnectorPosition(piece->BackwardConnectorType()) -
                         before->GetConnectorPosition(before->ForwardConnectorType());
        EXPECT_LT(glm::length(gap), 0.01f) << index;
    }

    Build(Side::Ahead, {{BankedCurve}});
    EXPECT_TRUE(manager->TrackIsLooped());
    Shot("track_ring");
    // The portal and three straights at 0.305 each, and two curves at 0.825: 1.22 + 1.65 = 2.87.
    EXPECT_NEAR(manager->TrackLengthTotal(), 0.305f * 4 + 0.825f * 2, 1e-4);
    EXPECT_FALSE(manager->TrackHasChicane());
}

TEST_F(TrackManagerTest, AReportOneShorterRemovesOnlyTheOutermostPiece) {
    Build(Side::Ahead, {{Track12Inch}, {Loop}, {Track6Inch}});
    Build(Side::Behind, {{JumpLaunch}});
    EXPECT_EQ(manager->TrackNumLoopsTotal(), 1);
    EXPECT_EQ(manager->TrackNumJumpsTotal(), 1);
    Toys().trackSet.RemoveLastPiece(Side::Ahead);
    Publish();
    // Portal, straight, loop and the jump behind; only the short straight has gone.
    EXPECT_EQ(manager->TrackTotalPieces(), 4);
    EXPECT_EQ(manager->GetPieceIDFromIndex(2), Nimbra::LoopwayIDs::Loop);
    // Here -1 is a position and not a failed search: the jump is still on the track, one place
    // behind the portal.
    EXPECT_EQ(manager->SetupContainsPiece(Nimbra::LoopwayIDs::Jump), -1);
}

TEST_F(TrackManagerTest, UnpluggingTheBoosterEmptiesTheTrackToThePortal) {
    Build(Side::Ahead, {{Track12Inch}, {Track12Inch}});
    Toys().trackSet.SetBoosterAttached(false);
    Publish();
    // An empty track counts one, never zero, since the portal itself remains.
    EXPECT_EQ(manager->TrackTotalPieces(), 1);
}

TEST_F(TrackManagerTest, TimesLapsBetweenDriveBysAndFlagsImpossibleSpeeds) {
    Build(Side::Ahead, {{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}});
    ASSERT_TRUE(manager->TrackIsLooped());
    const Sandbox::CarTag tag = Sandbox::CarTag::Of(Apn);
    // Three passes make two laps, as the first one only starts the timing.
    Toys().portal.DriveThrough(tag, 2);
    StepSeconds(2.5);
    Toys().portal.DriveThrough(tag, 2);
    StepSeconds(0.05);
    Toys().portal.DriveThrough(tag, 2);
    Settle();
    ASSERT_EQ(laps.seen.size(), 2u);
    const float length = 0.305f * 4 + 0.825f * 2;
    EXPECT_NEAR(laps.seen[0].time, 2.5, 0.05);
    // Computed from the measured time and not from 2.5, so a step of jitter does not break the
    // narrow tolerance. At exactly 2.5 seconds it is 2.87 / 2.5 * 71.58, about 82.
    EXPECT_NEAR(laps.seen[0].speed, length / laps.seen[0].time * 71.582077f, 0.01);
    EXPECT_FALSE(laps.seen[0].cheat);
    // 2.87 in 0.05 seconds would come to about 4100; such a lap is reported with the fixed speed
    // 999 and flagged.
    EXPECT_EQ(laps.seen[1].speed, 999);
    EXPECT_TRUE(laps.seen[1].cheat);
}

TEST_F(TrackManagerTest, DetectsPumpsAsRisesOfMoreThanAHundredRevolutions) {
    int pumps = 0;
    Laps owner;
    manager->PumpAction.Add(&owner, [&](int) { ++pumps; });
    Toys().trackSet.PumpBooster();
    StepSeconds(0.5);
    EXPECT_EQ(pumps, 1);
    // Lets the revs drop again, so that the next pump shows as a fresh rise.
    StepSeconds(6);
    Toys().trackSet.PumpBooster();
    StepSeconds(0.5);
    EXPECT_EQ(pumps, 2);
}

TEST_F(TrackManagerTest, TheBridgePublishesASecondAfterTheLastReportAndNothingForAChangeUndoneMeanwhile) {
    struct Published : Engine::Object {
        // Each published track ahead of the portal, with the time at which it arrived.
        std::vector<std::pair<double, Loopway::PieceConfigList>> ahead;
        std::vector<Nimbra::TrackChangeEvent> records;
    } published;
    const Ref<Loopway::LoopwayPortalOutput> bridge = Loopway::LoopwayPortalOutput::Instance();
    ASSERT_TRUE(bridge);
    bridge->LoopwayTrackChanged.Add(&published,
                                    [&](const Loopway::PieceConfigList&, const Loopway::PieceConfigList& ahead) {
                                        published.ahead.emplace_back(Engine::Time::Now(), ahead);
                                    });
    // The record comes by non-const reference, so the copy taken here can include the columns that
    // the manager fills in.
    bridge->LoopwayTrackChangeTelemetry.Add(
        &published, [&](Nimbra::TrackChangeEvent& record) { published.records.push_back(record); });

    Toys().trackSet.AddPiece(Side::Ahead, {Track12Inch});
    StepSeconds(0.6);
    Toys().trackSet.AddPiece(Side::Ahead, {BankedCurve});
    const double second = Engine::Time::Now();
    StepUntil("the change", [&] { return !published.ahead.empty(); }, 3);
    // The wait restarts with each report. Counted from the first piece it would end 0.4 seconds
    // after the second, well outside the tolerance.
    EXPECT_NEAR(published.ahead[0].first - second, 1, 0.15);
    // Both pieces arrive in one publication; the first was never published alone.
    ASSERT_EQ(published.ahead[0].second.size(), 2u);
    EXPECT_EQ(published.ahead[0].second[1]->ID(), Nimbra::LoopwayIDs::Corner);
    // Records are made for each single change, so the last one describes the curve.
    ASSERT_FALSE(published.records.empty());
    const Nimbra::TrackChangeEvent& added = published.records.back();
    EXPECT_EQ(added.context, "Add");
    EXPECT_EQ(added.piecetype, "Corner");
    // One piece, the straight, lies between the curve and the portal.
    EXPECT_EQ(added.launchdistance, 1);
    EXPECT_EQ(added.adjacentpiece, "LongStraight");
    EXPECT_EQ(added.uniqueraceid, manager->UniqueRaceId) << "the manager writes its columns into every record";
    EXPECT_EQ(added.expectedtracksetup, "") << "free play has no designed track";

    // A piece put on and taken off again within the wait is recorded both ways and never published.
    published.records.clear();
    Toys().trackSet.AddPiece(Side::Ahead, {Loop});
    // Long enough for the loop to be reported and recorded, short enough to stay within the second
    // before publishing.
    StepSeconds(0.3);
    Toys().trackSet.RemoveLastPiece(Side::Ahead);
    Publish();
    // Still only the publication from the first half of the test.
    EXPECT_EQ(published.ahead.size(), 1u);
    std::vector<std::string> contexts;
    for (const Nimbra::TrackChangeEvent& record : published.records)
        contexts.push_back(record.context + " " + record.piecetype);
    EXPECT_THAT(contexts, ElementsAre("Add Loop", "Remove Loop"));
    EXPECT_EQ(manager->TrackTotalPieces(), 3);
}

TEST_F(TrackManagerTest, ARingReportedWithAnotherSplitAtThePortalIsNoChange) {
    Build(Side::Ahead, {{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}});
    ASSERT_TRUE(manager->TrackIsLooped());
    int changes = 0;
    Laps owner;
    // Subscribed after the ring is built, so that building it is not counted.
    Loopway::LoopwayPortalOutput::Instance()->LoopwayTrackChanged.Add(
        &owner, [&](const Loopway::PieceConfigList&, const Loopway::PieceConfigList&) { ++changes; });
    // The last curve now hangs behind the portal instead of closing the ring from ahead. Going
    // round from the portal, the pieces come in the same order.
    Toys().trackSet.Lay({{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}}, {{BankedCurve}});
    Publish();
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(manager->TrackTotalPieces(), 6);
}

TEST_F(TrackManagerTest, TheBoosterIsAnnouncedBeforeTheResetWhenPluggedInAndAfterItWhenUnplugged) {
    std::vector<std::string> order;
    Laps owner;
    const Ref<Loopway::LoopwayPortalOutput> bridge = Loopway::LoopwayPortalOutput::Instance();
    bridge->BoosterAttached.Add(&owner, [&] { order.push_back("attached"); });
    bridge->BoosterDetached.Add(&owner, [&] { order.push_back("detached"); });
    bridge->LoopwayReset.Add(&owner, [&] { order.push_back("reset"); });
    // SetUp has already plugged the booster in, so the test has to begin by unplugging it to get a
    // change.
    Toys().trackSet.SetBoosterAttached(false);
    Settle();
    Toys().trackSet.SetBoosterAttached(true);
    Settle();
    // An exact match, so a repeated announcement fails as well. A handler of the detaching finds
    // the reset already sent, while one of the attaching runs before it.
    EXPECT_THAT(order, ElementsAre("reset", "detached", "attached", "reset"));
}

TEST_F(TrackManagerTest, ASwapInMidTrackRebuildsThatSideFromThePieceSwappedOutward) {
    Build(Side::Ahead, {{Track12Inch}, {Track6Inch}, {Loop}, {Track12Inch}});
    // The track set counts from 0 at the piece next to the portal, so its 1 is the short straight,
    // which the manager holds at index 2.
    Toys().trackSet.ReplacePiece(Side::Ahead, 1, {JumpLaunch});
    Publish();
    std::vector<Nimbra::LoopwayIDs> kinds;
    for (int index = 1; index <= manager->CurrentPieces().Last(); ++index)
        kinds.push_back(manager->GetPieceIDFromIndex(index));
    using enum Nimbra::LoopwayIDs;
    // The loop and the last straight were not touched on the bench, yet they must be there again
    // after the rebuild.
    EXPECT_THAT(kinds, ElementsAre(LongStraight, Jump, Loop, LongStraight));
    EXPECT_EQ(manager->TrackNumJumpsTotal(), 1);
    // Added to the four pieces already lying ahead, which makes seven on that side.
    Build(Side::Ahead, {{JumpLanding}, {BankedCurve}, {FinishLine}});
    Build(Side::Behind, {{Track12Inch}, {BankedCurve, true}, {Track6Inch}});
    Shot("track_every_piece");
    // Every piece stands the right way up, however it was turned to meet its neighbour.
    for (const Nimbra::ILoopwayPiece* piece : manager->CurrentPieces().Pieces()) {
        const auto* placed = dynamic_cast<const LoopwayPieceBehaviour*>(piece);
        ASSERT_TRUE(placed);
        // Allows a tilt of less than three degrees; turning about the vertical does not affect it.
        EXPECT_GT(placed->GetObject().Up().y, 0.999f) << placed->ToString();
    }
    const Loopway::LoopwayArray& track = manager->CurrentPieces();
    for (int index = 1; index <= track.Last(); ++index) {
        const auto* before = dynamic_cast<LoopwayPieceBehaviour*>(track[index - 1]);
        const auto* piece = dynamic_cast<LoopwayPieceBehaviour*>(track[index]);
        ASSERT_TRUE(before && piece);
        EXPECT_LT(glm::length(piece->GetConnectorPosition(piece->BackwardConnectorType()) -
                              before->GetConnectorPosition(before->ForwardConnectorType())),
                  0.01f)
            << index;
    }
}

TEST_F(TrackManagerTest, MeasuresTheWayToTheFinishGateAndFindsChicanes) {
    // A toFinish of 0 stands for a track without a finish gate, and the check of
    // TrackIsUsingFinish depends on that.
    struct Case {
        std::vector<Piece> ahead, behind;
        float toFinish;
        int jumpsToFinish;
        bool chicane;
    };
    // The sums run from the portal's gate: 0.085 to its edge, then whole pieces, then the part of
    // the finish piece up to its gate. That part is 0.228, or 0.077 when the piece is turned
    // round, together the 0.305 of a long straight. The first row gives 0.778, the second 0.627.
    // The last two rows show that curves joined directly make a chicane and curves with the portal
    // between them do not.
    const Case cases[] = {
        {{{Track12Inch}, {JumpLaunch}, {FinishLine}}, {}, 0.085f + 0.305f + 0.16f + 0.228f, 1, false},
        {{{Track12Inch}, {JumpLaunch}, {FinishLine, true}}, {}, 0.085f + 0.305f + 0.16f + 0.077f, 1, false},
        {{{Track12Inch}}, {{FinishLine}}, 0.085f, 0, false},
        {{{BankedCurve}, {BankedCurve}}, {}, 0, 0, true},
        {{{BankedCurve}}, {{BankedCurve}}, 0, 0, false},
    };
    for (const Case& row : cases) {
        // Replaces both sides at once, so no row inherits pieces from the row before.
        Toys().trackSet.Lay(row.ahead, row.behind);
        Publish();
        SCOPED_TRACE(manager->TrackTotalPieces());
        EXPECT_EQ(manager->TrackIsUsingFinish(), row.toFinish > 0);
        EXPECT_NEAR(manager->TrackLengthToFinish(), row.toFinish, 1e-4);
        EXPECT_EQ(manager->TrackNumJumpsToFinish(), row.jumpsToFinish);
        EXPECT_EQ(manager->TrackHasChicane(), row.chicane);
    }
}

TEST_F(TrackManagerTest, FreePlayTimesLapsAcrossTheClocksWrapFromLeavingThePortalAndReportsNone) {
    Build(Side::Ahead, {{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}});
    int reported = 0;
    manager->LoopwayCarLapTelemetry.Add(&laps, [&](Nimbra::CarLapEvent&) { ++reported; });
    const Sandbox::CarTag car = Sandbox::CarTag::Of(Apn);
    // Sets the clock 700 milliseconds before its 32-bit count returns to zero. The car leaves
    // about 200 later, so the wrap falls roughly half a second into the lap.
    Toys().portal.SetClock(0xFFFFFFFFu - 699);
    Toys().portal.PutCarOn(car);
    StepSeconds(0.2);
    Toys().portal.TakeCarOff();
    StepSeconds(1.5);
    EXPECT_TRUE(laps.seen.empty()) << "leaving the portal starts a lap in free play, and ends none";
    Toys().portal.DriveThrough(car, 2);
    Settle();
    ASSERT_EQ(laps.seen.size(), 1u);
    // The clock reads about 4294966796 at the start and 1000 at the end; the difference modulo
    // 2^32 is 1500 milliseconds.
    EXPECT_NEAR(laps.seen[0].time, 1.5, 0.05);
    EXPECT_LT(Toys().portal.ClockMilliseconds(), 10'000u) << "the clock wrapped during the lap";
    // The lap above did complete, so the zero shows that free play sends no lap telemetry and not
    // that nothing happened.
    EXPECT_EQ(reported, 0);
}

} // namespace
} // namespace Testing
