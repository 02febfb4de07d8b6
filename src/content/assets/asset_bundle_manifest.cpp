/*
 * Holds the list of bundles, given by the caller or read from the built-in list, and finds entries
 * by exact name.
 */
#include "content/assets/asset_bundle_manifest.h"

#include "content/tools/offline_asset_bundle_processing.h"

namespace Nimbra {

void AssetBundleManifest::Initialise(std::optional<std::vector<AssetBundleManifestEntry>> entries) {
    AssetBundleManifestEntries =
        entries ? std::move(*entries) : OfflineAssetBundleProcessing::LoadAssetBundlesManifestList();
}

// The pointer leads into the vector, so it must not be kept across a change to the entries.
const AssetBundleManifestEntry* AssetBundleManifest::GetManifestEntry(std::string_view name) const {
    const auto found = std::ranges::find(AssetBundleManifestEntries, name, &AssetBundleManifestEntry::BundleName);
    return found == AssetBundleManifestEntries.end() ? nullptr : &*found;
}

} // namespace Nimbra
