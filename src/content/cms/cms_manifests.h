#pragma once

#include "content/cms/cms_utilities.h"

namespace Nimbra {

/// What packaged and downloadable content entries have in common.
struct CmsEntry {
    /// Rebuilds `MetaDataMap`. Of a repeated key, the first counts.
    void ParseMetadata();
    /// Ignores case.
    bool HasMetadata(std::string_view key, std::string_view value) const;

    /// The name of the entry's main bundle.
    std::string Id;
    /// "key=value" pairs joined by ";".
    std::string MetaData;
    OrderedMap<std::string, std::string> MetaDataMap;
    std::vector<std::string> ContainedFiles;
    /// A decimal integer.
    std::string Version;
    /// "car" or "shared".
    std::string Type;
    std::vector<std::string> Dependencies;
};

/// An entry whose files ship inside the app.
struct CmsPackagedManifestEntry : CmsEntry {
    void Members(auto& visit) {
        visit("Id", Id);
        visit("MetaData", MetaData);
        visit("ContainedFiles", ContainedFiles);
        visit("Version", Version);
        visit("Type", Type);
        visit("Dependencies", Dependencies);
    }
};

/// A file of the cache as it was written, to tell it from a damaged one at the next start.
struct CachedFileCheck {
    void Members(auto& visit) {
        visit("Name", Name);
        visit("Size", Size);
        visit("Time", Time);
        visit("Sha256", Sha256);
    }

    std::string Name;
    int64_t Size = 0;
    /// Of its last change, in ticks of the file clock: while it and the size are unchanged, the hash is not worked
    /// out again.
    int64_t Time = 0;
    /// In hexadecimal.
    std::string Sha256;
};

/// An entry whose files come as a zip payload on a release channel of its own.
struct CmsAssetManifestEntry : CmsEntry {
    static CmsAssetManifestEntry FromPackagedEntry(const CmsPackagedManifestEntry& packaged);

    bool SameAssetAndVersion(const CmsEntry& other) const { return Id == other.Id && Version == other.Version; }
    bool IsPackaged() const { return ChannelName.empty(); }
    std::filesystem::path GetAssetPath() const { return CmsUtilities::AssetFolder(); }

    void Members(auto& visit) {
        visit("Id", Id);
        visit("ChannelName", ChannelName);
        visit("MetaData", MetaData);
        visit("GlobalPriority", GlobalPriority);
        visit("ContainedFiles", ContainedFiles);
        visit("Version", Version);
        visit("Type", Type);
        visit("Dependencies", Dependencies);
        visit("Filesize", Filesize);
        visit("DownloadSize", DownloadSize);
        visit("FileChecks", FileChecks);
    }

    std::string ChannelName;
    int GlobalPriority = 0;
    /// Bytes of the contained files.
    int Filesize = 0;
    /// Bytes of the payload; below 1 when unknown.
    int DownloadSize = 0;
    /// Of an entry in the cache: its files as they were accepted.
    std::vector<CachedFileCheck> FileChecks;
};

/// The content that the server offers.
struct CmsAssetManifest {
    void Members(auto& visit) {
        visit("Entries", Entries);
        visit("CacheLimit", CacheLimit);
        visit("PublicKey", PublicKey);
    }

    std::vector<CmsAssetManifestEntry> Entries;
    int CacheLimit = 0;
    std::string PublicKey;
};

/// The content that ships inside the app.
struct CmsPackagedManifest {
    /// When the file cannot be read, an empty manifest or none.
    static std::optional<CmsPackagedManifest> LoadFromFile(bool returnDefault);

    void Members(auto& visit) { visit("Entries", Entries); }

    std::vector<CmsPackagedManifestEntry> Entries;
};

/// The record of what the cache holds.
struct LocalAssetManifest {
    static std::filesystem::path FilePath();
    /// When the file is missing or cannot be parsed, a new manifest or none.
    static std::optional<LocalAssetManifest> LoadFromFile(bool returnDefault);

    CmsErrorType StoreToFile();
    void ResetVersion() { ServerVersion = "0"; }

    void Members(auto& visit) {
        visit("ServerVersion", ServerVersion);
        visit("ServerManifest", ServerManifest);
        visit("PrioritisedFiles", PrioritisedFiles);
        visit("Priorities", Priorities);
    }

    std::string ServerVersion = "0";
    CmsAssetManifest ServerManifest;
    /// `LocalPriorities` as it is stored: two parallel lists.
    std::vector<std::string> PrioritisedFiles;
    std::vector<int> Priorities;
    OrderedMap<std::string, int> LocalPriorities;
};

/// An entry and its downloaded payload.
struct CmsAssetResult {
    CmsAssetManifestEntry ManifestEntry;
    Bytes File;
};

} // namespace Nimbra
