#pragma once

#include "engine/data/asset.h"

#include <filesystem>
#include <map>
#include <vector>

namespace Engine {

class BundleFiles;
struct Mesh;
struct Value;

/// A picture as an object of a bundle.
class SpriteAsset : public Asset {
public:
    Sprite sprite;
};

/// A named set of pictures: those in a bundle's folder "<name>.atlas". Each is a `SpriteAsset` of the bundle too.
class SpriteAtlas : public Asset {
public:
    /// Absent when the atlas has none of that name.
    Sprite GetSprite(std::string_view spriteName) const;
    bool CanBindTo(const Sprite& sprite) const { return static_cast<bool>(GetSprite(sprite.name)); }

    std::vector<Sprite> sprites;
};

/// A ".mesh" file of a bundle. Renderers find it by its URL for as long as somebody holds it.
class MeshAsset : public Asset {
public:
    std::shared_ptr<const Mesh> mesh;
};

/// A load that ends on a later frame. The result is empty when it failed.
template <class Result>
struct LoadOperation {
    bool isDone = false;
    Result result{};

    bool KeepWaiting() const { return !isDone; }
};

/// A file of named objects: templates (".qml"), data assets (".json" with a "type"), sprites (".svg", ".png"), meshes
/// (".mesh") and atlases. It is read whole, so the file may be replaced while it is loaded. `name` is the one stored in
/// the file.
///
/// In its data assets, a text "./Body" stands for an object of the same bundle, and "bundle:other/Wheel" for one of
/// another bundle that is loaded by then.
class AssetBundle final : public Asset {
public:
    using Objects = std::vector<std::shared_ptr<Asset>>;
    using FileOperation = LoadOperation<std::shared_ptr<AssetBundle>>;
    using AssetOperation = LoadOperation<std::shared_ptr<Asset>>;

    static std::shared_ptr<FileOperation> LoadFromFileAsync(std::filesystem::path file);

    explicit AssetBundle(std::unique_ptr<BundleFiles> files);
    ~AssetBundle() override;

    /// By its path inside the bundle or by its name, in any case, with or without extension.
    std::shared_ptr<AssetOperation> LoadAssetAsync(std::string path);
    /// In the order of their paths.
    std::shared_ptr<LoadOperation<Objects>> LoadAllAssetsAsync();

    /// Drops the objects and the files behind them: its sprites can no longer be drawn.
    void Unload();
    bool IsLoaded() const { return _files != nullptr; }

private:
    std::string FindPath(std::string_view pathOrName) const;
    std::shared_ptr<Asset> Load(const std::string& path);
    std::shared_ptr<Asset> Read(const std::string& path);
    void ResolveReferences(Value& value);
    Value Referenced(std::string_view pathOrName);

    std::unique_ptr<BundleFiles> _files;
    /// Of the files and the atlas folders, sorted.
    std::vector<std::string> _paths;
    std::map<std::string, std::shared_ptr<Asset>> _objects;
};

} // namespace Engine
