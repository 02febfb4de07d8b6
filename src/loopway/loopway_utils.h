#pragma once

#include "loopway/loopway_piece.h"

#include <cmath>
#include <string>

/// The toys' dimensions and the units that track sets, the portal games and milestones are measured and shown in.
namespace Nimbra::LoopwayUtils {

inline constexpr int TotalTrackPiecesStarterKit = 6;
inline constexpr int TotalTrackPiecesFullKit = 11;
/// Toy metres.
inline constexpr float TrackPieceLongLength = 0.305f;
inline constexpr float TrackPieceShortLength = 0.1525f;
inline constexpr float TrackPieceCornerLength = 0.825f;
inline constexpr float TrackPieceLoopLength = 1.006f;
inline constexpr float TrackPieceJumpLength = 0.16f;
inline constexpr float TrackPieceLandingLength = 0.308f;
/// Counted for the portal at the start of a point-to-point track.
inline constexpr float PortalStartLength = 0.085f;
/// Counted for a finish gate at the end of a point-to-point track, placed forward and reversed.
inline constexpr float FinishEndLength = 0.228f;
inline constexpr float FinishEndLengthReversed = 0.077f;
/// From a toy car to a full-size one.
inline constexpr float CarScaleSize = 64;
inline constexpr float MetersPerSecondToMilesPerHour = 2.23694f;
inline constexpr float MilesPerHourToMetersPerSecond = 0.44704f;
/// A portal's speed reading, at toy scale, to the full-size miles an hour that the game shows.
inline constexpr float SpeedConversion = MetersPerSecondToMilesPerHour * CarScaleSize * 0.5f;
/// Toy metres to game metres.
inline constexpr float SizeConversionToyToInGame = CarScaleSize;
inline constexpr float MetersToMiles = 0.000621371f;
/// Toy metres, and full-size metres, per unit of the 3D world.
inline constexpr float WorldUnitToToyScaleMeters = 0.025f;
inline constexpr float WorldUnitToLifeScaleMeters = WorldUnitToToyScaleMeters * SizeConversionToyToInGame;
/// The ceiling of every speed shown, in miles an hour.
inline constexpr int LoopwayMaxSpeed = 999;

/// -1 for a kind that has no length (`None`, `Cap`). The portal counts as a long straight.
float GetTrackPieceLengthToyMeters(LoopwayIDs kind);
float GetTrackPieceLengthGameMeters(LoopwayIDs kind);
bool IsReversable(LoopwayIDs kind);
/// A jump, or a landing placed `Reversed`.
bool IsTrackPieceAJump(LoopwayIDs kind, LoopwayOrientation orientation);
bool IsTrackPieceALoop(LoopwayIDs kind);
LoopwayConnectorType GetOtherConnectorType(LoopwayConnectorType end);
/// Two decimals.
std::string MilesToString(float value);
/// Only the reference's `Any` is a wildcard: pass the built or older piece first.
bool IsPieceConsideredSame(const ILoopwayPiece& piece, const ILoopwayPiece& reference);

/// Halves round to even.
inline int ConvertToDisplayed_Goal(float goal) {
    return static_cast<int>(std::lrint(goal));
}

/// Rounded like the goal, but never showing the goal's number before it is reached.
inline int ConvertToDisplayed_Progress(float progress, float goal) {
    const int shown = ConvertToDisplayed_Goal(progress);
    return progress < goal && shown == ConvertToDisplayed_Goal(goal) ? shown - 1 : shown;
}

} // namespace Nimbra::LoopwayUtils
