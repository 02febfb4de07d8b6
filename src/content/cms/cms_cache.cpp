/*
 * Keeps the cache folder in step with the manifest: it unpacks a downloaded archive into the
 * folder, later checks the files against what was recorded then, and deletes what no longer
 * belongs. Unpacking produces one check per written file, holding size, change time and SHA-256.
 * Verification matches those checks, as stored in the manifest entries, against a listing of the
 * folder. File names become paths through one helper, so a name that resolves to no path is
 * treated as absent throughout.
 */
#include "content/cms/cms_cache.h"

#include "content/cms/cms_log.h"
#include "platform/crypto.h"
#include "platform/files.h"
#include "platform/zip.h"

#include <set>

namespace Nimbra {
namespace fs = std::filesystem;

namespace {

std::optional<fs::path> CachePath(const std::string& name) {
    return Platform::Files::Below(CmsUtilities::AssetFolder(), name);
}

bool IsCached(const std::string& name) {
    const auto path = CachePath(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

// The raw tick count serves only to be compared for equality with an earlier one. On failure the
// library returns its minimum time instead of throwing.
int64_t ChangeTime(const fs::path& file) {
    std::error_code error;
    return fs::last_write_time(file, error).time_since_epoch().count();
}

/// Why the file was not written; empty when it was.
std::string Extract(const Platform::Zip::Entry& file, std::vector<CachedFileCheck>& checks) {
    const auto path = CachePath(file.name);
    // The cache is flat: a name such as "a/b.txt" is refused even though it stays below the
    // folder, because the listing used for verification does not descend into subfolders.
    if (!path || path->parent_path() != CmsUtilities::AssetFolder())
        return "The name is not that of a file in the cache folder";
    if (!file.error.empty())
        return file.error;
    if (!Platform::Files::Write(*path, file.content, Platform::Files::Access::OwnerOnly))
        return "The file cannot be written";
    // Recorded only after the write succeeded, since the change time has to be that of the file
    // now on disk.
    checks.push_back({file.name, static_cast<int64_t>(file.content.size()), ChangeTime(*path),
                      Platform::ToHex(Platform::Sha256(file.content))});
    return "";
}

/// Whether the file is still the one accepted; a check whose file only changed its time takes the new time.
bool IsIntact(CachedFileCheck& check) {
    const auto path = CachePath(check.Name);
    std::error_code error;
    // The size call sets the error code before the last operand reads it, so a missing file ends
    // here. A different size is rejected without reading the content.
    if (!path || static_cast<int64_t>(fs::file_size(*path, error)) != check.Size || error)
        return false;
    const int64_t time = ChangeTime(*path);
    if (time == check.Time)
        return true;
    // Same size but another time: only the hash can decide. With time 500 on record and 700 on
    // disk, a matching hash moves the record to 700, and the next check returns before reading the
    // file.
    const auto content = Platform::Files::ReadBytes(*path);
    if (!content || Platform::ToHex(Platform::Sha256(*content)) != check.Sha256)
        return false;
    check.Time = time;
    return true;
}

/// Why the entry's files cannot be trusted; empty when they can.
std::string Damage(CmsAssetManifestEntry& entry) {
    // Stops at the first bad file. Checks before it may already have taken a new time, which is
    // why the entry is passed by mutable reference.
    for (const std::string& name : entry.ContainedFiles) {
        const auto check = std::ranges::find(entry.FileChecks, name, &CachedFileCheck::Name);
        if (check == entry.FileChecks.end())
            return fmt::format("{} has no record of what it was", name);
        if (!IsIntact(*check))
            return fmt::format("{} is not what was downloaded", name);
    }
    return "";
}

std::set<fs::path> ListCache() {
    std::set<fs::path> files;
    std::error_code error;
    Platform::Files::CreateFolders(CmsUtilities::AssetFolder(), Platform::Files::Access::OwnerOnly);
    for (const fs::directory_entry& entry : fs::directory_iterator(CmsUtilities::AssetFolder(), error)) {
        // Subfolders are left out, so they are neither reported as unexpected nor deleted.
        if (!entry.is_directory(error))
            files.insert(entry.path());
    }
    return files;
}

std::string Lines(const auto& paths) {
    std::string text;
    for (const fs::path& path : paths)
        text += path.string() + "\n";
    return text;
}

/// Takes the entry's files out of the listing. False when one was not in it.
bool Claim(const CmsEntry& entry, std::set<fs::path>& listing) {
    bool isComplete = true;
    for (const std::string& name : entry.ContainedFiles) {
        const auto path = CachePath(name);
        // The erase runs for each usable name even after one was missing. The files of an
        // incomplete entry thus leave the listing too and are not reported as unexpected.
        isComplete &= path && listing.erase(*path) > 0;
    }
    return isComplete;
}

} // namespace

void CmsAssetUnpacker::StartUnpacking(const CmsAssetResult* result) {
    if (!result)
        return Complete(CmsErrorType::ParameterError, "AssetResult to unpack is null!");
    const Bytes& payload = result->File;
    // The size test comes first so that a payload of zero or one byte is not indexed out of range.
    const bool looksZipped = payload.size() >= 2 && payload[0] == 'P' && payload[1] == 'K';
    const auto files = looksZipped ? Platform::Zip::Read(payload) : std::nullopt;
    if (!files)
        return Complete(CmsErrorType::FileFormatError, "CmsAssetUnpacker: File is not valid format!");

    std::string error;
    Checks.clear();
    for (const Platform::Zip::Entry& file : *files) {
        // The loop goes on after a failure, and the message kept is that of the last file that
        // failed.
        if (const std::string reason = Extract(file, Checks); !reason.empty()) {
            error = fmt::format("CmsAssetUnpacker: Exception during FileExtraction, path = {}/{}, Error:{}",
                                CmsUtilities::AssetFolder().string(), file.name, reason);
        }
    }
    // A listed file that is absent from the cache replaces any extraction message, but the error
    // type is the same in both cases.
    if (!std::ranges::all_of(result->ManifestEntry.ContainedFiles, IsCached))
        error = "CmsAssetUnpacker: Files are missing in the archive!";
    Complete(error.empty() ? CmsErrorType::None : CmsErrorType::FileWriteError, error);
}

std::vector<CmsErrorType> DynamicAssetCleaner::VerifyAndClearLocalFiles(LocalAssetManifest& manifest) {
    std::set<fs::path> unclaimed = ListCache();
    CmsLog::Info("Local files found: {}", Lines(unclaimed));

    std::vector<CmsAssetManifestEntry> complete;
    std::vector<std::string> incompleteIds;
    std::vector<fs::path> incompleteFiles;
    bool checksChanged = false;
    for (CmsAssetManifestEntry& entry : manifest.ServerManifest.Entries) {
        // Copied before the damage test, which may update the times in place; the comparison below
        // needs the old ones.
        const std::vector<CachedFileCheck> before = entry.FileChecks;
        const bool claimed = Claim(entry, unclaimed);
        // The damage text is also empty for an unclaimed entry, so the claim has to be tested
        // again. An entry that lists no files counts as complete.
        if (const std::string damage = claimed ? Damage(entry) : ""; claimed && damage.empty()) {
            checksChanged |=
                !std::ranges::equal(before, entry.FileChecks, {}, &CachedFileCheck::Time, &CachedFileCheck::Time);
            complete.push_back(entry);
            continue;
        } else if (claimed) {
            CmsLog::Warning("The cached entry {} is dropped to be downloaded again: {}", entry.Id, damage);
        }
        incompleteIds.push_back(entry.Id);
        // All names are collected, present or not. If an entry lists a and b and only a exists,
        // both paths end up here, and removing b later is no error.
        for (const std::string& name : entry.ContainedFiles) {
            if (const auto path = CachePath(name))
                incompleteFiles.push_back(*path);
        }
    }

    std::vector<CmsErrorType> errors;
    if (!unclaimed.empty())
        CmsLog::Warning("Unexpected files found: {}", Lines(unclaimed));
    if (!incompleteIds.empty()) {
        CmsLog::Warning("Incomplete Entries found: {}", Join(incompleteIds, "\n"));
        CmsLog::Warning("Deleting files from Cache for Verification: {}", Lines(incompleteFiles));
        // Needed only when entries were dropped. Refreshed times are already in the manifest,
        // because the loop works on references to its entries.
        manifest.ServerManifest.Entries = std::move(complete);
        manifest.ResetVersion();
    }
    // Stored before the deletion below: if the program ends in between, the stored manifest no
    // longer names the dropped entries, and the next verification finds their leftovers unclaimed.
    // A failed store is reported but does not prevent the deletion.
    if (!incompleteIds.empty() || checksChanged) {
        if (const CmsErrorType error = manifest.StoreToFile(); error != CmsErrorType::None)
            errors.push_back(error);
    }

    std::vector<fs::path> doomed(unclaimed.begin(), unclaimed.end());
    doomed.insert(doomed.end(), incompleteFiles.begin(), incompleteFiles.end());
    for (const fs::path& file : doomed) {
        // Removing a file that does not exist returns false with no error code, so only real
        // failures are logged and returned. The loop continues after them.
        if (std::error_code error; !fs::remove(file, error) && error) {
            CmsLog::Error("Error while deleting file for cache validation. Path: {}, Error: {}", file.string(),
                          error.message());
            errors.push_back(CmsErrorType::FileDeleteError);
        }
    }
    return errors;
}

// Files already gone and names without a path are passed over. After a failure the remaining files
// stay where they are.
CmsErrorType DynamicAssetCleaner::CleanAsset(const CmsEntry& entry) {
    for (const std::string& name : entry.ContainedFiles) {
        const auto path = CachePath(name);
        if (std::error_code error; path && !fs::remove(*path, error) && error) {
            CmsLog::Error("Error while clearing asset id {}. Path: {}, Error: {}", entry.Id, path->string(),
                          error.message());
            return CmsErrorType::FileDeleteError;
        }
    }
    return CmsErrorType::None;
}

} // namespace Nimbra
