#pragma once

#include "pylex/pylex.h"

#include <deque>
#include <set>

namespace Engine {
class ShaderVariantCollection;
}

namespace Nimbra {
namespace Cars {
struct CarAssetsDefinition;
}
class AssetManager;
class AssetManagerContext;
class CarFactory;
class DataRequest;
class DynamicAssetManager;
struct CmsAssetManifest;
} // namespace Nimbra

namespace Pylex {

/// The app's own list of car bundles ("Manifest.json" of the built-in bundle folder): for each car model its
/// bundle, whether it is electric and whether it may be shown.
class PylexAssetManifestCMS {
public:
    static constexpr std::string_view FileName = "Manifest.json";

    /// Without the file the tables stay empty; false then.
    bool Init(bool readFile);
    void DeInit();

    bool HasAssetBundle(const std::string& id) const { return _hasAssetBundleName.contains(id); }
    const std::vector<int64_t>& GetAPNList() const { return _apnList; }
    /// Empty when not listed.
    std::string GetAssetBundleName(int64_t apn) const;
    std::optional<std::filesystem::path> GetAssetBundleFilePath(int64_t apn) const;
    std::optional<std::filesystem::path> GetAssetBundleFilePath(const std::string& id) const;
    bool IsElectric(int64_t apn) const;
    /// True when not listed.
    bool IsLicensed(int64_t apn) const;

    /// Reads the manifest's text, as `Init` does with the file's.
    void Read(std::string_view text, const std::filesystem::path& folder);

private:
    std::vector<int64_t> _apnList;
    std::set<std::string> _hasAssetBundleName;
    std::map<int64_t, std::string> _assetBundleName;
    std::map<int64_t, std::filesystem::path> _apnToAssetBundleFilePath;
    std::map<std::string, std::filesystem::path> _idToAssetBundleFilePath;
    std::map<int64_t, bool> _electric;
    std::map<int64_t, bool> _isLicensed;
};

/// Turns a car model number into a car object for the experience's scenes: requests are served one at a time, and
/// loaded models are counted by their instances and unloaded only when more than a threshold are held.
class PylexCarLoader : public Object {
public:
    static constexpr std::string_view ContextName = "PylexCars";
    static constexpr std::string_view SharedBundleName = "cars_common";
    static constexpr std::string_view ShaderCollectionName = "CarSimpleShaderCollection";
    static constexpr int64_t DefaultCarApn = 1000000007;

    using CarInstantiated = std::function<void(int64_t apn, Ref<SceneObject> car)>;

    struct LoadRequest {
        int64_t Apn = 0;
        CarInstantiated CarInstantiatedCallback;
        std::shared_ptr<std::vector<std::string>> BundleNamesLoaded;
    };

    struct LoadedCar {
        int64_t Apn = 0;
        std::shared_ptr<Cars::CarAssetsDefinition> CarAssetsDefinition;
        int32_t RefCount = 0;
        std::vector<std::string> BundleNamesLoaded;
    };

    PylexCarLoader();
    ~PylexCarLoader() override;

    void Init(Ref<AssetManager> assetManager, Ref<DynamicAssetManager> contentManager,
              PylexAssetManifestCMS* bundleManifest, int32_t tryUnloadOverCount);
    void DeInit();

    void RegisterAPNToAssetBundleMapping(int64_t apn, std::string bundleName);
    void RequestLoadCar(int64_t apn, CarInstantiated callback);
    void ReleaseCar(int64_t apn);
    /// The pump, once a frame.
    void UpdateLoading();
    void Update(float) { UpdateLoading(); }
    Routine ClearQueueAndUnloadAll();

    std::string GetAssetBundleName(int64_t apn) const;
    bool IsCarSuppported(int64_t apn) const;
    bool IsCarLicensed(int64_t apn) const;
    bool IsCarElectric(int64_t apn) const;

    void LoadSharedAssetsIfNotStarted();
    void WarmupShadersIfNotStarted();
    bool SharedAssetsLoaded() const { return _sharedAssetsLoaded; }
    bool ShadersWarmedup() const { return _shadersWarmedup; }
    bool TryGetLoadedCar(int64_t apn, LoadedCar& out) const;
    bool IsLoading() const { return _isLoading; }
    size_t QueuedCount() const { return _loadRequests.size(); }

private:
    bool MetadataSays(int64_t apn, std::string_view key, bool otherwise,
                      bool (PylexAssetManifestCMS::*fromManifest)(int64_t) const) const;
    Routine LoadCommonAssetBundles();
    void WarmupShaders();
    void LoadNextRequest();
    void FinishActiveLoad();
    void InstantiateAndCallback(const LoadRequest& request);
    void UnloadOneInactiveGroup();
    bool CheckIfActiveCarsUsingBundles(const LoadedCar& car) const;
    void UnloadAllInactiveCarsUsingAnyBundles(const LoadedCar& car);
    void UnloadCar(const LoadedCar& car);

    Ref<DynamicAssetManager> _contentManager;
    PylexAssetManifestCMS* _bundleManifest = nullptr;
    std::unique_ptr<CarFactory> _carFactory;
    std::unique_ptr<AssetManagerContext> _assetContext;
    std::deque<LoadRequest> _loadRequests;
    std::map<int64_t, LoadedCar> _loadedCarsLookup;
    std::optional<LoadRequest> _activeLoadRequest;
    RoutineHandle _activeLoadRoutine;
    std::shared_ptr<DataRequest> _activeLoadingDataRequest;
    bool _isLoading = false;
    std::shared_ptr<ShaderVariantCollection> _shaderVariantCollection;
    bool _shadersWarmedup = false;
    std::vector<int64_t> _reusableApnList;
    int32_t _tryUnloadOverCount = 10;
    bool _sharedAssetsLoaded = false;
    RoutineHandle _sharedBundleRoutine;
    std::map<int64_t, std::string> _apnToAssetBundleOverride;
};

/// Gives its car's reference back to the loader when the car is destroyed.
class PylexCarLoaderTrackerBehaviour : public Component {
public:
    void OnDestroy() override;

    int64_t _apn = 0;
    Ref<PylexCarLoader> _carLoader;
};

} // namespace Pylex
