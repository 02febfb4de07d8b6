#pragma once

#include "tools/tracks/track_baker.h"

namespace Tracks {

/// What stands around a track, so that speed can be felt, placed by the track's seed and never on the road.
struct Scenery {
    /// Pillars under the road, lamps beside it and the nearest trees.
    Mesh nearby;
    /// Towers and hills beyond.
    Mesh skyline;
    /// More trees, which the lower quality levels leave out.
    Mesh forest;
};

Scenery MakeScenery(const TrackSource& source, const BakedTrack& track, float groundHeight);

/// The lowest point of the road, less a margin.
float GroundHeight(const BakedTrack& track);

} // namespace Tracks
