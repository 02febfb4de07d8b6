/*
 * Keeps one loaded copy of each bundle, keyed by name, and shares it among the requests for that
 * name. A request is served at once from `_bundles` or joins a pending load, which `OnUpdate`
 * polls and then answers for all its waiting requests together. Every served request adds one use;
 * `ReleaseBundle` takes one off and unloads the bundle when none is left.
 */
#include "content/assets/asset_bundle_manager.h"

#include "app/core/data_request.h"
#include "content/assets/asset_bundle_helper.h"

namespace Nimbra {
namespace {

struct LiveLoader {
    Ref<AssetBundleManager> component;
};

} // namespace

REGISTER_COMPONENT(AssetBundleManager);

Ref<AssetBundleManager> AssetBundleManager::instance() {
    return Global<LiveLoader>().component;
}

std::filesystem::path AssetBundleManager::GetBundlesPath() {
    return AssetBundleHelper::AbsoluteAndroidAssetBundlePath();
}

Routine AssetBundleManager::LoadAllAssetFromBundle(std::shared_ptr<AssetBundle> bundle,
                                                   std::shared_ptr<DataRequest> request) {
    const auto operation = bundle->LoadAllAssetsAsync();
    co_await operation;
    // The objects go in before the flag, since whoever polls `isDone` reads the array as soon as
    // it is set.
    request->dataArray.assign(operation->result.begin(), operation->result.end());
    request->isDone = true;
}

void AssetBundleManager::OnAwake() {
    Global<LiveLoader>().component = this;
}

void AssetBundleManager::OnDestroy() {
    // A manager that awoke later has taken the slot over, and the end of this one must not clear
    // it.
    if (instance().Get() == this)
        Global<LiveLoader>().component = nullptr;
    // The exchange empties the map before the first `Unload`. Use counts play no part here.
    for (const auto& [name, loaded] : std::exchange(_bundles, {}))
        loaded.bundle->Unload();
}

void AssetBundleManager::OnUpdate() {
    for (auto at = _loadRequests.begin(); at != _loadRequests.end();) {
        const auto& [name, load] = *at;
        if (!load.operation->isDone) {
            ++at;
            continue;
        }
        const std::shared_ptr<AssetBundle>& bundle = load.operation->result;
        // Only a successful load gets an entry, so a failed name can be loaded afresh. The count
        // starts at 0 and `Serve` raises it: three waiting requests leave it at 3.
        if (bundle)
            _bundles[name].bundle = bundle;
        for (const auto& request : load.requests) {
            if (bundle)
                Serve(_bundles[name], *request);
            else
                request->SetError("Error trying to load asset bundle: " + name);
        }
        at = _loadRequests.erase(at);
    }
}

void AssetBundleManager::GetBundle(const std::string& name, const std::optional<std::filesystem::path>& path,
                                   std::shared_ptr<DataRequest> request) {
    if (name.empty()) {
        request->SetError("Bundle name is empty or null");
    } else if (const auto loaded = _bundles.find(name); loaded != _bundles.end()) {
        Serve(loaded->second, *request);
    } else {
        // The first request for a name starts the load and its path decides the file; later ones
        // only join the queue.
        PendingLoad& load = _loadRequests[name];
        if (!load.operation)
            load.operation = AssetBundle::LoadFromFileAsync(path ? *path : GetBundlesPath() / name);
        load.requests.push_back(std::move(request));
    }
}

void AssetBundleManager::Serve(LoadedBundle& loaded, DataRequest& request) {
    request.data = loaded.bundle;
    request.isDone = true;
    ++loaded.useCount;
}

void AssetBundleManager::ReleaseBundle(const AssetBundle& bundle) {
    const auto loaded = _bundles.find(bundle.name);
    // With two uses, the first release leaves 1 and returns, the second reaches 0 and unloads.
    if (loaded == _bundles.end() || --loaded->second.useCount > 0)
        return;
    loaded->second.bundle->Unload();
    _bundles.erase(loaded);
}

std::shared_ptr<AssetBundle> AssetBundleManager::HasBundleInMemory(const std::string& name) const {
    const auto loaded = _bundles.find(name);
    return loaded == _bundles.end() ? nullptr : loaded->second.bundle;
}

std::shared_ptr<DataRequest> AssetBundleManager::ProcessManifestAsync(AssetBundleManifest manifest) {
    _mainManifest = std::move(manifest);
    const auto request = DataRequest::blank();
    request->isDone = true;
    return request;
}

} // namespace Nimbra
