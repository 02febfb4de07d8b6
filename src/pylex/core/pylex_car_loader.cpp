/*
 * Loads car models by number and hands out instances of them. Requests wait in a queue that
 * UpdateLoading serves one at a time: the shared bundle comes first, then the shader warm-up, then
 * the car's own bundles, after which an object is created and the callback runs. A tracker on the
 * object gives its count back on destruction, and models without a count are unloaded in groups
 * that share bundles. Init must come before loading, since the routines use the asset context it
 * creates.
 */
#include "pylex/core/pylex_car_loader.h"

#include "app/core/data_request.h"
#include "app/core/routine_runner.h"
#include "app/core/util.h"
#include "carview/factory/car_factory.h"
#include "content/assets/asset_bundle_manager.h"
#include "content/assets/asset_manager_context.h"
#include "content/cms/cms_manifests.h"
#include "content/cms/dynamic_asset_manager.h"
#include "engine/rendering/shader_variant_collection.h"
#include "platform/json.h"

#include <algorithm>
#include <charconv>

namespace Pylex {

namespace {

std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    const auto last = text.find_last_not_of(" \t\r\n");
    // For " true " first is 1 and last is 4, so four characters are kept. In a blank text both are
    // npos, and the early choice avoids substr, which would throw.
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first, last - first + 1));
}

std::optional<bool> ReadBool(const CmsEntry& entry, std::string_view key) {
    const std::string* value = entry.MetaDataMap.Find(std::string(key));
    if (!value)
        return std::nullopt;
    const std::string text = Trimmed(*value);
    if (EqualsIgnoreCase(text, "true"))
        return true;
    if (EqualsIgnoreCase(text, "false"))
        return false;
    return std::nullopt;
}

int64_t ReadApn(const CmsEntry& entry) {
    const std::string* value = entry.MetaDataMap.Find(std::string("apn"));
    int64_t apn = 0;
    // Parsing stops at the first character that is no digit, so "12ab" gives 12; a leading space,
    // a missing value or an overflow gives 0.
    if (!value || std::from_chars(value->data(), value->data() + value->size(), apn).ec != std::errc())
        return 0;
    return apn;
}

template <class Map>
auto FindOr(const Map& map, const typename Map::key_type& key, typename Map::mapped_type otherwise) {
    const auto found = map.find(key);
    return found == map.end() ? otherwise : found->second;
}

} // namespace

bool PylexAssetManifestCMS::Init(bool readFile) {
    DeInit();
    if (!readFile)
        return true;
    const std::filesystem::path folder = AssetBundleManager::GetBundlesPath();
    const std::string text = Util::LoadStreamingAssetsTextFile(folder / FileName);
    if (text.empty())
        return false;
    Read(text, folder);
    return true;
}

void PylexAssetManifestCMS::Read(std::string_view text, const std::filesystem::path& folder) {
    const auto manifest = Platform::FromJsonText<CmsAssetManifest>(text);
    if (!manifest)
        return;
    for (CmsAssetManifestEntry entry : manifest->Entries) {
        // Parsed before the reads of the metadata map below, on a copy that may be changed.
        entry.ParseMetadata();
        const int64_t apn = ReadApn(entry);
        const std::filesystem::path path = folder / entry.Id;
        // A repeated number stays twice in this list, while the maps keyed by number hold the last
        // entry's data. Entries without a number share 0, but are still found by their id.
        _apnList.push_back(apn);
        _hasAssetBundleName.insert(entry.Id);
        _assetBundleName[apn] = entry.Id;
        _apnToAssetBundleFilePath[apn] = path;
        _idToAssetBundleFilePath[entry.Id] = path;
        _electric[apn] = ReadBool(entry, "electric").value_or(false);
        _isLicensed[apn] = ReadBool(entry, "licensed").value_or(true);
    }
}

void PylexAssetManifestCMS::DeInit() {
    _apnList.clear();
    _hasAssetBundleName.clear();
    _assetBundleName.clear();
    _apnToAssetBundleFilePath.clear();
    _idToAssetBundleFilePath.clear();
    _electric.clear();
    _isLicensed.clear();
}

std::string PylexAssetManifestCMS::GetAssetBundleName(int64_t apn) const {
    return FindOr(_assetBundleName, apn, std::string());
}

std::optional<std::filesystem::path> PylexAssetManifestCMS::GetAssetBundleFilePath(int64_t apn) const {
    const auto found = _apnToAssetBundleFilePath.find(apn);
    return found == _apnToAssetBundleFilePath.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::filesystem::path> PylexAssetManifestCMS::GetAssetBundleFilePath(const std::string& id) const {
    const auto found = _idToAssetBundleFilePath.find(id);
    return found == _idToAssetBundleFilePath.end() ? std::nullopt : std::optional(found->second);
}

bool PylexAssetManifestCMS::IsElectric(int64_t apn) const {
    return FindOr(_electric, apn, false);
}

bool PylexAssetManifestCMS::IsLicensed(int64_t apn) const {
    return FindOr(_isLicensed, apn, true);
}

// Defined here because the header only declares CarFactory and AssetManagerContext, and their
// unique_ptr members need the complete types for deletion.
PylexCarLoader::PylexCarLoader() = default;
PylexCarLoader::~PylexCarLoader() = default;

void PylexCarLoader::Init(Ref<AssetManager> assetManager, Ref<DynamicAssetManager> contentManager,
                          PylexAssetManifestCMS* bundleManifest, int32_t tryUnloadOverCount) {
    _contentManager = contentManager;
    _bundleManifest = bundleManifest;
    _carFactory = std::make_unique<CarFactory>(contentManager);
    _assetContext = std::make_unique<AssetManagerContext>();
    _assetContext->Init(assetManager, std::string(ContextName));
    _tryUnloadOverCount = tryUnloadOverCount;
}

void PylexCarLoader::DeInit() {
    // The routines stop first because they work with the asset context released below.
    _activeLoadRoutine.Stop();
    _sharedBundleRoutine.Stop();
    _loadRequests.clear();
    // A tracker that outlives this finds no entry, so its ReleaseCar does nothing.
    _loadedCarsLookup.clear();
    _activeLoadRequest.reset();
    _activeLoadingDataRequest.reset();
    _isLoading = false;
    if (_assetContext)
        _assetContext->DeInit();
    _assetContext.reset();
    if (_carFactory)
        _carFactory->DeInit();
    _carFactory.reset();
    _shaderVariantCollection.reset();
    _shadersWarmedup = _sharedAssetsLoaded = false;
    _apnToAssetBundleOverride.clear();
    _contentManager = {};
    _bundleManifest = nullptr;
}

void PylexCarLoader::RegisterAPNToAssetBundleMapping(int64_t apn, std::string bundleName) {
    _apnToAssetBundleOverride[apn] = std::move(bundleName);
}

void PylexCarLoader::RequestLoadCar(int64_t apn, CarInstantiated callback) {
    // Held by pointer so that copies of the request and the load routine share one list, which
    // FinishActiveLoad reads when the car is ready.
    auto names = std::make_shared<std::vector<std::string>>();
    names->reserve(2);
    _loadRequests.push_back({apn, std::move(callback), std::move(names)});
}

// An override wins over the content manager, which wins over the manifest; with none of them the
// name is empty.
std::string PylexCarLoader::GetAssetBundleName(int64_t apn) const {
    if (const auto found = _apnToAssetBundleOverride.find(apn); found != _apnToAssetBundleOverride.end())
        return found->second;
    if (_contentManager) {
        const auto id = _contentManager->GetFirstFileIdByMetadata("apn", std::to_string(apn));
        if (id && !id->empty())
            return *id;
    }
    return _bundleManifest ? _bundleManifest->GetAssetBundleName(apn) : std::string();
}

bool PylexCarLoader::IsCarSuppported(int64_t apn) const {
    return _carFactory && _carFactory->HasAssetBundle(GetAssetBundleName(apn));
}

bool PylexCarLoader::MetadataSays(int64_t apn, std::string_view key, bool otherwise,
                                  bool (PylexAssetManifestCMS::*fromManifest)(int64_t) const) const {
    const std::string bundle = GetAssetBundleName(apn);
    if (_contentManager && _contentManager->IsFileSupported(bundle))
        return _contentManager->HasFirstFileIdGotMetadata(bundle, key, "true");
    // Found by bundle name but read by number: a car mapped to a bundle that is listed only under
    // another number gets the manifest's default for an unlisted car, such as licensed.
    if (_bundleManifest && _bundleManifest->HasAssetBundle(bundle))
        return (_bundleManifest->*fromManifest)(apn);
    return otherwise;
}

bool PylexCarLoader::IsCarLicensed(int64_t apn) const {
    return MetadataSays(apn, "licensed", true, &PylexAssetManifestCMS::IsLicensed);
}

bool PylexCarLoader::IsCarElectric(int64_t apn) const {
    return MetadataSays(apn, "electric", false, &PylexAssetManifestCMS::IsElectric);
}

void PylexCarLoader::LoadSharedAssetsIfNotStarted() {
    // LoadNextRequest calls this again on each pass until the flag is set, so a running routine
    // must not be started twice.
    if (!_sharedAssetsLoaded && !_sharedBundleRoutine.IsRunning())
        _sharedBundleRoutine = RoutineRunner::StartRoutine(LoadCommonAssetBundles());
}

Routine PylexCarLoader::LoadCommonAssetBundles() {
    const std::string name(SharedBundleName);
    std::optional<std::filesystem::path> path;
    if (_contentManager)
        path = _contentManager->GetFilePathByFilename(name, name);
    if ((!path || path->empty()) && _bundleManifest)
        path = _bundleManifest->GetAssetBundleFilePath(name);
    const auto uid = _assetContext->RequestBundle(name, path);
    co_await _assetContext->WaitOnRequestedBundle(uid);
    const auto assets = std::make_shared<std::vector<AssetManagerContext::AssetUID>>();
    co_await _assetContext->RequestAndWaitOnAllAssets(uid, assets);
    for (const auto& collection : _assetContext->GetLoadedAssets<ShaderVariantCollection>(*assets)) {
        if (EqualsIgnoreCase(collection->name, ShaderCollectionName)) {
            _shaderVariantCollection = collection;
            break;
        }
    }
    // Set even when the collection was not found, or the queue would never get past
    // LoadNextRequest.
    _sharedAssetsLoaded = true;
}

void PylexCarLoader::WarmupShaders() {
    // Without the collection there is nothing to prepare, and cars must still load.
    if (_shaderVariantCollection && !_shadersWarmedup)
        _shaderVariantCollection->WarmUp();
    _shadersWarmedup = true;
}

void PylexCarLoader::WarmupShadersIfNotStarted() {
    if (!_shadersWarmedup && _sharedAssetsLoaded)
        WarmupShaders();
}

bool PylexCarLoader::TryGetLoadedCar(int64_t apn, LoadedCar& out) const {
    const auto found = _loadedCarsLookup.find(apn);
    if (found == _loadedCarsLookup.end())
        return false;
    out = found->second;
    return true;
}

void PylexCarLoader::UpdateLoading() {
    if (_isLoading)
        FinishActiveLoad();
    // Waits for the running load to end: its car is not in the lookup yet, so the unload check
    // could not see which bundles it uses. With a threshold of 10, the eleventh car triggers an
    // unload.
    if (!_isLoading && std::cmp_greater(_loadedCarsLookup.size(), _tryUnloadOverCount))
        UnloadOneInactiveGroup();
    LoadNextRequest();
}

void PylexCarLoader::FinishActiveLoad() {
    if (!_activeLoadingDataRequest || !_activeLoadRequest)
        return;
    if (auto definition = _activeLoadingDataRequest->DataAs<Cars::CarAssetsDefinition>()) {
        // The state is cleared before the callback, which may request cars or destroy the new one
        // and so re-enter UpdateLoading; hence the copy of the request.
        const LoadRequest request = *_activeLoadRequest;
        _loadedCarsLookup[request.Apn] = {request.Apn, std::move(definition), 0, *request.BundleNamesLoaded};
        _activeLoadRequest.reset();
        _activeLoadingDataRequest->Clear();
        _isLoading = false;
        InstantiateAndCallback(request);
    } else if (_activeLoadingDataRequest->isDone || !_activeLoadRoutine.IsRunning()) {
        // A car whose definition cannot be found is answered with the default car, so that the queue moves on.
        LoadRequest request = std::move(*_activeLoadRequest);
        Log::Warning("The car {} could not be loaded: {}", request.Apn, _activeLoadingDataRequest->Error());
        _activeLoadRequest.reset();
        _activeLoadingDataRequest->Clear();
        _isLoading = false;
        // The default car itself is not retried, which could loop forever; its request ends
        // without a callback.
        if (request.Apn != DefaultCarApn) {
            // The callback will then receive the default number, not the one asked for.
            request.Apn = DefaultCarApn;
            // Drops names recorded by the failed load, so that the default car is not tied to
            // them.
            request.BundleNamesLoaded->clear();
            _loadRequests.push_front(std::move(request));
        }
    }
}

void PylexCarLoader::LoadNextRequest() {
    if (_loadRequests.empty() || _isLoading)
        return;
    // Each call takes one step: start or await the shared load, warm up the shaders, then serve a
    // request, which stays queued until then.
    if (!_sharedAssetsLoaded) {
        LoadSharedAssetsIfNotStarted();
        return;
    }
    if (!_shadersWarmedup) {
        WarmupShaders();
        return;
    }
    LoadRequest request = std::move(_loadRequests.front());
    _loadRequests.pop_front();
    if (_loadedCarsLookup.contains(request.Apn)) {
        InstantiateAndCallback(request);
        return;
    }
    _activeLoadingDataRequest = std::make_shared<DataRequest>();
    _activeLoadRequest = request;
    _isLoading = true;
    _activeLoadRoutine = RoutineRunner::StartRoutine(_carFactory->LoadCarAssetBundlesAndReturnDefinition(
        _assetContext.get(), GetAssetBundleName(request.Apn), _activeLoadingDataRequest, request.BundleNamesLoaded));
}

void PylexCarLoader::InstantiateAndCallback(const LoadRequest& request) {
    const auto found = _loadedCarsLookup.find(request.Apn);
    if (found == _loadedCarsLookup.end())
        return;
    LoadedCar& car = found->second;
    // Counted before the callback, and the tracker is set up before it too, so that a car
    // destroyed inside the callback gives back exactly its own count.
    ++car.RefCount;
    const Ref<SceneObject> object = CarFactory::InstantiateCar(*car.CarAssetsDefinition, {});
    const auto tracker = object->AddComponent<PylexCarLoaderTrackerBehaviour>();
    tracker->_apn = request.Apn;
    tracker->_carLoader = this;
    Util::SetObjectAndChildrensLayer(*object, 0);
    if (request.CarInstantiatedCallback)
        request.CarInstantiatedCallback(request.Apn, object);
}

void PylexCarLoader::ReleaseCar(int64_t apn) {
    const auto found = _loadedCarsLookup.find(apn);
    if (found == _loadedCarsLookup.end())
        return;
    found->second.RefCount = std::max(0, found->second.RefCount - 1);
    // Pumps at once, so a release may unload a group or start the next load without waiting for
    // the next frame.
    UpdateLoading();
}

// The lookup includes the car itself, so the answer is useful only for a car with a count of 0, as
// the caller ensures.
bool PylexCarLoader::CheckIfActiveCarsUsingBundles(const LoadedCar& car) const {
    return std::ranges::any_of(_loadedCarsLookup, [&](const auto& entry) {
        const LoadedCar& other = entry.second;
        return other.RefCount > 0 && std::ranges::any_of(car.BundleNamesLoaded, [&](const std::string& bundle) {
                   return std::ranges::find(other.BundleNamesLoaded, bundle) != other.BundleNamesLoaded.end();
               });
    });
}

void PylexCarLoader::UnloadOneInactiveGroup() {
    _reusableApnList.clear();
    for (const auto& [apn, car] : _loadedCarsLookup)
        _reusableApnList.push_back(apn);
    for (const int64_t apn : _reusableApnList) {
        const LoadedCar& car = _loadedCarsLookup.at(apn);
        // Suppose 5 uses bundle a, 7 uses a and b, and 9 uses c, with only 7 in use: 5 is passed
        // over because 7 holds a, and 9 is unloaded.
        if (car.RefCount == 0 && !CheckIfActiveCarsUsingBundles(car)) {
            // A copy, since the reference points into the map and its entry is erased while its
            // bundle list is still being compared.
            UnloadAllInactiveCarsUsingAnyBundles(LoadedCar(car));
            // Only one group goes in each pass, and the remaining numbers may no longer be in the
            // map, where at would throw.
            return;
        }
    }
}

void PylexCarLoader::UnloadAllInactiveCarsUsingAnyBundles(const LoadedCar& car) {
    std::erase_if(_loadedCarsLookup, [&](const auto& entry) {
        const LoadedCar& other = entry.second;
        const bool shares = std::ranges::any_of(car.BundleNamesLoaded, [&](const std::string& bundle) {
            return std::ranges::find(other.BundleNamesLoaded, bundle) != other.BundleNamesLoaded.end();
        });
        if (other.RefCount != 0 || !shares)
            return false;
        UnloadCar(other);
        return true;
    });
}

void PylexCarLoader::UnloadCar(const LoadedCar& car) {
    if (_assetContext && car.CarAssetsDefinition)
        CarFactory::ReleaseCar(*_assetContext, GetAssetBundleName(car.Apn));
}

Routine PylexCarLoader::ClearQueueAndUnloadAll() {
    _loadRequests.clear();
    // An active load is pumped to its end, so its callback still runs. If it fails, the default
    // car is queued and served in the same UpdateLoading call, and the loop goes on until that is
    // finished too.
    while (_isLoading) {
        UpdateLoading();
        co_await NextFrame{};
    }
    for (const auto& [apn, car] : _loadedCarsLookup)
        UnloadCar(car);
    _loadedCarsLookup.clear();
    // With these reset, the next request loads the shared bundle and warms the shaders again.
    _sharedAssetsLoaded = false;
    _shaderVariantCollection.reset();
    _shadersWarmedup = false;
    if (_assetContext)
        _assetContext->ReleaseAllAssets();
}

void PylexCarLoaderTrackerBehaviour::OnDestroy() {
    if (_carLoader)
        _carLoader->ReleaseCar(_apn);
}
REGISTER_COMPONENT(PylexCarLoaderTrackerBehaviour);

} // namespace Pylex
