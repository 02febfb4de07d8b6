#pragma once

#include "content/cms/cms_manifests.h"
#include "content/cms/cms_worker.h"

namespace Nimbra {

/// Writes the files of a downloaded payload into the cache.
class CmsAssetUnpacker : public CmsWorker {
public:
    /// Complete when it returns. A file that fails does not stop the others.
    void StartUnpacking(const CmsAssetResult* result);

    /// Of the entry's files that were written.
    std::vector<CachedFileCheck> Checks;
};

/// Deletes from the cache. A name that leads out of it counts as a file that is not there.
namespace DynamicAssetCleaner {

/// Drops the entries that lack a file or have one that differs from what was accepted, deletes what no complete entry
/// claims, and returns the failures. A file whose size and time are unchanged is not read.
std::vector<CmsErrorType> VerifyAndClearLocalFiles(LocalAssetManifest& manifest);
/// Stops at the first file that cannot be deleted.
CmsErrorType CleanAsset(const CmsEntry& entry);

} // namespace DynamicAssetCleaner
} // namespace Nimbra
