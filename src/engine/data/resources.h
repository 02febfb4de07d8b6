#pragma once

#include "engine/core/strings.h"
#include "engine/data/asset.h"
#include "engine/data/value.h"

#include <filesystem>

/// The content built into the game. A resource path is a file's path below a content root, without its extension and
/// in any case. Only indexed files can be named, so no path leads out of the roots.
///
/// ".qml" files are `Template`s, and ".json" files with a "type" are data assets. In those, `{"$folder": "a/b"}`
/// stands for the lists in that folder's JSON files, joined in file order.
namespace Engine::Resources {

void AddRoot(const std::filesystem::path& root);

/// Null when there is none. A malformed one throws `LoadError`. An asset is loaded once and then shared.
std::shared_ptr<Asset> LoadAsset(std::string_view path);

/// The resource paths in a folder and below it, sorted. An empty folder name lists everything.
std::vector<std::string> List(std::string_view folder);

template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(LoadAsset(path));
}

template <class T>
std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : List(folder)) {
        if (auto asset = Load<T>(path))
            assets.push_back(std::move(asset));
    }
    return assets;
}

/// An ".svg" or ".png" file; absent when there is none.
Sprite LoadSprite(std::string_view path);
/// The file at a resource path, with the given extension (".bin") or with any.
std::optional<std::filesystem::path> FindFile(std::string_view path, std::string_view extension = {});
std::optional<Bytes> LoadBytes(std::string_view path, std::string_view extension = {});

/// Creates the asset that a record's "type" names and binds its other members. Throws `LoadError`.
std::shared_ptr<Asset> ReadAsset(const Value& record);

} // namespace Engine::Resources
