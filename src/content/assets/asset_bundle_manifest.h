#pragma once

#include "game.h"

namespace Nimbra {

/// One bundle that ships inside the app.
struct AssetBundleManifestEntry {
    enum class Location { Local, Remote };
    enum class DownloadPriority { Core, Background, OnDemand };

    std::string BundleName;
    std::string BundlePath;
    Location BundleLocation = Location::Local;
    DownloadPriority BundleDownloadPriority = DownloadPriority::Core;
    Bytes Hash128;
    int Version = 1;
};

/// The list of the bundles that ship inside the app.
class AssetBundleManifest {
public:
    /// Without entries, reads the built-in list; one that cannot be read leaves the manifest empty.
    void Initialise(std::optional<std::vector<AssetBundleManifestEntry>> entries = std::nullopt);
    const AssetBundleManifestEntry* GetManifestEntry(std::string_view name) const;

    std::vector<AssetBundleManifestEntry> AssetBundleManifestEntries;
};

} // namespace Nimbra
