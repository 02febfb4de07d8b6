#pragma once

#include "tools/tracks/track_baker.h"

#include <map>

namespace Tracks {

/// A mesh cut into squares of the ground, each holding what stands on it, so that a view draws only the squares that
/// it sees and a square out of sight costs nothing.
struct Tiles {
    static constexpr float Size = 300;

    /// Adds a shape, in each of its levels of detail, into the square of the point where it stands.
    void Add(const Detailed& shape, const Mat4& placed, Color tint);
    std::vector<Detailed> Pieces() const;

    std::map<std::pair<int, int>, Detailed> squares;
};

/// What stands around a track, so that speed can be felt, placed by the track's seed and never on the road.
struct Scenery {
    /// Pillars under the road, lamps beside it and the nearest trees.
    Tiles nearby;
    /// Towers and hills beyond.
    Tiles skyline;
    /// More trees, which the lower quality levels leave out.
    Tiles forest;
};

/// Up to where from the camera each level of a square of scenery shows.
constexpr std::array<float, DetailLevels> SceneryDetailDistances{120, 400, 3000};

Scenery MakeScenery(const TrackSource& source, const BakedTrack& track, float groundHeight);

/// The lowest point of the road, less a margin.
float GroundHeight(const BakedTrack& track);

} // namespace Tracks
