/*
 * Keeps track of what one layer holds and passes its requests on to an `AssetManager`. A request
 * notes the id and takes a reference; the manager's events, to which `Init` subscribes, later mark
 * the bundle as loaded and store its assets. The waiting routines look at these maps once a frame
 * and stop when the context closes. `Release` gives back the references that were noted, and
 * closing does so for every bundle.
 */
#include "content/assets/asset_manager_context.h"

namespace Nimbra {
namespace {

struct SharedContexts {
    AssetManagerContext global;
    AssetManagerContext metaLayer;
    AssetManagerContext baseLayer;
    AssetManagerContext commonMetaLayer;
    AssetManagerContext ar;
};

} // namespace

AssetManagerContext& AssetManagerContext::GlobalAssetManagerContext() {
    return Global<SharedContexts>().global;
}

AssetManagerContext& AssetManagerContext::MetaLayerAssetManagerContext() {
    return Global<SharedContexts>().metaLayer;
}

AssetManagerContext& AssetManagerContext::BaseLayerAssetManagerContext() {
    return Global<SharedContexts>().baseLayer;
}

AssetManagerContext& AssetManagerContext::CommonMetaLayerAssetManagerContext() {
    return Global<SharedContexts>().commonMetaLayer;
}

AssetManagerContext& AssetManagerContext::ARAssetManagerContext() {
    return Global<SharedContexts>().ar;
}

void AssetManagerContext::Init(Ref<AssetManager> manager, std::string contextName) {
    // The same manager again only changes the name. A different one first closes the context, so
    // that references return to the manager they came from; a null one leaves it closed.
    if (manager != _assetManager) {
        DeInit();
        _assetManager = std::move(manager);
        if (!_assetManager)
            return;
        _assetManager->OnBundleLoadedHandler.Add(this, &AssetManagerContext::OnBundleLoaded);
        _assetManager->OnAssetLoadedHandler.Add(this, &AssetManagerContext::OnAssetLoaded);
    }
    _contextName = std::move(contextName);
}

void AssetManagerContext::DeInit() {
    // This must run while `_assetManager` is still set, because `Release` skips the manager once
    // the context is closed. A second `DeInit` finds nothing to do.
    ReleaseAllAssets();
    if (const Ref<AssetManager> manager = std::exchange(_assetManager, {})) {
        manager->OnBundleLoadedHandler.RemoveAll(this);
        manager->OnAssetLoadedHandler.RemoveAll(this);
    }
}

AssetManagerContext::BundleUID AssetManagerContext::RequestBundle(const std::string& name,
                                                                  const std::optional<std::filesystem::path>& path) {
    if (!Inited() || name.empty())
        return AssetManager::InvalidBundleUID;
    const BundleUID uid = _assetManager->GetOrCreateBundleUID(name);
    // A failed bundle stays in `_bundles`, where it would block a new request. Releasing it first
    // lets the lines below ask the manager again.
    if (_failedBundleRequests.contains(uid))
        Release(uid);
    // The entry has to exist before the manager is called: for a bundle already loaded the event
    // fires inside that call, and `OnBundleLoaded` ignores bundles without an entry. A repeated
    // request inserts nothing and so takes no second reference.
    if (_bundles.try_emplace(uid).second)
        _assetManager->RequestBundle(uid, name, path);
    return uid;
}

void AssetManagerContext::OnBundleLoaded(BundleUID uid, const std::string&, bool wasError, const std::string& error) {
    // The event reaches every context on the same manager, including those that never asked for
    // this bundle.
    const auto held = _bundles.find(uid);
    if (held == _bundles.end())
        return;
    if (wasError) {
        Log::Warning("Asset context \"{}\": {}", _contextName, error);
        _failedBundleRequests.insert_or_assign(uid, error);
    } else {
        _failedBundleRequests.erase(uid);
        held->second.isLoaded = true;
    }
}

void AssetManagerContext::OnAssetLoaded(const std::shared_ptr<Asset>& asset, BundleUID bundleUid, AssetUID uid,
                                        const std::string&) {
    if (!IsLoaded(bundleUid))
        return;
    HeldBundle& bundle = _bundles.at(bundleUid);
    // Assets that other contexts requested from a shared bundle are passed over, unless this
    // context asked for the whole bundle.
    if (bundle.requestedAssets.contains(uid) || _entireBundleRequested.contains(bundleUid))
        bundle.loadedAssets.emplace(uid, asset);
}

bool AssetManagerContext::IsLoaded(BundleUID uid) const {
    const auto held = _bundles.find(uid);
    return held != _bundles.end() && held->second.isLoaded;
}

bool AssetManagerContext::HasBundleLoadedOrFailed(BundleUID uid) const {
    return Inited() && (_failedBundleRequests.contains(uid) || IsLoaded(uid));
}

std::string AssetManagerContext::WhyNotLoaded(const std::string& name) const {
    if (!Inited())
        return Format("the asset context \"{0}\" is closed", _contextName);
    const auto uid = _assetManager->TryGetBundleUID(name);
    // Failure is checked before the rest because a failed bundle is still held but not loaded, and
    // would otherwise be reported as still loading.
    if (const auto failed = uid ? _failedBundleRequests.find(*uid) : _failedBundleRequests.end();
        failed != _failedBundleRequests.end())
        return failed->second.empty() ? std::string("its load failed") : failed->second;
    if (!uid || !_bundles.contains(*uid))
        return Format("the asset context \"{0}\" does not hold it", _contextName);
    return IsLoaded(*uid) ? std::string() : std::string("it is still loading");
}

Routine AssetManagerContext::WaitOnRequestedBundle(BundleUID uid) {
    // Also ends when the bundle is released during the wait, and at once for an id that was never
    // requested.
    while (Inited() && _bundles.contains(uid) && !HasBundleLoadedOrFailed(uid))
        co_await NextFrame{};
}

Routine AssetManagerContext::RequestAndWaitOnAllAssets(BundleUID uid, AssetList assets) {
    const double start = Time::Unscaled();
    while (Inited() && uid != AssetManager::InvalidBundleUID) {
        // Looked up again on every turn, since the entry can be replaced or erased between frames.
        const auto earlier = _entireBundleRequested.find(uid);
        const bool isFirst = earlier == _entireBundleRequested.end();
        const bool isRunning = !isFirst && !earlier->second.running.expired();
        // Somebody else's load has finished, so the ids are read from the manager instead of
        // loading again.
        if (!isFirst && earlier->second.isComplete) {
            _assetManager->GetAllLoadedAssetsForBundle(uid, *assets, true);
            co_return;
        }
        // An earlier load that ended without completing is taken over by one of the waiting
        // callers as soon as the bundle is loaded.
        if (isFirst || (!isRunning && IsLoaded(uid))) {
            co_await LoadAllAssets(uid, assets);
            co_return;
        }
        if (!isRunning && _failedBundleRequests.contains(uid))
            co_return;
        // The clock starts with this call, but a running load is never cut short. If one stops
        // after 12 s without completing and the bundle is not loaded, the wait ends right then.
        if (!isRunning && Time::Unscaled() - start > WaitOnAllAssetsTimeout) {
            Log::Warning("Asset context \"{}\" stopped waiting for the objects of a bundle after {} s", _contextName,
                         WaitOnAllAssetsTimeout);
            co_return;
        }
        co_await NextFrame{};
    }
}

Routine AssetManagerContext::LoadAllAssets(BundleUID uid, AssetList assets) {
    // The token lives in this coroutine and the map has only a weak pointer to it. If the routine
    // is stopped halfway, the pointer expires and waiting callers can tell.
    const auto running = std::make_shared<bool>();
    const bool wasLoaded = IsLoaded(uid);
    // Set before the load starts, because `OnAssetLoaded` keeps assets that were not requested
    // singly only while this entry exists.
    _entireBundleRequested[uid] = {running};
    co_await _assetManager->RequestAndWaitOnAllAssets(uid, assets);

    const auto load = _entireBundleRequested.find(uid);
    // The bundle may have been released and requested again during the wait. The entry then
    // carries another token or is gone, and this run must not mark it.
    if (load != _entireBundleRequested.end() && load->second.running.lock() == running)
        load->second = {.isComplete = wasLoaded};
}

// The arguments are held by value so that they last through the waits, when the caller's own may
// be gone.
Routine AssetManagerContext::LoadWholeBundle(std::string name, std::optional<std::filesystem::path> path,
                                             AssetList assets) {
    const BundleUID uid = RequestBundle(name, path);
    co_await WaitOnRequestedBundle(uid);
    if (IsLoaded(uid))
        co_await RequestAndWaitOnAllAssets(uid, assets);
}

AssetManagerContext::AssetUID AssetManagerContext::RequestAsset(const std::string& bundleName,
                                                                const std::string& assetPath,
                                                                const std::type_info& type) {
    if (!Inited() || bundleName.empty() || assetPath.empty())
        return AssetManager::InvalidAssetUID;
    const BundleUID bundleUid = _assetManager->GetOrCreateBundleUID(bundleName);
    const AssetUID uid = _assetManager->GetOrCreateAssetUID(assetPath, type);
    if (!_bundles.contains(bundleUid))
        RequestBundle(bundleName);

    // The entry is certain to exist: either it was there or `RequestBundle` has just made it, as
    // the context is open and the name is not empty.
    HeldBundle& bundle = _bundles.at(bundleUid);
    if (bundle.loadedAssets.contains(uid))
        return uid;
    // Runs inside the manager's `RequestAsset`, before any event. An asset that is already loaded
    // is announced in that same call, and would be passed over if its id were not noted by then.
    const auto remember = [&bundle](AssetUID requested) { bundle.requestedAssets.insert(requested); };
    if (bundle.requestedAssets.contains(uid) || !_assetManager->RequestAsset(bundleUid, uid, assetPath, remember))
        return AssetManager::InvalidAssetUID;
    return uid;
}

Routine AssetManagerContext::WaitOnRequestedAssets(std::vector<AssetUID> assets) {
    const auto isMissing = [this](AssetUID uid) {
        // An invalid id counts as arrived, so a refused request does not hold up the others.
        return uid != AssetManager::InvalidAssetUID && !GetLoadedAsset(uid);
    };
    while (Inited() && std::ranges::any_of(assets, isMissing))
        co_await NextFrame{};
}

std::shared_ptr<Asset> AssetManagerContext::GetLoadedAsset(AssetUID uid) const {
    for (const auto& [bundleUid, bundle] : _bundles) {
        // An asset id comes from path and type alone, so two bundles can both have it. The map's
        // order then decides for the lower bundle id.
        if (auto asset = GetLoadedAsset(uid, bundleUid))
            return asset;
    }
    return nullptr;
}

std::shared_ptr<Asset> AssetManagerContext::GetLoadedAsset(AssetUID uid, BundleUID bundleUid) const {
    if (!Inited() || !IsLoaded(bundleUid))
        return nullptr;
    const auto& loaded = _bundles.at(bundleUid).loadedAssets;
    const auto found = loaded.find(uid);
    return found == loaded.end() ? nullptr : found->second;
}

void AssetManagerContext::Release(BundleUID uid) {
    _entireBundleRequested.erase(uid);
    _failedBundleRequests.erase(uid);
    const auto held = _bundles.extract(uid);
    if (!held || !Inited())
        return;
    // Only assets requested singly carry a reference; those that came with the whole bundle took
    // none.
    for (const AssetUID asset : held.mapped().requestedAssets)
        _assetManager->ReleaseAsset(asset, uid);
    _assetManager->ReleaseBundle(uid);
}

bool AssetManagerContext::ReleaseBundle(const std::string& name) {
    const auto uid = Inited() ? _assetManager->TryGetBundleUID(name) : std::nullopt;
    if (!uid || !_bundles.contains(*uid))
        return false;
    Release(*uid);
    return true;
}

Routine AssetManagerContext::ReleaseBundleAsync(std::string name) {
    if (!ReleaseBundle(name))
        co_return;
    // The manager keeps a name's id after the release, so this lookup succeeds.
    const BundleUID uid = *_assetManager->TryGetBundleUID(name);
    // A count of 0 means that the bundle only waits for the manager's `Update` to unload it. A
    // higher one means that somebody else holds it, and the wait ends.
    while (Inited() && _assetManager->HasBundle(uid) && _assetManager->ReferenceCount(uid) == 0)
        co_await NextFrame{};
}

void AssetManagerContext::ReleaseAllAssets() {
    // `Release` removes the entry it is given, so the loop takes the first one each time instead
    // of iterating.
    while (!_bundles.empty())
        Release(_bundles.begin()->first);
    _entireBundleRequested.clear();
}

} // namespace Nimbra
