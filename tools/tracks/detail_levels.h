#pragma once

#include "tools/tracks/track_baker.h"

namespace Tracks {

/// The id, in its scene, of the level-of-detail group of a piece of the kind `name` ("Road", "Forest").
std::string GroupId(const std::string& name, size_t piece);
/// The file of a piece's level in the track's folder, without its extension; the finest level is named as the piece.
std::string LevelFile(const std::string& name, size_t piece, size_t level);
/// A piece's node in its scene: a group that shows the first of the piece's levels whose distance the camera is
/// within, over a mesh for each level. A level without a mesh shows nothing in its range.
std::string DetailedPiece(const TrackSource& source, const std::string& name, size_t piece, const Detailed& levels,
                          const std::string& look, const std::array<float, DetailLevels>& distances);

} // namespace Tracks
