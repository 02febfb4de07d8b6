/*
 * Checks how the track manager guides a player towards a designed track: which pieces it calls
 * wrong, what it previews next and when it calls the track finished. Each test opens the world
 * with a named design, changes the simulated track set and waits for the portal's report to reach
 * the manager. Results are read from the manager itself, from the pieces placed under its parents
 * and from the events recorded in seen.
 */
#include "app/debug/gameplay_debug_menu_bindings.h"
#include "devicelink/hub_fixture.h"
#include "engine/scene/scenes.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/pieces/loopway_piece_behaviour.h"

namespace Testing {
namespace {

using Loopway::LoopwayManagerBehaviour;
using Loopway::LoopwayPieceBehaviour;
using Loopway::WrongTrackPiece;
using Nimbra::LoopwayIDs;
using Piece = Sandbox::TrackSet::Piece;
using Side = Sandbox::TrackSet::Side;
using enum Sandbox::TrackSet::PieceType;

/// A campaign world whose race names a designed track, over the simulated portal, track set and booster.
class BuildGuidanceTest : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        Connect();
        Toys().trackSet.SetBoosterAttached(true);
        Settle();
    }

    void TearDown() override {
        // The selection lives in a singleton that outlasts the test, so it is cleared here or the
        // next test would start with this design.
        Nimbra::GameplayDebugMenuBindings::Instance().SelectedLoopwayConfiguration.clear();
        HubTest::TearDown();
    }

    // The design is chosen before the scene loads, so that it is in place when the manager comes
    // up. Listeners are added only after the manager exists, so events raised during loading are
    // not in seen, and a test must check that states is not empty before reading the last one.
    void Open(const std::string& design) {
        Nimbra::GameplayDebugMenuBindings::Instance().SelectedLoopwayConfiguration = "loopway/" + design;
        Engine::Scenes::Load("LoopwayGuidedWorld", Engine::LoadMode::Additive);
        Step(3);
        manager = LoopwayManagerBehaviour::Instance();
        ASSERT_TRUE(manager);
        ASSERT_TRUE(manager->DesignedConfiguration());
        manager->TrackStateChanged.Add(&seen, [this](bool ready, bool wrong, int pieces, bool removed) {
            seen.states.push_back({ready, wrong, pieces, removed});
        });
        manager->BoosterDetached.Add(&seen, [this] { ++seen.detached; });
    }

    /// Every report restarts the bridge's second of waiting.
    void Publish() { StepSeconds(2.5); }

    // Adds to what already lies on that side and replaces nothing. No time passes between the
    // pieces, so they are waited for together.
    void Build(Side side, std::initializer_list<Piece> pieces) {
        for (const Piece& piece : pieces)
            Toys().trackSet.AddPiece(side, piece);
        Publish();
    }

    /// The pieces under one of the manager's parents: "TrackPieceParent" or "CompleteTrackParent".
    std::vector<Ref<LoopwayPieceBehaviour>> PiecesUnder(std::string_view parent) const {
        const Ref<SceneObject> holder = manager->GetObject().FindChild(parent);
        return holder ? holder->GetComponentsInChildren<LoopwayPieceBehaviour>(true)
                      : std::vector<Ref<LoopwayPieceBehaviour>>{};
    }

    /// Placed pieces that are no part of the built track: the preview and the end cap.
    std::vector<Ref<LoopwayPieceBehaviour>> Extras() const {
        std::vector<Ref<LoopwayPieceBehaviour>> extras;
        const std::vector<Nimbra::ILoopwayPiece*> built = manager->CurrentPieces().Pieces();
        // Compared by identity, not by kind: a preview of a long straight is an extra even when
        // long straights are part of the built track.
        for (const Ref<LoopwayPieceBehaviour>& piece : PiecesUnder("TrackPieceParent")) {
            if (std::ranges::find(built, piece.Get()) == built.end())
                extras.push_back(piece);
        }
        return extras;
    }

    // A piece without the component counts as still, the same as one whose component is inactive.
    static bool Moves(const Ref<LoopwayPieceBehaviour>& piece) {
        const Ref<WrongTrackPiece> wrong = piece->GetComponent<WrongTrackPiece>();
        return wrong && wrong->IsActive();
    }

    struct State {
        bool ready, wrong;
        int pieces;
        bool removed;
    };
    struct Seen : Engine::Object {
        std::vector<State> states;
        int detached = 0;
    } seen;
    // Null until Open has run, so each test opens its design first.
    Ref<LoopwayManagerBehaviour> manager;
};

TEST_F(BuildGuidanceTest, ALineIsGuidedPieceByPieceAWrongPieceMovesUntilSwappedAndTheFinishedTrackIsCapped) {
    Open("GuidedLine");
    // The design has all its pieces ahead of the portal, so P comes first, and the three numbers
    // after it match the three pieces of the example.
    EXPECT_EQ(manager->ExpectedTrackTelemetry(), "P_3_3_8");
    EXPECT_EQ(PiecesUnder("CompleteTrackParent").size(), 3u) << "the designed track, shown as an example";
    ASSERT_TRUE(manager->CurrentPreviewPiece());
    EXPECT_EQ(manager->CurrentPreviewPiece()->ID(), LoopwayIDs::LongStraight);

    Build(Side::Ahead, {{Track12Inch}, {BankedCurve}});
    ASSERT_EQ(manager->CurrentIncorrectPieces().size(), 1u);
    EXPECT_EQ(manager->CurrentIncorrectPieces()[0]->ID(), LoopwayIDs::Corner);
    EXPECT_TRUE(Moves(manager->CurrentIncorrectPieces()[0]));
    // The preview is hidden, not removed: it still exists while a piece is wrong and is shown
    // again after the swap.
    ASSERT_TRUE(manager->CurrentPreviewPiece());
    EXPECT_FALSE(manager->CurrentPreviewPiece()->GetObject().ActiveSelf()) << "no preview while a piece is wrong";
    ASSERT_FALSE(seen.states.empty());
    EXPECT_TRUE(seen.states.back().wrong);
    EXPECT_FALSE(seen.states.back().ready);

    // The corner swapped in place for a straight: the model keeps the portal's order.
    Toys().trackSet.ReplacePiece(Side::Ahead, 1, {Track12Inch});
    Publish();
    EXPECT_TRUE(manager->CurrentIncorrectPieces().empty());
    // The manager counts the portal, so the piece at index 1 on the track set's side ahead is at
    // index 2 here.
    EXPECT_EQ(manager->GetPieceIDFromIndex(2), LoopwayIDs::LongStraight);
    ASSERT_TRUE(manager->CurrentPreviewPiece());
    EXPECT_EQ(manager->CurrentPreviewPiece()->ID(), LoopwayIDs::Finish);
    EXPECT_TRUE(manager->CurrentPreviewPiece()->GetObject().ActiveSelf());
    EXPECT_FALSE(manager->IsTrackFinished());

    Build(Side::Ahead, {{FinishLine}});
    EXPECT_TRUE(manager->IsTrackFinished());
    EXPECT_FALSE(seen.states.back().wrong);
    EXPECT_TRUE(seen.states.back().ready);
    // Three laid pieces and the portal.
    EXPECT_EQ(seen.states.back().pieces, 4);
    const std::vector<Ref<LoopwayPieceBehaviour>> extras = Extras();
    ASSERT_EQ(extras.size(), 1u) << "the end cap, slid onto the finished line";
    EXPECT_EQ(extras[0]->ID(), LoopwayIDs::Cap);
    const Ref<SceneObject> stop = extras[0]->GetObject().FindChild("Stop");
    ASSERT_TRUE(stop);
    // Both distances are taken from the world's origin, so the comparison holds with the portal
    // standing there.
    EXPECT_GT(glm::length(stop->Position()), glm::length(extras[0]->GetObject().Position()))
        << "the stop stands at the far end of the cap, away from the portal";
    Shot("guided_line_finished");
}

TEST_F(BuildGuidanceTest, EveryPieceFromTheFirstWrongOneIsWrongAndOnlyTheOutermostMoves) {
    Open("GuidedLine");
    // The design wants a straight, a straight and a finish line. The first piece fits, the second
    // does not, and so the third is wrong as well, which makes two.
    Build(Side::Ahead, {{Track12Inch}, {BankedCurve}, {BankedCurve}});
    const std::vector<Ref<LoopwayPieceBehaviour>>& wrong = manager->CurrentIncorrectPieces();
    ASSERT_EQ(wrong.size(), 2u);
    EXPECT_FALSE(Moves(wrong[0]));
    EXPECT_TRUE(Moves(wrong[1]));

    // The designed line's end is followed by nothing: a piece beyond it is wrong.
    Toys().trackSet.Lay({{Track12Inch}, {Track12Inch}, {FinishLine}, {Track6Inch}});
    Publish();
    ASSERT_EQ(manager->CurrentIncorrectPieces().size(), 1u);
    EXPECT_EQ(manager->CurrentIncorrectPieces()[0]->ID(), LoopwayIDs::ShortStraight);
    EXPECT_TRUE(Moves(manager->CurrentIncorrectPieces()[0]));
    EXPECT_FALSE(manager->IsTrackFinished());
    EXPECT_TRUE(seen.states.back().wrong);
}

TEST_F(BuildGuidanceTest, UnpluggingTheBoosterResetsTheBuildAndTakesTheExampleAway) {
    Open("GuidedLine");
    Build(Side::Ahead, {{Track12Inch}});
    Toys().trackSet.SetBoosterAttached(false);
    Publish();
    // Only the portal is left in the count, although the straight was never taken off the track
    // set.
    EXPECT_EQ(manager->TrackTotalPieces(), 1);
    EXPECT_FALSE(manager->IsTrackFinished());
    ASSERT_FALSE(seen.states.empty());
    EXPECT_FALSE(seen.states.back().ready);
    EXPECT_EQ(seen.states.back().pieces, 1);
    EXPECT_EQ(seen.detached, 1);
    EXPECT_TRUE(PiecesUnder("CompleteTrackParent").empty());
}

TEST_F(BuildGuidanceTest, OnAFirstTimeRaceNothingIsWrongAndALineCountsAsFinishedAtOnce) {
    Open("GuidedLine");
    // Set before anything is built, so the first report is already judged by it. The design starts
    // with a long straight, so this corner would otherwise be wrong.
    manager->IsFTUERace = true;
    Build(Side::Ahead, {{BankedCurve}});
    EXPECT_TRUE(manager->CurrentIncorrectPieces().empty());
    EXPECT_TRUE(manager->IsTrackFinished());
    EXPECT_TRUE(Extras().empty()) << "no end cap on a first-time race";
}

TEST_F(BuildGuidanceTest, ARingIsFinishedWhateverSplitThePortalReportsAndShowsOnePreviewAtATime) {
    Open("GuidedRing");
    // Designed with a corner behind the portal; built with every piece ahead of it.
    Build(Side::Ahead, {{Track12Inch}});
    EXPECT_EQ(Extras().size(), 1u) << "both sides are incomplete, and one preview is kept";
    // With the straight already laid this makes five pieces, all on one side, which close into the
    // ring however the design divides them.
    Build(Side::Ahead, {{BankedCurve}, {Track12Inch}, {Track12Inch}, {BankedCurve}});
    EXPECT_TRUE(manager->TrackIsLooped());
    EXPECT_TRUE(manager->IsTrackFinished());
    EXPECT_FALSE(manager->CurrentPreviewPiece());
    Shot("guided_ring_finished");
}

TEST_F(BuildGuidanceTest, TheDesignedLayoutReadsFromTheFarEndBehindToTheFarEndAhead) {
    Open("GuidedSplit");
    // P marks the portal's place: the two numbers before it belong to the side behind, outermost
    // first, and the two after it to the side ahead, outermost last.
    EXPECT_EQ(manager->ExpectedTrackTelemetry(), "4_3_P_5_2");
}

} // namespace
} // namespace Testing
