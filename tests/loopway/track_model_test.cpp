/*
 * Pins down the data model of a track: piece lengths, piece matching, and the array that links
 * pieces around a portal. Indices count from the portal at 0, positive ahead and negative behind,
 * and the portal's place in the list given to the array decides where 0 falls. The array links
 * records it does not own, so a Layout or a local portal has to outlive it. The same pieces behave
 * as a line, whose ends meet a shared empty piece, or as a ring, whose indices wrap.
 */
#include "loopway/loopway_array.h"
#include "loopway/loopway_utils.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Nimbra;
using namespace testing;
using enum LoopwayIDs;
using Orientation = LoopwayOrientation;

/// Records that a test keeps alive while an array links them.
struct Layout {
    // The pointers are taken only once the records are in place. Adding a record later could move
    // the vector's storage and leave them dangling, and a copied Layout would still point into the
    // one it was copied from.
    explicit Layout(std::vector<LoopwayPieceConfiguration> pieces) : records(std::move(pieces)) {
        for (auto& record : records)
            pointers.push_back(&record);
    }
    std::vector<LoopwayPieceConfiguration> records;
    std::vector<ILoopwayPiece*> pointers;
};

LoopwayPieceConfiguration P(LoopwayIDs id, Orientation orientation = Orientation::Any) {
    return {id, orientation};
}

// Kinds without a length answer -1, so a caller has to check before adding lengths up. Displayed
// progress is cut rather than rounded: 4.6 of 5 shows 4, and 5 appears only once 5 is reached.
TEST(TrackUnits, MeasuresPiecesAndConvertsSpeeds) {
    EXPECT_FLOAT_EQ(LoopwayUtils::SpeedConversion, 71.582077f);
    EXPECT_FLOAT_EQ(LoopwayUtils::WorldUnitToLifeScaleMeters, 1.6f);
    EXPECT_FLOAT_EQ(LoopwayUtils::GetTrackPieceLengthToyMeters(Portal), 0.305f);
    EXPECT_EQ(LoopwayUtils::GetTrackPieceLengthToyMeters(Cap), -1);
    EXPECT_EQ(LoopwayUtils::GetTrackPieceLengthGameMeters(None), -1);
    EXPECT_FLOAT_EQ(LoopwayUtils::GetTrackPieceLengthGameMeters(Corner), 0.825f * 64);
    EXPECT_FALSE(LoopwayUtils::IsTrackPieceAJump(Landing, Orientation::Forward));
    EXPECT_TRUE(LoopwayUtils::IsTrackPieceAJump(Landing, Orientation::Reversed));
    EXPECT_TRUE(LoopwayUtils::IsTrackPieceAJump(Jump, Orientation::Forward));
    EXPECT_EQ(LoopwayUtils::MilesToString(3.14159f), "3.14");
    for (const auto [progress, shown] : {std::pair(2.5f, 2), {4.5f, 4}, {4.6f, 4}, {5.f, 5}})
        EXPECT_EQ(LoopwayUtils::ConvertToDisplayed_Progress(progress, 5), shown) << progress;
}

// The second argument is the reference. Its Any accepts a reversed corner, while an Any in the
// first argument does not meet a reference that asks for Reversed.
TEST(TrackUnits, OnlyTheReferencesAnyIsAWildcard) {
    EXPECT_TRUE(LoopwayUtils::IsPieceConsideredSame(P(Corner, Orientation::Reversed), P(Corner)));
    EXPECT_FALSE(LoopwayUtils::IsPieceConsideredSame(P(Corner), P(Corner, Orientation::Reversed)));
    EXPECT_FALSE(LoopwayUtils::IsPieceConsideredSame(P(Corner), P(Loop)));
}

// Building the ring links the same portal anew, replacing the links the line gave it. The empty
// piece is one shared object, so linking must not write into it, which its null Before() confirms.
TEST(TrackArray, AnEmptyLineGivesEmptyBesideThePortalAndARingLinksItToItself) {
    LoopwayPieceConfiguration portal(Portal);
    LoopwayArray line(&portal, false);
    EXPECT_EQ(line.Count(), 1);
    EXPECT_EQ(line[1], LoopwayPieceConfiguration::Empty());
    EXPECT_EQ(line[-1], LoopwayPieceConfiguration::Empty());
    EXPECT_EQ(portal.After(), LoopwayPieceConfiguration::Empty());
    LoopwayArray ring(&portal, true);
    EXPECT_EQ(portal.After(), &portal);
    EXPECT_EQ(portal.Before(), &portal);
    EXPECT_EQ(LoopwayPieceConfiguration::Empty()->Before(), nullptr);
}

// With the portal third of five, index i stands for record (i + 2) modulo 5. Index 3 gives 5,
// which wraps to record 0, and index 7 gives 9, which wraps to record 4.
TEST(TrackArray, ARingWrapsEveryIndex) {
    Layout layout({P(ShortStraight), P(LongStraight), P(Portal), P(Corner), P(Loop)});
    const LoopwayArray ring(layout.pointers, true);
    const auto& r = layout.records;
    EXPECT_EQ(ring.First(), -2);
    EXPECT_EQ(ring.Last(), 2);
    for (const auto [index, expected] : {std::pair(3, &r[0]), {-3, &r[4]}, {5, &r[2]}, {-5, &r[2]}, {7, &r[4]}})
        EXPECT_EQ(ring[index], expected) << index;
    EXPECT_EQ(r[4].After(), &r[0]);
    EXPECT_THAT(ring.BuildIndices().ToVector(), ElementsAre(-2, -1, 0, 1, 2));
}

TEST(TrackArray, ALineBuildsAheadThenBehindWithoutThePortal) {
    Layout layout({P(Loop), P(Portal), P(LongStraight), P(Corner), P(Finish)});
    LoopwayArray line(layout.pointers, false);
    EXPECT_THAT(line.BuildIndices().ToVector(), ElementsAre(1, 2, 3, -1));
    EXPECT_EQ(line.FirstIndexOf(Portal), -1);
    // Here -1 is the loop's real index, the first place behind the portal.
    EXPECT_EQ(line.FirstIndexOf(Loop), -1);
    line.SetIsLooped(true);
    EXPECT_EQ(line.FirstIndexOf(Portal), 0);
}

TEST(TrackArray, RemovingAMiddlePieceLeavesItsNeighboursUnjoined) {
    Layout layout({P(Portal), P(LongStraight), P(Corner), P(LongStraight)});
    LoopwayArray line(layout.pointers, false);
    const auto& r = layout.records;
    // The argument counts from 0 within the pieces ahead, so 1 takes away the corner at track
    // index 2. The pieces on both sides then end at the empty piece, while the removed record
    // keeps its own link back.
    line.RemoveAheadAt(1);
    EXPECT_EQ(line.Count(), 3);
    EXPECT_EQ(r[1].After(), LoopwayPieceConfiguration::Empty());
    EXPECT_EQ(r[3].Before(), LoopwayPieceConfiguration::Empty());
    EXPECT_EQ(r[2].Before(), &r[1]);
}

// Both the turns and the lengths between them have to come out even. Two corners of one
// orientation close the ring, opposed ones cancel out, and two short straights fill the place of
// one long straight.
TEST(TrackArray, DecidesByTurnsAndStepsWhetherPiecesCloseIntoALoop) {
    const auto F = Orientation::Forward;
    const auto R = Orientation::Reversed;
    const std::vector<std::pair<std::vector<LoopwayPieceConfiguration>, bool>> cases = {
        {{P(Portal), P(LongStraight), P(Corner, F), P(LongStraight), P(LongStraight), P(Corner, F)}, true},
        // The same ring split across the portal, behind listed from the far end.
        {{P(LongStraight), P(LongStraight), P(Corner, F), P(Portal), P(LongStraight), P(Corner, F)}, true},
        {{P(LongStraight), P(LongStraight), P(Corner, R), P(Portal), P(LongStraight), P(Corner, F)}, false},
        {{P(Portal), P(ShortStraight), P(ShortStraight), P(Corner, F), P(LongStraight), P(LongStraight), P(Corner, F)},
         true},
        {{P(Portal), P(LongStraight)}, false},
        {{P(Portal), P(LongStraight), P(Corner, F), P(LongStraight), P(LongStraight), P(Corner, R)}, false},
    };
    // Each array starts as a line, so a true IsLooped() can only come from the calculation, which
    // stores its answer as well as returning it.
    for (size_t i = 0; i < cases.size(); ++i) {
        Layout layout(cases[i].first);
        LoopwayArray array(layout.pointers, false);
        EXPECT_EQ(array.HardCalculateTrackLoop(), cases[i].second) << "case " << i;
        EXPECT_EQ(array.IsLooped(), cases[i].second);
    }
}

} // namespace
} // namespace Testing
