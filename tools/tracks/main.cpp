// Bakes a track from its source in assets/tracks/: the sample table, the road, kicker and scenery meshes, and the
// track's scene, which holds the track's component with its corners, kickers and jumps.
// Usage: qelvo-tracks <source.json> <resources folder>

#include "engine/core/strings.h"
#include "platform/files.h"
#include "tools/tracks/scenery.h"

#include <fmt/core.h>

#include <iostream>

namespace {

namespace fs = std::filesystem;
using namespace Tracks;

/// JSON as a QML object literal, which reads the same.
std::string Literal(const Json& json) {
    return json.dump();
}

/// A node named `name` that holds one mesh for each piece, in files of the track's folder named after it.
std::string Pieces(const TrackSource& source, const std::string& name, size_t count, const std::string& look) {
    std::string meshes;
    for (size_t piece = 0; piece < count; ++piece) {
        meshes += fmt::format(R"(
        Mesh {{
            objectName: "{1}_{2}"
            mesh: "race/tracks/{0}/{1}_{2}"
            materials: {3}
        }})",
                              source.name, name, piece, look);
    }
    return fmt::format(R"(
    Node {{
        id: {0}
        objectName: "{1}"{2}
    }})",
                       ToLower(name), name, meshes);
}

std::string Scene(const TrackSource& source, const BakedTrack& track, float ground, size_t roadPieces) {
    const std::string folder = "race/tracks/" + source.name + "/";
    Json kickers = Json::array();
    for (const float at : source.kickers)
        kickers.push_back({{"triggerDistance", at}});
    const Json fields = {{"_samples", folder + "Samples"},
                         {"_trackWidth", source.laneWidth},
                         {"_trackCentre", source.laneCentre},
                         {"trackCornerMarkupDefinition", CornerMarkup(track)},
                         {"trackKickerDefinition", {{"trackKickerDatas", kickers}}},
                         {"trackJumpsDefinition", JumpMarkup(source)}};
    // The road has an underside of its own, so neither side needs to be drawn from behind.
    return fmt::format(R"(// Made by the track baker from assets/tracks/{0}.json.
import QtQuick
import QtQuick3D
import Engine
import Kit3D

Node {{
    objectName: "Track_{0}"

    Behaviour {{
        type: "TrackBehaviour"
        fields: ({1})
    }}{7}
    Mesh {{
        objectName: "Kickers"
        mesh: "{2}Kickers"
        materials: Surface {{
            lit: false
            twoSided: true
        }}
    }}
    Mesh {{
        objectName: "Ground"
        mesh: "plane"
        y: {3}
        scale: Qt.vector3d(4000, 1, 4000)
        materials: Surface {{
            color: Qt.rgba({4}, {5}, {6}, 1)
        }}
    }}
}}
)",
                       source.name, Literal(fields), folder, ground, source.ground.r, source.ground.g, source.ground.b,
                       Pieces(source, "Road", roadPieces, "Surface { gloss: 0.25 }"));
}

std::string Environment(const TrackSource& source, const Scenery& scenery, float ground) {
    return fmt::format(R"(// Made by the track baker from assets/tracks/{0}.json.
import QtQuick
import QtQuick3D
import Engine
import Kit3D

Node {{
    objectName: "Environment_{0}"
{1}{2}{3}
    Behaviour {{
        type: "EnvironmentBehaviour"
        fields: ({{
                "_objecstToRemoveAtLevelThreeOrLess": [forest]
            }})
    }}
    // A mist that lies in the low ground, thickening below the road.
    Behaviour {{
        type: "HeightFogBehaviour"
        fields: ({{
                "_startHeight": {4},
                "_range": 24
            }})
    }}
}}
)",
                       source.name, Pieces(source, "Nearby", scenery.nearby.squares.size(), "Surface {}"),
                       Pieces(source, "Skyline", scenery.skyline.squares.size(), "Surface {}"),
                       Pieces(source, "Forest", scenery.forest.squares.size(), "Surface {}"), ground + 6);
}

template <class Content>
void Write(const fs::path& file, const Content& content) {
    if (!Platform::Files::Write(file, content))
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: qelvo-tracks <source.json> <resources folder>\n";
        return 2;
    }
    try {
        const TrackSource source = TrackSource::Read(Json::parse(Platform::Files::ReadText(argv[1]).value()));
        const BakedTrack track = Bake(source);
        const float ground = GroundHeight(track);
        const fs::path out = argv[2];
        const fs::path folder = out / "race/tracks" / source.name;
        // Pieces of an earlier bake may no longer exist.
        fs::remove_all(folder);
        Write(folder / "Samples.json", std::string_view(SampleTable(track).dump()));
        const Scenery scenery = MakeScenery(source, track, ground);
        const std::vector<Mesh> road = RoadPieces(source, track);
        const auto write = [&](const std::string& name, const Mesh& mesh) {
            const Bytes bytes = mesh.Encode();
            Write(folder / (name + ".mesh"), std::span<const uint8_t>(bytes));
        };
        write("Kickers", KickerMesh(source, track));
        for (const auto& [name, pieces] :
             {std::pair{"Road", road}, std::pair{"Nearby", scenery.nearby.Pieces()},
              std::pair{"Skyline", scenery.skyline.Pieces()}, std::pair{"Forest", scenery.forest.Pieces()}}) {
            for (size_t piece = 0; piece < pieces.size(); ++piece)
                write(fmt::format("{}_{}", name, piece), pieces[piece]);
        }
        Write(out / "scenes" / ("Track_" + source.name + ".qml"),
              std::string_view(Scene(source, track, ground, road.size())));
        Write(out / "scenes" / ("Environment_" + source.name + ".qml"),
              std::string_view(Environment(source, scenery, ground)));
        std::cout << fmt::format("{}: {:.0f} m\n", source.name, track.total);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
