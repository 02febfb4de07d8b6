#include "content/cms/cms_cache.h"

#include "content/cms/cms_log.h"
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

/// Why the file was not written; empty when it was.
std::string Extract(const Platform::Zip::Entry& file) {
    const auto path = CachePath(file.name);
    if (!path || path->parent_path() != CmsUtilities::AssetFolder())
        return "The name is not that of a file in the cache folder";
    if (!file.error.empty())
        return file.error;
    return Platform::Files::Write(*path, file.content) ? "" : "The file cannot be written";
}

std::set<fs::path> ListCache() {
    std::set<fs::path> files;
    std::error_code error;
    fs::create_directories(CmsUtilities::AssetFolder(), error);
    for (const fs::directory_entry& entry : fs::directory_iterator(CmsUtilities::AssetFolder(), error)) {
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
        isComplete &= path && listing.erase(*path) > 0;
    }
    return isComplete;
}

} // namespace

void CmsAssetUnpacker::StartUnpacking(const CmsAssetResult* result) {
    if (!result)
        return Complete(CmsErrorType::ParameterError, "AssetResult to unpack is null!");
    const Bytes& payload = result->File;
    const bool looksZipped = payload.size() >= 2 && payload[0] == 'P' && payload[1] == 'K';
    const auto files = looksZipped ? Platform::Zip::Read(payload) : std::nullopt;
    if (!files)
        return Complete(CmsErrorType::FileFormatError, "CmsAssetUnpacker: File is not valid format!");

    std::string error;
    for (const Platform::Zip::Entry& file : *files) {
        if (const std::string reason = Extract(file); !reason.empty()) {
            error = fmt::format("CmsAssetUnpacker: Exception during FileExtraction, path = {}/{}, Error:{}",
                                CmsUtilities::AssetFolder().string(), file.name, reason);
        }
    }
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
    for (const CmsAssetManifestEntry& entry : manifest.ServerManifest.Entries) {
        if (Claim(entry, unclaimed)) {
            complete.push_back(entry);
            continue;
        }
        incompleteIds.push_back(entry.Id);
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
        manifest.ServerManifest.Entries = std::move(complete);
        manifest.ResetVersion();
        if (const CmsErrorType error = manifest.StoreToFile(); error != CmsErrorType::None)
            errors.push_back(error);
    }

    std::vector<fs::path> doomed(unclaimed.begin(), unclaimed.end());
    doomed.insert(doomed.end(), incompleteFiles.begin(), incompleteFiles.end());
    for (const fs::path& file : doomed) {
        if (std::error_code error; !fs::remove(file, error) && error) {
            CmsLog::Error("Error while deleting file for cache validation. Path: {}, Error: {}", file.string(),
                          error.message());
            errors.push_back(CmsErrorType::FileDeleteError);
        }
    }
    return errors;
}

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
