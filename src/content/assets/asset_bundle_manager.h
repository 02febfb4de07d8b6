#pragma once

#include "content/assets/asset_bundle_manifest.h"
#include "engine/bundles/asset_bundle.h"

namespace Nimbra {

class DataRequest;

/// Loads bundle files, shares each among all who ask for it, and unloads it when the last one lets go.
class AssetBundleManager : public Component {
public:
    static Ref<AssetBundleManager> instance();
    /// The folder of the built-in bundles.
    static std::filesystem::path GetBundlesPath();
    /// Reports every object of the bundle in the request's `dataArray`.
    static Routine LoadAllAssetFromBundle(std::shared_ptr<AssetBundle> bundle, std::shared_ptr<DataRequest> request);

    void OnAwake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Without a path, takes the built-in bundle. Each request that is served counts as one use.
    void GetBundle(const std::string& name, const std::optional<std::filesystem::path>& path,
                   std::shared_ptr<DataRequest> request);
    void ReleaseBundle(const AssetBundle& bundle);
    /// Null when it is not loaded.
    std::shared_ptr<AssetBundle> HasBundleInMemory(const std::string& name) const;

    /// The request that it returns is already done.
    std::shared_ptr<DataRequest> ProcessManifestAsync(AssetBundleManifest manifest);
    bool IsBundleInManifest(std::string_view name) const { return _mainManifest.GetManifestEntry(name); }

private:
    struct LoadedBundle {
        std::shared_ptr<AssetBundle> bundle;
        int useCount = 0;
    };

    struct PendingLoad {
        std::shared_ptr<AssetBundle::FileOperation> operation;
        std::vector<std::shared_ptr<DataRequest>> requests;
    };

    static void Serve(LoadedBundle& loaded, DataRequest& request);

    std::map<std::string, LoadedBundle> _bundles;
    std::map<std::string, PendingLoad> _loadRequests;
    AssetBundleManifest _mainManifest;
};

} // namespace Nimbra
