// Builds the cars' bundles from their families' shapes: each car's body mesh, template and asset list, each family's
// wheel, and the card and blueprint pictures, which are drawn from the same outline as the model.
//
// usage: qelvo-cars [--race-effects] CARS.json FAMILIES.json OUTPUT
//   CARS.json is the catalogue's list of cars; FAMILIES.json maps a family (the first word of a car's bundle) to its
//   shape. OUTPUT receives one folder for each bundle. With --race-effects, each car model carries the race's effects
//   (sparks, smoke, flames, speed lines, skid marks and the boost skin), sized to its shape.

#include "platform/files.h"
#include "platform/json.h"
#include "sandbox/toys/starter_toys.h"
#include "tools/cars/car_pictures.h"
#include "tools/cars/car_shape.h"

#include <fmt/core.h>

namespace {

namespace fs = std::filesystem;
using namespace Cars;
using Platform::Json;

/// Cars that ship with the game; every other arrives by download. A new player holds the toys that come with the game
/// and races the prologue's rival before any download: those play everywhere from the first start.
constexpr const char* PrologueOpponent = "1101782972";

struct Car {
    std::string apn;
    std::string bundle;
    std::string family;
    std::string card;
    std::string blueprint;
    std::string wheelStyle;
    Paint paint;
    bool packaged = false;
};

void Write(const fs::path& file, std::string_view content) {
    if (!Platform::Files::Write(file, content))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

void Write(const fs::path& file, const Engine::Bytes& content) {
    if (!Platform::Files::Write(file, content))
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

std::string Vector(Vec3 value) {
    return fmt::format("Qt.vector3d({:.5f}, {:.5f}, {:.5f})", value.x, value.y, value.z);
}

std::string Material(std::string_view shader, const Json& parameters) {
    return Json{{"type", "Material"}, {"shader", shader}, {"parameters", parameters}}.dump();
}

/// The race's effects on the car's root, sized to the car: the body is the root itself.
std::string RaceEffects(const CarShape& shape) {
    float height = 0;
    for (const Vec2& key : shape.roof.keys)
        height = std::max(height, key.y);
    return fmt::format(R"(
    CarRaceEffects {{
        body: car
        halfWidth: {:.3f}
        length: {:.3f}
        height: {:.3f}
    }})",
                       shape.halfWidth, shape.length, height);
}

/// The wheel nodes are a hundred times larger than the car, so that a camber's height is its wheel's radius / 100.
std::string CarTemplate(const CarShape& shape, const Paint& paint, bool raceEffects) {
    static constexpr std::array Names{"FL", "FR", "RL", "RR"};
    std::string wheels;
    const std::array<Vec3, 4> centres = WheelCentres(shape);
    for (size_t wheel = 0; wheel < centres.size(); ++wheel) {
        // Nodes stand in Qt's axes, whose z points backwards.
        const Vec3 at(centres[wheel].x / 100, centres[wheel].y / 100, -centres[wheel].z / 100);
        wheels += fmt::format(R"(
        Node {{
            objectName: "wheel_{0}_camber"
            position: {1}
            Node {{
                objectName: "wheel_{0}_spin"
                Node {{
                    objectName: "wheel_{0}_mount"
                    scale: Qt.vector3d(0.01, 0.01, 0.01)
                }}
            }}
        }})",
                              Names[wheel], Vector(at));
    }

    const std::string looks =
        fmt::format("[{}, {}, {}, {}, {}, {}, {}]", Material("Custom/ClearCoatSurfaceTestV2", {{"color", paint.body}}),
                    Material("Custom/ClearCoatSurfaceTestV2", {{"color", paint.accent}}),
                    Material("Paint", {{"color", "#101826"}, {"metal", 0}, {"gloss", 1}}),
                    Material("Surface", {{"color", "#1a1b22"}, {"gloss", 0.25}}),
                    Material("Surface", {{"color", "#fff4c8"}, {"lit", false}}),
                    Material("Surface", {{"color", "#ff1f4b"}, {"lit", false}}),
                    Material("Custom/ClearCoatSurfaceTestV2", {{"color", paint.accent}}));
    return fmt::format(R"(// Made by the build from the car's family shape.
import QtQuick
import QtQuick3D
import Kit3D{3}

Mesh {{
    id: car
    objectName: "Car"
    mesh: Qt.resolvedUrl("Body.mesh")
    castsShadows: true
    look: {0}

    Node {{
        objectName: "Wheels"
        scale: Qt.vector3d(100, 100, 100)
{1}
    }}
    BlobShadow {{
        objectName: "Shadow"
        y: 0.02
        scale: {2}
    }}{4}
}}
)",
                       looks, wheels, Vector(Vec3(shape.halfWidth * 2.6f, 1, shape.length * 1.15f)),
                       raceEffects ? "\nimport RaceKit" : "", raceEffects ? RaceEffects(shape) : "");
}

std::string WheelTemplate() {
    const std::string looks =
        fmt::format("[{}, {}, {}]", Material("Surface", {{"color", "#17171e"}, {"gloss", 0.15}}),
                    Material("Paint", {{"color", "#d9dee8"}, {"metal", 1}}), Material("Paint", {{"color", "#2c2f3a"}}));
    return fmt::format(R"(// Made by the build from the family's shape.
import QtQuick
import QtQuick3D
import Kit3D

Mesh {{
    objectName: "Wheel"
    mesh: Qt.resolvedUrl("WheelShape.mesh")
    look: {}
}}
)",
                       looks);
}

std::string BundleFile(bool packaged, bool car) {
    Json bundle{{"delivery", packaged ? "Packaged" : "Download"}};
    if (car)
        bundle["car"] = true;
    return bundle.dump() + "\n";
}

std::vector<Car> ReadCars(const fs::path& file) {
    const Json catalogue = Json::parse(Platform::Files::ReadText(file).value());
    std::vector<Car> cars;
    for (const auto& [apn, car] : catalogue.at("Cars").items()) {
        const std::string bundle = car.at("AssetBundleName");
        cars.push_back({apn,
                        bundle,
                        bundle.substr(0, bundle.find('_')),
                        car.at("CarCardThumbnailName"),
                        car.at("BlueprintThumbnailName"),
                        car.at("WheelName"),
                        {car.at("CarColour1HTML"), car.at("CarColour2HTML"), car.at("CarColour3HTML")},
                        cars.size() < Sandbox::StarterToyCars || apn == PrologueOpponent});
    }
    return cars;
}

/// A family's shape is one of the shared shapes, changed where the family says so.
CarShape ShapeOf(const Json& description, const Car& car) {
    const Json& families = description.at("families");
    if (!families.contains(car.family))
        throw std::runtime_error(fmt::format("there is no shape for the family \"{}\"", car.family));
    Json family = families.at(car.family);
    Json shape = description.at("shapes").at(family.at("like").get<std::string>());
    family.erase("like");
    shape.merge_patch(family);
    shape["wheelStyle"] = car.wheelStyle;
    return Engine::ValueAs<CarShape>(Engine::Value::ParseJson(shape.dump()));
}

void Build(const fs::path& carsFile, const fs::path& familiesFile, const fs::path& output, bool raceEffects) {
    const Json families = Json::parse(Platform::Files::ReadText(familiesFile).value());
    std::map<std::string, bool> familyPackaged;
    const std::vector<Car> cars = ReadCars(carsFile);
    for (const Car& car : cars) {
        const auto shape = ShapeOf(families, car);
        const fs::path folder = output / car.bundle;
        Write(folder / "Body.mesh", BuildBody(shape).Encode());
        Write(folder / "Car.qml", CarTemplate(shape, car.paint, raceEffects));
        Write(folder / "CarAssets.json", Json{{"type", "CarAssetsDefinition"},
                                              {"CarTemplate", "./Car"},
                                              {"WheelTemplate", fmt::format("bundle:{}/Wheel", car.family)},
                                              {"EngineSoundEvent", "event:/Engines/Car"},
                                              {"EngineCharacter", shape.engine}}
                                             .dump(2));
        Write(folder / "bundle.json", BundleFile(car.packaged, true));
        Write(output / "metagame_common" / "SA_UI_RGBA_Cars_CC.atlas" / (car.card + ".svg"),
              CardPicture(shape, car.paint));
        Write(output / "cars_common" / "SA_UI_RGBA_Cars_CB.atlas" / (car.blueprint + ".svg"), BlueprintPicture(shape));

        bool& packaged = familyPackaged[car.family];
        packaged |= car.packaged;
        const fs::path familyFolder = output / car.family;
        Write(familyFolder / "WheelShape.mesh", BuildWheel(shape).Encode());
        Write(familyFolder / "Wheel.qml", WheelTemplate());
        Write(familyFolder / "bundle.json", BundleFile(packaged, false));
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool raceEffects = argc > 1 && std::string_view(argv[1]) == "--race-effects";
    if (argc != (raceEffects ? 5 : 4)) {
        fmt::print(stderr, "usage: qelvo-cars [--race-effects] CARS.json FAMILIES.json OUTPUT\n");
        return 2;
    }
    const int first = raceEffects ? 2 : 1;
    try {
        Build(argv[first], argv[first + 1], argv[first + 2], raceEffects);
    } catch (const std::exception& error) {
        fmt::print(stderr, "qelvo-cars: {}\n", error.what());
        return 1;
    }
    return 0;
}
