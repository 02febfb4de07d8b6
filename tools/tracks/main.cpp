// Bakes a track from its source in assets/tracks/: the sample table, the road, kicker and scenery meshes, and the
// track's scene, which holds the track's component with its corners, kickers and jumps.
// Usage: qelvo-tracks <source.json> <resources folder>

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

std::string Scene(const TrackSource& source, const BakedTrack& track, float ground) {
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
    }}
    Mesh {{
        objectName: "Road"
        mesh: "{2}Road"
        materials: Surface {{
            twoSided: true
            gloss: 0.25
        }}
    }}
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
                       source.name, Literal(fields), folder, ground, source.ground.r, source.ground.g, source.ground.b);
}

std::string Environment(const TrackSource& source) {
    return fmt::format(R"(// Made by the track baker from assets/tracks/{0}.json.
import QtQuick
import QtQuick3D
import Engine
import Kit3D

Node {{
    objectName: "Environment_{0}"

    Mesh {{
        id: nearby
        objectName: "Nearby"
        mesh: "race/tracks/{0}/Nearby"
        materials: Surface {{}}
    }}
    Mesh {{
        id: skyline
        objectName: "Skyline"
        mesh: "race/tracks/{0}/Skyline"
        materials: Surface {{}}
    }}
    Mesh {{
        id: forest
        objectName: "Forest"
        mesh: "race/tracks/{0}/Forest"
        materials: Surface {{}}
    }}
    Behaviour {{
        type: "EnvironmentBehaviour"
        fields: ({{
                "_objecstToRemoveAtLevelThreeOrLess": [forest]
            }})
    }}
}}
)",
                       source.name);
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
        Write(folder / "Samples.json", std::string_view(SampleTable(track).dump()));
        const Scenery scenery = MakeScenery(source, track, ground);
        for (const auto& [name, mesh] :
             {std::pair{"Road", RoadMesh(source, track)}, std::pair{"Kickers", KickerMesh(source, track)},
              std::pair{"Nearby", scenery.nearby}, std::pair{"Skyline", scenery.skyline},
              std::pair{"Forest", scenery.forest}}) {
            const Bytes bytes = mesh.Encode();
            Write(folder / (std::string(name) + ".mesh"), std::span<const uint8_t>(bytes));
        }
        Write(out / "scenes" / ("Track_" + source.name + ".qml"), std::string_view(Scene(source, track, ground)));
        Write(out / "scenes" / ("Environment_" + source.name + ".qml"), std::string_view(Environment(source)));
        std::cout << fmt::format("{}: {:.0f} m\n", source.name, track.total);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
