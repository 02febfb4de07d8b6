// Bakes a track from its source in assets/tracks/: the sample table, the road, kicker, tunnel and scenery meshes, the
// track's scene, which holds the track's component with its corners, kickers and jumps and the sounds of its tunnels
// and viaducts, and the scene of the props that come to life along it.
// Usage: qelvo-tracks <source.json> <resources folder>

#include "engine/core/strings.h"
#include "platform/files.h"
#include "tools/tracks/detail_levels.h"
#include "tools/tracks/scenery.h"

#include <fmt/format.h>

#include <iostream>
#include <regex>

namespace {

namespace fs = std::filesystem;
using namespace Tracks;

/// JSON as a QML object literal, which reads the same; a `Reference` becomes the id that it names.
std::string Literal(const Json& json) {
    return std::regex_replace(json.dump(), std::regex(R"re("@([a-z][A-Za-z0-9_]*)")re"), "$1");
}

/// The levels of detail of each piece of the road.
std::vector<Detailed> LevelsOf(const std::vector<RoadPiece>& road) {
    std::vector<Detailed> levels;
    for (const RoadPiece& piece : road)
        levels.push_back(piece.levels);
    return levels;
}

/// A node named `name` that holds each piece in its levels of detail, in files of the track's folder named after it,
/// under a level-of-detail group of id `GroupId`.
std::string Pieces(const TrackSource& source, const std::string& name, const std::vector<Detailed>& pieces,
                   const std::string& look, const std::array<float, DetailLevels>& distances) {
    std::string meshes;
    for (size_t piece = 0; piece < pieces.size(); ++piece)
        meshes += DetailedPiece(source, name, piece, pieces[piece], look, distances);
    return fmt::format(R"(
    Node {{
        id: {0}
        objectName: "{1}"{2}
    }})",
                       ToLower(name), name, meshes);
}

/// A node that holds one scene component, authored with these fields.
std::string Marker(const std::string& name, const std::string& type, const Json& fields) {
    return fmt::format(R"(
    Node {{
        objectName: "{0}"
        Behaviour {{
            type: "{1}"
            fields: ({2})
        }}
    }})",
                       name, type, Literal(fields));
}

/// The sound of a tunnel: from nothing before its mouth to walls close on both sides inside, and back after it.
std::string TunnelSounds(const TrackSource& source) {
    constexpr float Approach = 20;
    const float walls = HalfRoad(source) + 0.4f;
    std::string markers;
    for (const Stretch& tunnel : source.tunnels) {
        const Json open = {{"DistanceAlongSpline", 0}};
        const Json inside = {{"IsInTunnel", 1},
                             {"LeftReflectionLevel", -6},
                             {"LeftDistance", walls},
                             {"RightReflectionLevel", -6},
                             {"RightDistance", walls}};
        const auto at = [](Json fields, float distance) {
            fields["DistanceAlongSpline"] = distance;
            return fields;
        };
        const std::string type = "AudioManagerSplineAudioFxUpdateBehaviour";
        markers += Marker(fmt::format("TunnelApproach{:.0f}", tunnel.from), type, at(open, tunnel.from - Approach));
        markers += Marker(fmt::format("TunnelMouth{:.0f}", tunnel.from), type, at(inside, tunnel.from));
        markers += Marker(fmt::format("TunnelEnd{:.0f}", tunnel.to), type, at(inside, tunnel.to));
        markers += Marker(fmt::format("TunnelLeft{:.0f}", tunnel.to), type, at(open, tunnel.to + Approach));
    }
    return markers;
}

/// The drumming of a viaduct's joints under the player's car, faded in and out over its first and last metres.
std::string ViaductSounds(const TrackSource& source) {
    constexpr float Fade = 10;
    std::string markers;
    const auto ramp = [&](float from, float to) {
        return Json::array({{{"ParameterName", "RoadBumps"},
                             {"Value", from},
                             {"AdditionalParameterPoints", {{{"DistanceOffset", Fade}, {"Value", to}}}}}});
    };
    for (const Stretch& viaduct : source.viaducts) {
        markers += Marker(fmt::format("ViaductStart{:.0f}", viaduct.from), "AudioManagerSplineFmodParameterBehaviour",
                          {{"DistanceAlongSpline", viaduct.from}, {"Parameters", ramp(0, 1)}});
        markers += Marker(fmt::format("ViaductEnd{:.0f}", viaduct.to), "AudioManagerSplineFmodParameterBehaviour",
                          {{"DistanceAlongSpline", viaduct.to - Fade}, {"Parameters", ramp(1, 0)}});
    }
    return markers;
}

std::string Scene(const TrackSource& source, const BakedTrack& track, float ground,
                  const std::vector<RoadPiece>& road) {
    std::vector<std::string> groups;
    for (size_t piece = 0; piece < road.size(); ++piece)
        groups.push_back(GroupId("Road", piece));
    const std::string folder = "race/tracks/" + source.name + "/";
    Json kickers = Json::array();
    for (const float at : source.kickers)
        kickers.push_back({{"triggerDistance", at}});
    const Json fields = {{"_samples", folder + "Samples"},
                         {"_trackWidth", source.laneWidth},
                         {"_trackCentre", source.laneCentre},
                         {"trackCornerMarkupDefinition", CornerMarkup(track)},
                         {"trackKickerDefinition", {{"trackKickerDatas", kickers}}},
                         {"trackJumpsDefinition", JumpMarkup(source)},
                         {"_bakedTrackInfomation", BakedInformation(track, road, groups)}};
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
    // The kickers' chevrons, with pulses of light running along them towards their tips, and the tunnels' lamps.
    Mesh {{
        objectName: "Kickers"
        mesh: "{2}Kickers"
        look: ["race/materials/KickerPulse", {{
                "type": "Material",
                "shader": "Surface",
                "parameters": {{
                    "lit": false
                }}
            }}]

        Behaviour {{
            type: "MaterialAnimatorBehaviour"
            fields: ({{
                    "_animators": [{{
                            "_material": "race/materials/KickerPulse",
                            "_scrollSpeedV": -1.4
                        }}]
                }})
        }}
    }}
    Mesh {{
        objectName: "Tunnels"
        mesh: "{2}Tunnels"
        materials: Surface {{}}
    }}
    Mesh {{
        objectName: "Joints"
        mesh: "{2}Joints"
        materials: Surface {{}}
    }}
    Mesh {{
        objectName: "Ground"
        mesh: "plane"
        y: {3}
        scale: Qt.vector3d(4000, 1, 4000)
        materials: Surface {{
            color: Qt.rgba({4}, {5}, {6}, 1)
        }}
    }}{8}{9}
}}
)",
                       source.name, Literal(fields), folder, ground, source.ground.r, source.ground.g, source.ground.b,
                       Pieces(source, "Road", LevelsOf(road), "Surface { gloss: 0.25 }", RoadDetailDistances),
                       TunnelSounds(source), ViaductSounds(source));
}

std::string Environment(const TrackSource& source, const Scenery& scenery, float ground) {
    return fmt::format(
        R"(// Made by the track baker from assets/tracks/{0}.json.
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
        source.name, Pieces(source, "Nearby", scenery.nearby.Pieces(), "Surface {}", SceneryDetailDistances),
        Pieces(source, "Skyline", scenery.skyline.Pieces(), "Surface {}", SceneryDetailDistances),
        Pieces(source, "Forest", scenery.forest.Pieces(), "Surface {}", SceneryDetailDistances), ground + 6);
}

/// How far before its place a prop starts: a car at racing speed sees it play out ahead of it.
constexpr float PropLead = 80;
/// How far beside the road's edge a prop stands.
constexpr float PropClearance = 14;

/// The props of a track and the places where they come to life. Each alternative is a template of its own, which
/// stands at its place of the track, since a track animation's instance stands at the world's origin.
std::string Animations(const TrackSource& source, const BakedTrack& track, float ground) {
    std::string templates;
    std::vector<std::string> places;
    for (size_t index = 0; index < source.props.size(); ++index) {
        const PropPlace& place = source.props[index];
        const Frame frame = track.At(place.at);
        Vec3 at = frame.position + frame.Right() * place.side * (HalfRoad(source) + PropClearance);
        at.y = ground;
        for (const Frame& other : track.frames) {
            const Vec2 across{other.position.x - at.x, other.position.z - at.z};
            if (glm::length(across) < HalfRoad(source) + PropClearance / 2)
                throw std::runtime_error(fmt::format("the prop at {} m stands on the road", place.at));
        }
        std::vector<std::string> holders;
        for (const std::string& kind : place.kinds) {
            const std::string id = fmt::format("prop{}{}", index, kind);
            // Authored in the engine's axes, whose z runs the other way.
            templates += fmt::format(R"(
    Component {{
        id: {0}
        Track{1} {{
            objectName: "{1}{2:.0f}"
            place: Qt.vector3d({3:.2f}, {4:.2f}, {5:.2f})
        }}
    }})",
                                     id, kind, place.at, at.x, at.y, -at.z);
            // The template is a reference of the scene, not a text.
            holders.push_back(fmt::format(R"({{"animatedObject": {}, "animatorAnimationName": "Play"}})", id));
        }
        places.push_back(fmt::format(R"({{"distanceToTriggerOn": {}, "animationHolder": [{}]}})", place.at - PropLead,
                                     fmt::join(holders, ", ")));
    }
    const std::string fields = fmt::format(R"({{"animationObjects": [{}]}})", fmt::join(places, ", "));
    return fmt::format(R"(// Made by the track baker from assets/tracks/{0}.json.
import QtQuick
import QtQuick3D
import Engine
import RaceKit

Node {{
    objectName: "TrackAnim_{0}"
{1}
    Behaviour {{
        type: "TrackAnimBehaviour"
        fields: ({2})
    }}
}}
)",
                       source.name, templates, fields);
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
        const std::vector<RoadPiece> road = RoadPieces(source, track);
        const auto write = [&](const std::string& name, const Mesh& mesh) {
            const Bytes bytes = mesh.Encode();
            Write(folder / (name + ".mesh"), std::span<const uint8_t>(bytes));
        };
        write("Kickers", KickerMesh(source, track));
        write("Tunnels", TunnelMesh(source, track));
        write("Joints", JointMesh(source, track));
        for (const auto& [name, pieces] :
             {std::pair{"Road", LevelsOf(road)}, std::pair{"Nearby", scenery.nearby.Pieces()},
              std::pair{"Skyline", scenery.skyline.Pieces()}, std::pair{"Forest", scenery.forest.Pieces()}}) {
            for (size_t piece = 0; piece < pieces.size(); ++piece)
                for (size_t level = 0; level < DetailLevels; ++level)
                    if (!pieces[piece][level].vertices.empty())
                        write(LevelFile(name, piece, level), pieces[piece][level]);
        }
        Write(out / "scenes" / ("Track_" + source.name + ".qml"), std::string_view(Scene(source, track, ground, road)));
        Write(out / "scenes" / ("Environment_" + source.name + ".qml"),
              std::string_view(Environment(source, scenery, ground)));
        Write(out / "scenes" / ("TrackAnim_" + source.name + ".qml"),
              std::string_view(Animations(source, track, ground)));
        std::cout << fmt::format("{}: {:.0f} m\n", source.name, track.total);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}
