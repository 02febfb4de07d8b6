#include "devicelink/hub_fixture.h"
#include "engine/scene/scenes.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_utils.h"
#include "loopway/pieces/loopway_piece_behaviour.h"

namespace Testing {
namespace {

using namespace testing;
using Loopway::LoopwayManagerBehaviour;
using Loopway::LoopwayPieceBehaviour;
using Piece = Sandbox::TrackSet::Piece;
using Side = Sandbox::TrackSet::Side;
using enum Sandbox::TrackSet::PieceType;

constexpr int64_t Apn = 1101783080;

/// The free-play world over the simulated portal, track set and booster.
class TrackManagerTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Connect();
        Toys().trackSet.SetBoosterAttached(true);
        Settle();
        Engine::Scenes::Load("MetaState_LoopwayFreeWorld", Engine::LoadMode::Additive);
        Step(3);
        manager = LoopwayManagerBehaviour::Instance();
        ASSERT_TRUE(manager);
        manager->LapComplete.Add(&laps, [this](const std::string& uid, float time, float speed, int, bool cheat) {
            laps.seen.push_back({uid, time, speed, cheat});
        });
    }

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
    struct Laps : Engine::Object {
        std::vector<Lap> seen;
    } laps;

    Engine::Ref<LoopwayManagerBehaviour> manager;
};

TEST_F(TrackManagerTest, PlacesEachReportedPieceOnItsNeighboursConnectorAndClosesARing) {
    Build(Side::Ahead, {{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}});
    EXPECT_EQ(manager->TrackTotalPieces(), 5);
    EXPECT_FALSE(manager->TrackIsLooped());
    const Loopway::LoopwayArray& track = manager->CurrentPieces();
    for (int index = 1; index <= track.Last(); ++index) {
        const auto* before = dynamic_cast<LoopwayPieceBehaviour*>(track[index - 1]);
        const auto* piece = dynamic_cast<LoopwayPieceBehaviour*>(track[index]);
        ASSERT_TRUE(before && piece);
        const Vec3 gap = piece->GetConnectorPosition(piece->BackwardConnectorType()) -
                         before->GetConnectorPosition(before->ForwardConnectorType());
        EXPECT_LT(glm::length(gap), 0.01f) << index;
    }

    Build(Side::Ahead, {{BankedCurve}});
    EXPECT_TRUE(manager->TrackIsLooped());
    Shot("track_ring");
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
    EXPECT_EQ(manager->TrackTotalPieces(), 4);
    EXPECT_EQ(manager->GetPieceIDFromIndex(2), Nimbra::LoopwayIDs::Loop);
    EXPECT_EQ(manager->SetupContainsPiece(Nimbra::LoopwayIDs::Jump), -1);
}

TEST_F(TrackManagerTest, UnpluggingTheBoosterEmptiesTheTrackToThePortal) {
    Build(Side::Ahead, {{Track12Inch}, {Track12Inch}});
    Toys().trackSet.SetBoosterAttached(false);
    Publish();
    EXPECT_EQ(manager->TrackTotalPieces(), 1);
}

TEST_F(TrackManagerTest, TimesLapsBetweenDriveBysAndFlagsImpossibleSpeeds) {
    Build(Side::Ahead, {{Track12Inch}, {BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}});
    ASSERT_TRUE(manager->TrackIsLooped());
    const Sandbox::CarTag tag = Sandbox::CarTag::Of(Apn);
    Toys().portal.DriveThrough(tag, 2);
    StepSeconds(2.5);
    Toys().portal.DriveThrough(tag, 2);
    StepSeconds(0.05);
    Toys().portal.DriveThrough(tag, 2);
    Settle();
    ASSERT_EQ(laps.seen.size(), 2u);
    const float length = 0.305f * 4 + 0.825f * 2;
    EXPECT_NEAR(laps.seen[0].time, 2.5, 0.05);
    EXPECT_NEAR(laps.seen[0].speed, length / laps.seen[0].time * 71.582077f, 0.01);
    EXPECT_FALSE(laps.seen[0].cheat);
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
    StepSeconds(6);
    Toys().trackSet.PumpBooster();
    StepSeconds(0.5);
    EXPECT_EQ(pumps, 2);
}

} // namespace
} // namespace Testing
