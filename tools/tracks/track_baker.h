#pragma once

#include "engine/rendering/mesh.h"

#include <nlohmann/json.hpp>

#include <array>

/// Turns a track's control points into its centre line, measured metre by metre, and the road along it.
namespace Tracks {

using Json = nlohmann::ordered_json;
using namespace Engine;

struct Frame {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec3 direction{0, 0, 1};
    Vec3 Right() const { return glm::cross(normal, direction); }
};

struct Jump {
    float from = 0;
    float to = 0;
    float height = 0;
};

/// A stretch of the track, in metres along it.
struct Stretch {
    float from = 0;
    float to = 0;
};

/// A place beside the track where a prop comes to life as the player's car nears it: one of `kinds`, chosen anew for
/// each race, `side` of the road (1 right, -1 left).
struct PropPlace {
    float at = 0;
    float side = 1;
    std::vector<std::string> kinds;
};

/// A track as authored: a closed loop through control points, with its lanes and what lies along it.
struct TrackSource {
    static TrackSource Read(const Json& json);

    std::string name;
    /// x, y, z and an extra bank in degrees (positive lowers the right side).
    std::vector<Vec4> points;
    float laneWidth = 8;
    float laneCentre = 4.5f;
    std::vector<float> kickers;
    std::vector<Jump> jumps;
    /// Covered stretches, which the engines sound louder in.
    std::vector<Stretch> tunnels;
    /// High stretches whose road joints the car drums over.
    std::vector<Stretch> viaducts;
    std::vector<PropPlace> props;
    /// Pieces of scenery.
    uint32_t seed = 1;
    Color ground{0.3f, 0.5f, 0.3f, 1};
    Color road{0.17f, 0.18f, 0.22f, 1};
};

/// The centre line at every whole metre, and once more at the total, which repeats the start.
struct BakedTrack {
    std::vector<Frame> frames;
    float total = 0;

    Frame At(float distance) const;
    /// Turning to the right is positive, in radians a metre.
    float Curvature(float distance) const;
};

BakedTrack Bake(const TrackSource& source);
/// The sample table, as the game reads it.
Json SampleTable(const BakedTrack& track);
/// Stretches of sharp curvature.
Json CornerMarkup(const BakedTrack& track);
Json JumpMarkup(const TrackSource& source);

/// How many levels of detail a piece of the road or of the scenery has, the finest first.
constexpr size_t DetailLevels = 3;
/// A mesh in each level of detail; an empty mesh leaves the shape out of that level.
using Detailed = std::array<Mesh, DetailLevels>;

/// A stretch of the road, `from` and `to` metres along the track.
struct RoadPiece {
    float from = 0;
    float to = 0;
    Detailed levels;
};

/// The road, its kerbs and walls, with gaps at the jumps, in pieces of consecutive stretches. Every level of a piece
/// ends where the finest does, at its neighbours and at the gaps, so that no level opens a seam or a hole.
std::vector<RoadPiece> RoadPieces(const TrackSource& source, const BakedTrack& track);
/// The nearest that the centre lines of each two pieces come, in metres.
std::vector<std::vector<float>> PieceDistances(const BakedTrack& track, const std::vector<RoadPiece>& pieces);
/// Up to where from the camera each level of a road piece shows; the last reaches beyond the race camera's sight.
constexpr std::array<float, DetailLevels> RoadDetailDistances{150, 450, 3000};
/// A string that a scene's fields write as the id that it names.
inline std::string Reference(const std::string& id) {
    return "@" + id;
}
/// The road's pieces as the race reads them at its load, to drop the detail of the pieces far from what it races: each
/// piece's stretch, the group of its detail levels (on the scene's object of id `groups[i]`) and how far it lies from
/// each piece.
Json BakedInformation(const BakedTrack& track, const std::vector<RoadPiece>& pieces,
                      const std::vector<std::string>& groups);
/// The mesh's part of the tunnels' lamps; the kickers' chevrons are part 0, with their texture running from their backs
/// (v 0) to their tips (v 1).
constexpr size_t KickerLampsPart = 1;
/// The kickers' chevrons and the tunnels' ceiling lamps, which shine by themselves.
Mesh KickerMesh(const TrackSource& source, const BakedTrack& track);
/// The tunnels' walls and roofs, inside and out.
Mesh TunnelMesh(const TrackSource& source, const BakedTrack& track);
/// The joints across the road on the viaducts.
Mesh JointMesh(const TrackSource& source, const BakedTrack& track);
/// Half the road's width, walls included.
float HalfRoad(const TrackSource& source);

} // namespace Tracks
