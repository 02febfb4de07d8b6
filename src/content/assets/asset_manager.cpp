/*
 * Turns requests for bundles and assets into ids, reference counts and queue entries, which
 * `Update` then works through. A bundle request creates its record at once; `LoadBundles` later
 * fills in the loaded bundle, and only then does `LoadAssets` start on that record's own queue.
 * Results go out through the two events, and a request for something already loaded raises its
 * event inside the call. Releasing a bundle only lowers its count: the record stays until
 * `UnloadUnusedBundles` finds it unused.
 */
#include "content/assets/asset_manager.h"

#include "app/core/data_request.h"
#include "content/assets/asset_bundle_manager.h"

namespace Nimbra {
namespace {

/// Outlives the manager, so that an id from before a reload never names anything after it.
struct UidCounter {
    // Bundles and assets draw from the same counter: if a bundle gets 0, an asset named next gets
    // 1.
    int next = 0;
};

template <class Uid>
Uid GetOrCreate(std::map<std::string, Uid>& uids, const std::string& key) {
    // An existing key is left as it is, so a name keeps its id for as long as this map lives, even
    // after its bundle is unloaded.
    const auto [entry, isNew] = uids.try_emplace(key);
    if (isNew)
        entry->second = Uid{Global<UidCounter>().next++};
    return entry->second;
}

template <class Uid>
std::optional<Uid> Find(const std::map<std::string, Uid>& uids, const std::string& key) {
    const auto found = uids.find(key);
    return found == uids.end() ? std::nullopt : std::optional(found->second);
}

} // namespace

void AssetManager::Init(Ref<AssetBundleManager> loader) {
    _assetBundleManager = std::move(loader);
}

AssetManager::BundleUID AssetManager::GetOrCreateBundleUID(const std::string& name) {
    return name.empty() ? InvalidBundleUID : GetOrCreate(_bundlePathToUIDs, name);
}

AssetManager::AssetUID AssetManager::GetOrCreateAssetUID(const std::string& path, const std::type_info& type) {
    // The type is part of the key, so one path requested as two types gets two ids.
    return path.empty() ? InvalidAssetUID : GetOrCreate(_assetPathToUIDs, path + TypeName(type));
}

std::optional<AssetManager::BundleUID> AssetManager::TryGetBundleUID(const std::string& name) const {
    return Find(_bundlePathToUIDs, name);
}

std::optional<AssetManager::AssetUID> AssetManager::TryGetAssetUID(const std::string& key) const {
    return Find(_assetPathToUIDs, key);
}

const AssetManager::Bundle* AssetManager::TryGetBundle(BundleUID uid) const {
    const auto found = std::ranges::find(_bundles, uid, &Bundle::uid);
    return found == _bundles.end() ? nullptr : &*found;
}

AssetManager::Bundle* AssetManager::TryGetBundle(BundleUID uid) {
    return const_cast<Bundle*>(std::as_const(*this).TryGetBundle(uid));
}

bool AssetManager::isValidBundle(BundleUID uid) const {
    const Bundle* bundle = TryGetBundle(uid);
    return bundle && bundle->assetBundle;
}

int AssetManager::ReferenceCount(BundleUID uid) const {
    const Bundle* bundle = TryGetBundle(uid);
    return bundle ? bundle->refCount : 0;
}

bool AssetManager::IsQueued(BundleUID uid) const {
    return std::ranges::find(_queuedBundleRequests, uid, &BundleRequest::Uid) != _queuedBundleRequests.end();
}

AssetManager::BundleUID AssetManager::RequestBundle(const std::string& name,
                                                    const std::optional<std::filesystem::path>& path) {
    const BundleUID uid = GetOrCreateBundleUID(name);
    RequestBundle(uid, name, path);
    return uid;
}

void AssetManager::RequestBundle(BundleUID uid, const std::string& name,
                                 const std::optional<std::filesystem::path>& path) {
    if (uid == InvalidBundleUID || name.empty() || _shuttingDown)
        return;
    Bundle* bundle = TryGetBundle(uid);
    if (!bundle)
        bundle = &_bundles.emplace_back(uid);
    // The reference counts from the request, not from the load. A record with a count of 1 and no
    // `assetBundle` is normal while its load is queued.
    ++bundle->refCount;

    // A bundle still in the queue is not queued twice: a second request raises the count from 1 to
    // 2 and shares the coming event. A record whose load failed is neither loaded nor queued, so
    // it is queued anew.
    if (bundle->assetBundle)
        OnBundleLoadedHandler(uid, name, false, {});
    else if (!IsQueued(uid))
        _queuedBundleRequests.push_back({uid, name, path});
}

bool AssetManager::RequestAsset(BundleUID bundleUid, const std::string& path, const std::type_info& type,
                                const RequestCallback& onRequestAsset) {
    return bundleUid != InvalidBundleUID && !_shuttingDown &&
           RequestAsset(bundleUid, GetOrCreateAssetUID(path, type), path, onRequestAsset);
}

bool AssetManager::RequestAsset(BundleUID bundleUid, AssetUID uid, const std::string& path,
                                const RequestCallback& onRequestAsset) {
    Bundle* bundle = TryGetBundle(bundleUid);
    if (!bundle || bundle->refCount == 0 || uid == InvalidAssetUID || path.empty() || _shuttingDown)
        return false;

    // The callback has to come before the event below, because a context accepts an announced
    // asset only once it has noted the id.
    if (onRequestAsset)
        onRequestAsset(uid);
    // This test must precede the `operator[]` below, which creates the record; the other way
    // round, nothing would ever be queued.
    if (!bundle->assets.contains(uid))
        bundle->queuedAssetRequests.push_back({uid, path});
    KnownAsset& asset = bundle->assets[uid];
    ++asset.RefCount;
    if (asset.AssetObject)
        OnAssetLoadedHandler(asset.AssetObject, bundleUid, uid, path);
    return true;
}

bool AssetManager::ReleaseBundle(BundleUID uid) {
    Bundle* bundle = TryGetBundle(uid);
    return bundle && bundle->refCount > 0 && --bundle->refCount == 0;
}

bool AssetManager::ReleaseAsset(AssetUID uid, BundleUID bundleUid) {
    Bundle* bundle = TryGetBundle(bundleUid);
    KnownAsset* asset = bundle ? bundle->assets.Find(uid) : nullptr;
    if (!asset)
        return false;
    if (--asset->RefCount < 1) {
        bundle->assets.erase(uid);
        // The queue entry has to go with the record, or `LoadAssets` would create the record again
        // when it reached the entry.
        bundle->queuedAssetRequests.remove_if([uid](const AssetRequest& request) { return request.Uid == uid; });
    }
    return true;
}

Routine AssetManager::RequestAndWaitOnAllAssets(BundleUID uid, AssetList assets) {
    if (_shuttingDown || !isValidBundle(uid))
        co_return;
    // The routine holds its own pointer to the bundle, both to load from and to recognise it after
    // the wait.
    const std::shared_ptr<AssetBundle> source = TryGetBundle(uid)->assetBundle;
    const auto request = DataRequest::blank();
    co_await AssetBundleManager::LoadAllAssetFromBundle(source, request);

    // Other code runs during the wait, and the record may have been removed or loaded again. It is
    // therefore looked up afresh, and the objects are dropped unless it still has the same bundle.
    Bundle* bundle = TryGetBundle(uid);
    if (!bundle || bundle->assetBundle != source)
        co_return;
    for (const std::shared_ptr<Object>& object : request->dataArray) {
        const auto asset = std::static_pointer_cast<Asset>(object);
        const Asset& loaded = *asset;
        const AssetUID assetUid = GetOrCreateAssetUID(loaded.name, typeid(loaded));
        bundle->assets[assetUid] = {asset};
        OnAssetLoadedHandler(asset, uid, assetUid, loaded.name);
        assets->push_back(assetUid);
    }
}

bool AssetManager::GetAllLoadedAssetsForBundle(BundleUID uid, std::vector<AssetUID>& assets, bool ensureLoaded) const {
    const Bundle* bundle = TryGetBundle(uid);
    // A valid id without a record has nothing left to load, so it passes; only the invalid id
    // fails here.
    if (!bundle)
        return uid != InvalidBundleUID;
    bool allLoaded = true;
    for (const auto& [assetUid, asset] : bundle->assets) {
        if (asset.AssetObject)
            assets.push_back(assetUid);
        else
            allLoaded = false;
    }
    // With one of two assets loaded, the list gains one id and the result is false if
    // `ensureLoaded` is set, true if not.
    return allLoaded || !ensureLoaded;
}

bool AssetManager::Update() {
    // Bundles come first, so that one which has just finished can start its asset loads in the
    // same pass.
    LoadBundles();
    LoadAssets();
    UnloadUnusedBundles();
    return !_queuedBundleRequests.empty() || !_bundles.empty();
}

void AssetManager::LoadBundles() {
    int pending = 0;
    // Only unfinished requests take up a slot. With five queued, three start; when one of them is
    // done, it is erased and the fourth starts in the same walk.
    for (auto at = _queuedBundleRequests.begin();
         at != _queuedBundleRequests.end() && pending < MaxSimultaneousBundleLoads;) {
        if (!at->Request) {
            at->Request = DataRequest::blank();
            _assetBundleManager->GetBundle(at->Name, at->Path, at->Request);
        }
        if (!at->Request->isDone) {
            ++pending;
            ++at;
            continue;
        }
        const BundleRequest done = std::move(*at);
        // The entry leaves the queue before the event, so the bundle no longer counts as queued
        // when handlers run. Its record must still exist on the next line, which
        // `UnloadUnusedBundles` ensures by keeping the record of a queued bundle even at a count
        // of 0.
        at = _queuedBundleRequests.erase(at);
        TryGetBundle(done.Uid)->assetBundle = done.Request->DataAs<AssetBundle>();
        OnBundleLoadedHandler(done.Uid, done.Name, done.Request->hasError(), done.Request->Error());
    }
}

void AssetManager::LoadAssets() {
    int pending = 0;
    for (Bundle& bundle : _bundles) {
        auto& queue = bundle.queuedAssetRequests;
        for (auto at = queue.begin(); bundle.assetBundle && at != queue.end();) {
            std::shared_ptr<Asset>& object = bundle.assets[at->Uid].AssetObject;
            // The object may already be there, brought in by `RequestAndWaitOnAllAssets`; the
            // request then needs no operation and is just announced.
            if (!at->Operation && !object)
                at->Operation = bundle.assetBundle->LoadAssetAsync(at->Path);
            if (at->Operation && !at->Operation->isDone) {
                // The limit spans all bundles, so the third unfinished load ends the whole pass
                // and not just this queue.
                if (++pending == MaxSimultaneousAssetLoads)
                    return;
                ++at;
                continue;
            }
            if (at->Operation)
                object = at->Operation->result;
            OnAssetLoadedHandler(object, bundle.uid, at->Uid, at->Path);
            at = queue.erase(at);
        }
    }
}

void AssetManager::UnloadUnusedBundles() {
    _bundles.remove_if([this](const Bundle& bundle) {
        if (bundle.refCount > 0 && !_shuttingDown)
            return false;
        // Without a loaded bundle there is nothing to hand back, but a queued load still needs the
        // record to write its result into.
        if (!bundle.assetBundle)
            return !IsQueued(bundle.uid);
        // Asset loads already queued are finished first, even when nobody holds the bundle any
        // more or the manager is shutting down.
        if (!bundle.queuedAssetRequests.empty())
            return false;
        // Gives back the one use that `GetBundle` counted when it served this record's load.
        _assetBundleManager->ReleaseBundle(*bundle.assetBundle);
        return true;
    });
}

} // namespace Nimbra
