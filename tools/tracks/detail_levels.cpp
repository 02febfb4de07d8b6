/*
 * Writes the QML of one piece of a track: a mesh for each level of detail that has vertices, and a
 * group that lists every level with its distance. The baker's main program uses `GroupId` and
 * `LevelFile` too, for the track's fields and the mesh files, so scene and files agree only while
 * both take their names from here.
 */
#include "tools/tracks/detail_levels.h"

#include "engine/core/strings.h"

#include <fmt/format.h>

namespace Tracks {

// Lower case because a QML id may not start with a capital: piece 3 of "Road" gives "road_3_lods".
std::string GroupId(const std::string& name, size_t piece) {
    return fmt::format("{}_{}_lods", ToLower(name), piece);
}

std::string LevelFile(const std::string& name, size_t piece, size_t level) {
    return level == 0 ? fmt::format("{}_{}", name, piece) : fmt::format("{}_{}_LOD{}", name, piece, level);
}

std::string DetailedPiece(const TrackSource& source, const std::string& name, size_t piece, const Detailed& levels,
                          const std::string& look, const std::array<float, DetailLevels>& distances) {
    std::string meshes;
    std::string listed;
    for (size_t level = 0; level < DetailLevels; ++level) {
        std::string renderers;
        // The baker writes no file for an empty level, so no mesh may name one. The level is still
        // listed, with no renderers, and keeps its distance.
        if (!levels[level].vertices.empty()) {
            const std::string id = fmt::format("{}_{}_lod{}", ToLower(name), piece, level);
            // Goes into the list without quotes, so that QML reads it as a reference to the mesh,
            // not as text.
            renderers = id;
            meshes += fmt::format(R"(
                Mesh {{
                    id: {0}
                    objectName: "{1}_{2}_LOD{3}"
                    mesh: "race/tracks/{4}/{5}"
                    builtWhenShown: true
                    meshKept: false
                    materials: {6}
                }})",
                                  id, name, piece, level, source.name, LevelFile(name, piece, level), look);
        }
        listed += fmt::format(R"({}{{
                                "distance": {},
                                "renderers": [{}]
                            }})",
                              level == 0 ? "" : ", ", distances[level], renderers);
    }
    return fmt::format(R"(
        Node {{
            objectName: "{0}_{1}"
            Node {{
                id: {2}
                objectName: "{0}_{1}_LODs"{3}
                Behaviour {{
                    type: "LodGroup"
                    fields: ({{
                            "levels": [{4}]
                        }})
                }}
            }}
        }})",
                       name, piece, GroupId(name, piece), meshes, listed);
}

} // namespace Tracks
