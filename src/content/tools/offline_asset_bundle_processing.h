#pragma once

#include "content/assets/asset_bundle_manifest.h"

namespace Nimbra {

/// The built-in bundle list as it is stored.
struct AssetBundleManifestEntryContainer {
    struct Entry {
        std::string ToString() const { return name + ": " + hash; }

        void Members(auto& visit) {
            visit("name", name);
            visit("hash", hash);
        }

        std::string name;
        std::string hash;
    };

    std::string ToString() const;
    void Members(auto& visit) { visit("entries", entries); }

    std::vector<Entry> entries;
};

/// Writes the built-in bundle list from the text manifests beside a folder's bundles, and reads it in the app.
namespace OfflineAssetBundleProcessing {

/// These throw when the folder is missing or the list cannot be written.
void SaveAndroidAssetBundlesManifestList(bool verbose, const std::filesystem::path& dataFolder);
void SaveIOSAssetBundlesManifestList(bool verbose, const std::filesystem::path& dataFolder);
void SaveFile(bool verbose, const std::filesystem::path& sourceFolder, const std::filesystem::path& targetFile);

/// Empty when the list cannot be read.
std::vector<AssetBundleManifestEntry> LoadAssetBundlesManifestList();
std::vector<AssetBundleManifestEntry> LoadAssetBundlesManifestListInternal(const std::filesystem::path& file);

/// None for a text manifest that cannot be read or has no asset-file hash.
std::optional<AssetBundleManifestEntryContainer::Entry> GetFileAssetBundleHash(const std::filesystem::path& file);

} // namespace OfflineAssetBundleProcessing
} // namespace Nimbra
