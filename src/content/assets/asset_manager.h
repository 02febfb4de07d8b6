#pragma once

#include "engine/bundles/asset_bundle.h"
#include "game.h"

#include <list>

namespace Nimbra {

class AssetBundleManager;
class DataRequest;

/// Gives bundles and assets stable ids, counts references to them and queues their loads. The game uses it through
/// an `AssetManagerContext`.
class AssetManager : public Object {
public:
    enum class BundleUID : int {};
    enum class AssetUID : int {};
    /// Filled by a routine, which may outlive whoever started it.
    using AssetList = std::shared_ptr<std::vector<AssetUID>>;
    using RequestCallback = std::function<void(AssetUID)>;

    static constexpr BundleUID InvalidBundleUID{-1};
    static constexpr AssetUID InvalidAssetUID{-1};
    static constexpr int MaxSimultaneousBundleLoads = 3;
    static constexpr int MaxSimultaneousAssetLoads = 3;

    void Init(Ref<AssetBundleManager> loader);
    /// Advances the loads and unloads what nobody holds. True while any bundle is queued or held.
    bool Update();
    /// From now on requests are refused, and `Update` unloads everything.
    void ShuttingDown() { _shuttingDown = true; }

    BundleUID GetOrCreateBundleUID(const std::string& name);
    AssetUID GetOrCreateAssetUID(const std::string& path, const std::type_info& type);
    std::optional<BundleUID> TryGetBundleUID(const std::string& name) const;
    /// The key is the asset's path followed by the name of its type.
    std::optional<AssetUID> TryGetAssetUID(const std::string& key) const;

    /// Takes one reference. Without a path, loads the built-in bundle.
    BundleUID RequestBundle(const std::string& name, const std::optional<std::filesystem::path>& path);
    void RequestBundle(BundleUID uid, const std::string& name, const std::optional<std::filesystem::path>& path);
    /// Takes one reference on an asset of a referenced bundle. The callback runs inside the call, before any event.
    bool RequestAsset(BundleUID bundleUid, const std::string& path, const std::type_info& type,
                      const RequestCallback& onRequestAsset);
    bool RequestAsset(BundleUID bundleUid, AssetUID uid, const std::string& path,
                      const RequestCallback& onRequestAsset);
    /// True when this was the last reference.
    bool ReleaseBundle(BundleUID uid);
    bool ReleaseAsset(AssetUID uid, BundleUID bundleUid);

    /// Loads and announces every object of a loaded bundle, and appends their ids.
    Routine RequestAndWaitOnAllAssets(BundleUID uid, AssetList assets);
    /// False for the invalid id and, with `ensureLoaded`, while an asset of the bundle is still loading.
    bool GetAllLoadedAssetsForBundle(BundleUID uid, std::vector<AssetUID>& assets, bool ensureLoaded) const;

    bool HasBundle(BundleUID uid) const { return TryGetBundle(uid); }
    bool isValidBundle(BundleUID uid) const;
    int ReferenceCount(BundleUID uid) const;

    /// The bundle's id and name, whether it failed, and why. Handlers neither request nor release.
    Event<BundleUID, const std::string&, bool, const std::string&> OnBundleLoadedHandler;
    /// The object, its bundle's id, its own id and its path.
    Event<const std::shared_ptr<Asset>&, BundleUID, AssetUID, const std::string&> OnAssetLoadedHandler;

private:
    struct BundleRequest {
        BundleUID Uid;
        std::string Name;
        std::optional<std::filesystem::path> Path;
        std::shared_ptr<DataRequest> Request;
    };

    struct AssetRequest {
        AssetUID Uid;
        std::string Path;
        std::shared_ptr<AssetBundle::AssetOperation> Operation;
    };

    struct KnownAsset {
        std::shared_ptr<Asset> AssetObject;
        int RefCount = 0;
    };

    struct Bundle {
        BundleUID uid;
        std::shared_ptr<AssetBundle> assetBundle;
        std::list<AssetRequest> queuedAssetRequests;
        OrderedMap<AssetUID, KnownAsset> assets;
        int refCount = 0;
    };

    const Bundle* TryGetBundle(BundleUID uid) const;
    Bundle* TryGetBundle(BundleUID uid);
    bool IsQueued(BundleUID uid) const;
    void LoadBundles();
    void LoadAssets();
    void UnloadUnusedBundles();

    std::map<std::string, AssetUID> _assetPathToUIDs;
    std::map<std::string, BundleUID> _bundlePathToUIDs;
    std::list<BundleRequest> _queuedBundleRequests;
    std::list<Bundle> _bundles;
    Ref<AssetBundleManager> _assetBundleManager;
    bool _shuttingDown = false;
};

} // namespace Nimbra
