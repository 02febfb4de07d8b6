/*
 * Answers which content is at hand, where its files are and whether the server has something
 * newer. Lookups by id go through GetEntryForId, which prefers a cached entry to a packaged one.
 * The file and metadata queries also require that no step is running, because a step changes the
 * lists they read, whereas the availability and update checks answer at any time. Cached entries
 * match by identical version, packaged ones by a version number at least as high.
 */
#include "content/assets/asset_bundle_helper.h"
#include "content/cms/cms_log.h"
#include "content/cms/dynamic_asset_manager.h"
#include "platform/files.h"
#include "platform/json.h"

#include <fstream>

namespace Nimbra {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> PathOf(const CmsAssetManifestEntry& entry, const std::string& fileName) {
    // The two kinds of entry live under different roots, and the empty ChannelName left by
    // FromPackagedEntry selects the one inside the app. Below may give no path, which callers must
    // handle.
    return Platform::Files::Below(
        entry.IsPackaged() ? AssetBundleHelper::AbsolutePackagedAssetBundlePath() : entry.GetAssetPath(), fileName);
}

} // namespace

bool DynamicAssetManager::IsFilePackaged(const fs::path& file) {
    CmsLog::Info("File Request for packaged file at {} starting", file.string());
    std::error_code error;
    // The type is checked first because on some platforms a directory can be opened as a stream
    // too. With the error code, a failing check yields false instead of throwing.
    const bool isReadable = fs::is_regular_file(file, error) && std::ifstream(file).is_open();
    CmsLog::Info("File request done, error message is {}", isReadable ? "" : "The file cannot be read");
    return isReadable;
}

std::optional<CmsAssetManifestEntry> DynamicAssetManager::GetEntryForId(std::string_view id) const {
    // Before LocalInitialise has run, packaged entries are not found either.
    if (!_localManifest)
        return std::nullopt;
    const Entries& cached = _localManifest->ServerManifest.Entries;
    // The cache wins when both hold the id. A copy is returned, so the result stays valid when the
    // lists change later.
    if (const auto local = std::ranges::find(cached, id, &CmsEntry::Id); local != cached.end())
        return *local;
    if (const auto packaged = std::ranges::find(_packagedEntries, id, &CmsEntry::Id);
        packaged != _packagedEntries.end())
        return CmsAssetManifestEntry::FromPackagedEntry(*packaged);
    CmsLog::Info("DynamicAssetManager didn't find File with Id {}", id);
    return std::nullopt;
}

std::optional<CmsAssetManifestEntry> DynamicAssetManager::GetEntryIfIdle(std::string_view id) const {
    return IsInitRunning() ? std::nullopt : GetEntryForId(id);
}

bool DynamicAssetManager::IsCoveredByPackagedEntry(const CmsAssetManifestEntry& entry) const {
    return std::ranges::any_of(_packagedEntries, [&](const CmsEntry& packaged) {
        if (packaged.Id != entry.Id)
            return false;
        // Compared as numbers, so a shipped "10" covers a wanted "9", which a comparison of the
        // texts would get wrong. If either fails to parse, the entry counts as not covered and
        // stays wanted from the server.
        const auto shipped = ParseNumber<int>(packaged.Version);
        const auto wanted = ParseNumber<int>(entry.Version);
        if (shipped && wanted)
            return *shipped >= *wanted;
        CmsLog::Warning("Found match between server entry and packaged entry for id {}, but Versions could not be "
                        "parsed! Server version: {}, Packaged version: {}",
                        entry.Id, entry.Version, packaged.Version);
        return false;
    });
}

bool DynamicAssetManager::IsAssetAvailable(std::string_view name) const {
    return GetEntryForId(name).has_value();
}

bool DynamicAssetManager::IsAssetAvailableAndUpToDate(std::string_view name) const {
    const auto entry = GetEntryForId(name);
    return entry && !DoesEntryNeedUpdate(*entry);
}

bool DynamicAssetManager::DoesEntryNeedUpdate(const CmsAssetManifestEntry& entry) const {
    const auto isSame = [&](const CmsEntry& local) { return entry.SameAssetAndVersion(local); };
    // The cached version must be the same text; a different one counts as outdated, even if it is
    // higher.
    const bool isCached = _localManifest && std::ranges::any_of(_localManifest->ServerManifest.Entries, isSame);
    return !isCached && !IsCoveredByPackagedEntry(entry);
}

bool DynamicAssetManager::AnyFileNeedsUpdate() const {
    if (!_downloadedManifest || !_localManifest) {
        CmsLog::Info("No file needs updating because no downloaded manifest is available!");
        return false;
    }
    const Entries& served = _downloadedManifest->Entries;
    // The counts serve as a shortcut: with 2 packaged and 3 cached entries against 6 served under
    // distinct ids, at least one must be absent. Otherwise each served entry is checked.
    return _packagedEntries.size() + _localManifest->ServerManifest.Entries.size() < served.size() ||
           std::ranges::any_of(served, [this](const auto& entry) { return DoesEntryNeedUpdate(entry); });
}

bool DynamicAssetManager::IsFileSupported(std::string_view id) const {
    return GetEntryIfIdle(id).has_value();
}

std::optional<std::vector<fs::path>> DynamicAssetManager::GetFilePaths(std::string_view id) const {
    const auto entry = GetEntryIfIdle(id);
    if (!entry)
        return std::nullopt;
    std::vector<fs::path> paths;
    for (const std::string& name : entry->ContainedFiles) {
        const auto path = PathOf(*entry, name);
        // One name without a path voids the whole answer, so a caller does not mistake a partial
        // list for the full one.
        if (!path)
            return std::nullopt;
        paths.push_back(*path);
    }
    return paths;
}

bool DynamicAssetManager::IsFileLocal(std::string_view id) const {
    const auto paths = GetFilePaths(id);
    // An entry that lists no files counts as local, since there is nothing to be missing.
    return paths && std::ranges::all_of(*paths, IsFilePackaged);
}

std::optional<fs::path> DynamicAssetManager::GetFilePathByFilename(std::string_view id,
                                                                   std::string_view fileName) const {
    const auto entry = GetEntryIfIdle(id);
    if (!entry)
        return std::nullopt;
    // Both sides are lowered for the comparison, but the path is built from the spelling in the
    // manifest, which matters where file names are case-sensitive.
    const auto name = std::ranges::find(entry->ContainedFiles, ToLower(fileName), ToLower);
    return name == entry->ContainedFiles.end() ? std::nullopt : PathOf(*entry, *name);
}

std::vector<std::string> DynamicAssetManager::GetFileIdsByMetadata(std::string_view key, std::string_view value) const {
    std::vector<std::string> ids;
    if (IsInitRunning() || !_localManifest)
        return ids;
    const auto collect = [&](const CmsEntry& entry) {
        if (entry.HasMetadata(key, value))
            ids.push_back(entry.Id);
    };
    // Cached entries come first, so GetFirstFileIdByMetadata prefers them. An id found in both
    // lists is returned twice.
    std::ranges::for_each(_localManifest->ServerManifest.Entries, collect);
    std::ranges::for_each(_packagedEntries, collect);
    return ids;
}

std::optional<std::string> DynamicAssetManager::GetFirstFileIdByMetadata(std::string_view key,
                                                                         std::string_view value) const {
    const std::vector<std::string> ids = GetFileIdsByMetadata(key, value);
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

bool DynamicAssetManager::HasFirstFileIdGotMetadata(std::string_view id, std::string_view key,
                                                    std::string_view value) const {
    const auto entry = GetEntryIfIdle(id);
    return entry && entry->HasMetadata(key, value);
}

std::string DynamicAssetManager::MakeDebugStringLocalManifest() const {
    return _localManifest ? Platform::WriteIndentedJson(Platform::ToJson(*_localManifest)) : "Manifest is null!";
}

std::vector<std::string> DynamicAssetManager::MakeDebugStringLocalFiles() const {
    const fs::path folder = CmsUtilities::AssetFolder();
    // The first element is a heading, so the file names start at index 1.
    std::vector<std::string> lines{"Assets pulled down by CMS in localFileFolder " + folder.string() + "\n\n"};
    std::ranges::copy(AssetBundleHelper::BundleFileNames(folder), std::back_inserter(lines));
    return lines;
}

} // namespace Nimbra
