/*
 * Reduces scene paths to names, sets the layer of whole object trees, and reads text files through
 * one helper that returns nothing on failure.
 */
#include "app/core/util.h"

#include "platform/files.h"

namespace Nimbra::Util {
namespace {

std::optional<std::string> ReadStreamingAsset(const std::filesystem::path& path) {
    // With `std::filesystem`, an absolute right-hand path replaces the folder.
    return Platform::Files::ReadText(Service<Platform::AppInfo>().streamingAssetsPath / path);
}

} // namespace

std::string SceneNameOf(std::string_view nameOrPath) {
    return std::filesystem::path(nameOrPath).stem();
}

void SetActiveScene(std::string_view scene) {
    Scenes::SetActive(SceneNameOf(scene));
}

void SetObjectAndChildrensLayer(SceneObject& object, int layer) {
    for (const Ref<SceneObject>& each : object.Subtree())
        each->SetLayer(layer);
}

std::string LoadStreamingAssetsTextFile(const std::filesystem::path& path) {
    return ReadStreamingAsset(path).value_or("");
}

bool StreamingAssetsFileExists(const std::filesystem::path& path) {
    // Reads the file to find out, so one that exists but cannot be read counts as missing.
    return ReadStreamingAsset(path).has_value();
}

} // namespace Nimbra::Util
