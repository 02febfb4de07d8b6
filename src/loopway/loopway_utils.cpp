/*
 * Gives each kind of track piece its length and answers questions about kinds, orientations and
 * connectors, all without keeping any state.
 */
#include "loopway/loopway_utils.h"

namespace Nimbra::LoopwayUtils {

float GetTrackPieceLengthToyMeters(LoopwayIDs kind) {
    switch (kind) {
    case LoopwayIDs::Portal:
    case LoopwayIDs::LongStraight:
    case LoopwayIDs::Finish:
        return TrackPieceLongLength;
    case LoopwayIDs::ShortStraight:
        return TrackPieceShortLength;
    case LoopwayIDs::Corner:
        return TrackPieceCornerLength;
    case LoopwayIDs::Loop:
        return TrackPieceLoopLength;
    case LoopwayIDs::Jump:
        return TrackPieceJumpLength;
    case LoopwayIDs::Landing:
        return TrackPieceLandingLength;
    default:
        // Callers must test for -1 before adding lengths up, or the total shrinks.
        return -1;
    }
}

float GetTrackPieceLengthGameMeters(LoopwayIDs kind) {
    const float toy = GetTrackPieceLengthToyMeters(kind);
    // The marker is passed on unscaled; multiplied by 64 it would become -64 and slip past a test
    // for -1. A long straight gives 0.305 * 64 = 19.52.
    return toy == -1 ? -1 : toy * SizeConversionToyToInGame;
}

bool IsReversable(LoopwayIDs kind) {
    return kind == LoopwayIDs::Corner || kind == LoopwayIDs::Jump || kind == LoopwayIDs::Landing ||
           kind == LoopwayIDs::Finish;
}

bool IsTrackPieceAJump(LoopwayIDs kind, LoopwayOrientation orientation) {
    return kind == LoopwayIDs::Jump || (kind == LoopwayIDs::Landing && orientation == LoopwayOrientation::Reversed);
}

bool IsTrackPieceALoop(LoopwayIDs kind) {
    return kind == LoopwayIDs::Loop;
}

LoopwayConnectorType GetOtherConnectorType(LoopwayConnectorType end) {
    return end == LoopwayConnectorType::A ? LoopwayConnectorType::B : LoopwayConnectorType::A;
}

std::string MilesToString(float value) {
    return Format("{0:0.00}", value);
}

bool IsPieceConsideredSame(const ILoopwayPiece& piece, const ILoopwayPiece& reference) {
    // A Forward corner matches a reference corner of Any, but with the arguments swapped the same
    // pair does not match.
    return piece.ID() == reference.ID() &&
           (reference.Orientation() == LoopwayOrientation::Any || piece.Orientation() == reference.Orientation());
}

} // namespace Nimbra::LoopwayUtils
