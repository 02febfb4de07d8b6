#pragma once

#include "content/assets/asset_manager.h"

#include <set>

namespace Nimbra {

/// The bundles and assets that one layer of the app holds, released together when the layer ends. It takes one
/// reference on a bundle however often it is asked. A closed context answers as if it held nothing.
class AssetManagerContext : public Object {
public:
    using BundleUID = AssetManager::BundleUID;
    using AssetUID = AssetManager::AssetUID;
    using AssetList = AssetManager::AssetList;

    static AssetManagerContext& GlobalAssetManagerContext();
    static AssetManagerContext& MetaLayerAssetManagerContext();
    static AssetManagerContext& BaseLayerAssetManagerContext();
    static AssetManagerContext& CommonMetaLayerAssetManagerContext();
    static AssetManagerContext& ARAssetManagerContext();

    AssetManagerContext() = default;
    AssetManagerContext(const AssetManagerContext&) = delete;
    AssetManagerContext& operator=(const AssetManagerContext&) = delete;
    ~AssetManagerContext() override { DeInit(); }

    /// Opening an open context on the same manager keeps what it holds.
    void Init(Ref<AssetManager> manager, std::string contextName);
    void DeInit();
    bool Inited() const { return static_cast<bool>(_assetManager); }

    /// Without a path, takes the built-in bundle.
    BundleUID RequestBundle(const std::string& name, const std::optional<std::filesystem::path>& path = std::nullopt);
    Routine WaitOnRequestedBundle(BundleUID uid);
    bool HasBundleLoadedOrFailed(BundleUID uid) const;
    /// Why this context holds no loaded bundle of that name, or empty when it does.
    std::string WhyNotLoaded(const std::string& name) const;
    /// Loads every object of a requested bundle and appends their ids; a failed bundle adds none.
    Routine RequestAndWaitOnAllAssets(BundleUID uid, AssetList assets);
    /// Requests a bundle, waits for it and then for all its objects.
    Routine LoadWholeBundle(std::string name, std::optional<std::filesystem::path> path, AssetList assets);

    /// Invalid while an earlier request for the same asset is still loading.
    AssetUID RequestAsset(const std::string& bundleName, const std::string& assetPath, const std::type_info& type);
    Routine WaitOnRequestedAssets(std::vector<AssetUID> assets);

    /// Null for an asset that has not arrived for this context.
    std::shared_ptr<Asset> GetLoadedAsset(AssetUID uid) const;
    std::shared_ptr<Asset> GetLoadedAsset(AssetUID uid, BundleUID bundleUid) const;

    /// Those of the assets that are a `T`, in order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetLoadedAssets(const std::vector<AssetUID>& assets) const {
        std::vector<std::shared_ptr<T>> found;
        for (const AssetUID uid : assets) {
            if (auto asset = std::dynamic_pointer_cast<T>(GetLoadedAsset(uid)))
                found.push_back(std::move(asset));
        }
        return found;
    }

    /// False when this context does not hold the bundle.
    bool ReleaseBundle(const std::string& name);
    /// Also waits until the bundle is unloaded, unless somebody else holds it.
    Routine ReleaseBundleAsync(std::string name);
    void ReleaseAllAssets();

private:
    /// In real seconds.
    static constexpr double WaitOnAllAssetsTimeout = 10;

    struct WholeLoad {
        /// Expires when the routine that loads ends or is stopped.
        std::weak_ptr<void> running;
        bool isComplete = false;
    };

    struct HeldBundle {
        std::set<AssetUID> requestedAssets;
        bool isLoaded = false;
        std::map<AssetUID, std::shared_ptr<Asset>> loadedAssets;
    };

    void OnBundleLoaded(BundleUID uid, const std::string& name, bool wasError, const std::string& error);
    void OnAssetLoaded(const std::shared_ptr<Asset>& asset, BundleUID bundleUid, AssetUID uid, const std::string& path);
    bool IsLoaded(BundleUID uid) const;
    Routine LoadAllAssets(BundleUID uid, AssetList assets);
    void Release(BundleUID uid);

    Ref<AssetManager> _assetManager;
    std::string _contextName;
    std::map<BundleUID, HeldBundle> _bundles;
    std::map<BundleUID, WholeLoad> _entireBundleRequested;
    /// With the error that each load ended in.
    std::map<BundleUID, std::string> _failedBundleRequests;
};

} // namespace Nimbra
