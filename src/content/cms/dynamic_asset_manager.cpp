/*
 * Brings the cache in line with the server in separate steps that hand over through optional
 * members. LocalInitialise fills `_localManifest`, StartManifestDownload fills
 * `_downloadedManifest`, PrepareDownloadAndCleanup compares the two into `_preparation`, and
 * PerformDownloadAndCleanup carries that out. Each of these except the comparison moves `_phase`,
 * which also decides whether the file queries answer. A run collects its errors in a Run and goes
 * on where it can. The local manifest is edited in memory along the way and written to disk only
 * at the end of UnpackAndStore.
 */
#include "content/cms/dynamic_asset_manager.h"

#include "content/assets/asset_bundle_helper.h"
#include "content/cms/cms_cache.h"
#include "content/cms/cms_downloaders.h"
#include "content/cms/cms_log.h"
#include "platform/device.h"
#include "platform/files.h"

namespace Nimbra {
namespace {

/// Shares of the progress bar.
constexpr float DownloadedProgress = 0.97f;
// Downloads end at 0.97 and unpacking adds 0.02, which makes 0.99. The rest is filled by
// FinishRun, and only for a run without errors.
constexpr float UnpackingShare = 0.02f;

void KeepScreenAwake(bool awake) {
    using Platform::SleepTimeout;
    Service<Platform::Device>().SetSleepTimeout(awake ? SleepTimeout::NeverSleep : SleepTimeout::SystemSetting);
}

bool HasAllFiles(const CmsPackagedManifestEntry& entry) {
    return std::ranges::all_of(entry.ContainedFiles, [&](const std::string& name) {
        // A name for which Below gives no path counts as a missing file, and a single missing file
        // rules out the whole entry.
        const auto path = Platform::Files::Below(AssetBundleHelper::AbsolutePackagedAssetBundlePath(), name);
        if (path && DynamicAssetManager::IsFilePackaged(*path))
            return true;
        CmsLog::Warning("Didn't find file {} for packaged Manifest Entry {}", path.value_or(name).string(), entry.Id);
        CmsLog::Warning("Didn't find all files for packaged Manifest Entry {}, entry will ignored!", entry.Id);
        return false;
    });
}

bool HasAllDependencies(const CmsEntry& entry, const std::vector<CmsPackagedManifestEntry>& candidates) {
    return std::ranges::all_of(entry.Dependencies, [&](const std::string& dependency) {
        // Only entries that passed the file check are searched, so a dependency that is listed but
        // lacks its files does not count.
        if (std::ranges::find(candidates, dependency, &CmsEntry::Id) != candidates.end())
            return true;
        CmsLog::Warning("Dependency {} for entry {} not found in packaged Entries!", dependency, entry.Id);
        CmsLog::Warning("Packaged Entry {} is missing dependencies, it will be ignored!", entry.Id);
        return false;
    });
}

} // namespace

/// One download run, with its own copy of the prepared lists.
struct DynamicAssetManager::Run {
    Preparation lists;
    // Payloads wait in memory until the download phase is over, so an abort during that phase
    // leaves none of them unpacked.
    std::vector<CmsAssetResult> downloaded;
    std::vector<CmsInitError> errors;
};

std::string CmsInitError::ToString() const {
    return fmt::format("CMS Error: {} during Initialisation Phase {}", EnumName(Type), EnumName(Phase));
}

void DynamicAssetManager::LocalInitialise() {
    _phase = InitialisationPhase::LoadLocalData;
    // With true, a missing or unreadable record yields a new manifest, so `_localManifest` is set
    // from here on.
    _localManifest = LocalAssetManifest::LoadFromFile(true);

    _phase = InitialisationPhase::VerifyLocalFiles;
    const std::vector<CmsErrorType> errors = DynamicAssetCleaner::VerifyAndClearLocalFiles(*_localManifest);
    for (const CmsErrorType error : errors)
        CmsLog::Error("{}", CmsInitError{error, _phase}.ToString());
    // Runs even after cache errors, so that packaged content stays usable when the cache is
    // damaged.
    InitialisePackagedAssets();
    _phase = errors.empty() ? InitialisationPhase::Successful : InitialisationPhase::Error;
}

void DynamicAssetManager::InitialisePackagedAssets() {
    // Cleared before loading, so a failed load leaves no packaged entries from an earlier call.
    _packagedEntries.clear();
    const auto manifest = CmsPackagedManifest::LoadFromFile(false);
    if (!manifest)
        return CmsLog::Warning("Packaged Manifest could not be loaded!");

    std::vector<CmsPackagedManifestEntry> candidates;
    std::ranges::copy_if(manifest->Entries, std::back_inserter(candidates), HasAllFiles);
    // Needs the complete candidate list from the first pass, because an entry may be listed before
    // the one it depends on.
    std::ranges::copy_if(candidates, std::back_inserter(_packagedEntries),
                         [&](const CmsEntry& entry) { return HasAllDependencies(entry, candidates); });
}

Routine DynamicAssetManager::StartManifestDownload() {
    // Dropped up front, so that after a failed fetch a preparation finds no manifest and plans
    // nothing, instead of working from an outdated one.
    _downloadedManifest.reset();
    _phase = InitialisationPhase::GetLatestCmsManifest;
    CmsManifestDownloader downloader;
    downloader.StartDownloadManifest(CmsUtilities::PrimaryChannelManifest());
    co_await downloader;

    CmsErrorType error = downloader.ErrorType;
    bool succeeded = false;
    if (error == CmsErrorType::ServerUnreachable) {
        CmsLog::Error("Server Unreachable during Cms Manifest Download");
    } else if (error != CmsErrorType::None) {
        CmsLog::Error("Error during Cms Manifest Download:{}", downloader.Error);
    } else if (!downloader.Result) {
        CmsLog::Warning("Download of Manifest succeeded, but Manifest was null!");
        // Counts as a success, but `_downloadedManifest` stays empty, so a preparation that
        // follows has nothing to do.
        succeeded = true;
    } else if (const auto version = ParseNumber<int>(downloader.Version)) {
        _downloadedVersion = *version;
        succeeded = AdoptManifest(std::move(*downloader.Result));
    } else {
        CmsLog::Error("The manifest's version \"{}\" is not a number", downloader.Version);
        error = CmsErrorType::FileFormatError;
    }

    _phase = succeeded ? InitialisationPhase::Successful : InitialisationPhase::Error;
    // The phase is already final here, so the handler can go straight on to the next step. Calling
    // a copy lets it replace the delegate meanwhile.
    if (const auto onComplete = OnManifestDownloadComplete)
        onComplete(error);
}

bool DynamicAssetManager::AdoptManifest(CmsAssetManifest manifest) {
    _downloadedManifest = std::move(manifest);
    if (!_localManifest)
        return true;

    const Entries& served = _downloadedManifest->Entries;
    // Collected as copies, because RemoveEntryFromLocalManifest erases from the very vector that
    // the loop walks through.
    Entries dropped;
    for (CmsAssetManifestEntry& local : _localManifest->ServerManifest.Entries) {
        // Searches from the back, so of several served entries with the same Id the last one
        // supplies the metadata.
        const auto match = std::ranges::find(served.rbegin(), served.rend(), local.Id, &CmsEntry::Id);
        if (match == served.rend()) {
            dropped.push_back(local);
        } else {
            // Only the metadata is taken over. Version keeps describing the files on disk, so that
            // the preparation can still see that an update is due.
            local.MetaData = match->MetaData;
            local.ParseMetadata();
        }
    }

    bool allCleaned = true;
    for (const CmsAssetManifestEntry& entry : dropped) {
        RemoveEntryFromLocalManifest(entry.Id);
        if (const CmsErrorType error = DynamicAssetCleaner::CleanAsset(entry); error != CmsErrorType::None) {
            CmsLog::Warning("warning during forced cleanup after manifest download: Asset {} couldn't be removed from "
                            "disk! Error: {}",
                            entry.Id, EnumName(error));
            allCleaned = false;
        }
    }
    return allCleaned;
}

void DynamicAssetManager::RemoveEntryFromLocalManifest(const std::string& id) {
    // The version goes back to "0" only if something was really erased; an unknown id changes
    // nothing.
    if (std::erase_if(_localManifest->ServerManifest.Entries, [&](const CmsEntry& entry) { return entry.Id == id; }))
        _localManifest->ResetVersion();
}

DownloadPreparationResult DynamicAssetManager::PrepareDownloadAndCleanup() {
    _progress = 0;
    _preparation.reset();
    // Without a manifest nothing counts as wanted, and a run would empty the cache.
    if (!_downloadedManifest || !_localManifest)
        return {0};

    const Entries desired = DetermineDesiredLocalState();
    const Entries& cached = _localManifest->ServerManifest.Entries;
    // Takes its first list by value and thins out that copy, leaving the manifests untouched.
    const auto without = [](Entries entries, const Entries& others) {
        std::erase_if(entries, [&](const CmsAssetManifestEntry& entry) {
            return std::ranges::any_of(others, [&](const CmsEntry& other) { return entry.SameAssetAndVersion(other); });
        });
        return entries;
    };
    // An update appears in both lists. With "paint" 1 and "wheels" 3 desired, and "paint" 1,
    // "wheels" 2 and "horn" 1 cached, "wheels" 3 is downloaded while "wheels" 2 and "horn" 1 are
    // cleaned.
    _preparation = {.download = without(desired, cached), .clean = without(cached, desired)};

    DownloadPreparationResult result{0};
    // An entry with DownloadSize 0 and Filesize 500 adds 500, so the total is an estimate when
    // payload sizes are unknown.
    for (const CmsAssetManifestEntry& entry : _preparation->download)
        result.DownloadSize += entry.DownloadSize < 1 ? entry.Filesize : entry.DownloadSize;
    return result;
}

DynamicAssetManager::Entries DynamicAssetManager::DetermineDesiredLocalState() const {
    Entries desired = _downloadedManifest->Entries;
    // What the app ships in the same or a newer version is not wanted from the server, so a cached
    // copy of it ends up in the clean list.
    std::erase_if(desired, [this](const CmsAssetManifestEntry& entry) { return IsCoveredByPackagedEntry(entry); });
    return desired;
}

Routine DynamicAssetManager::PerformDownloadAndCleanup() {
    _phase = InitialisationPhase::CleanupLocalFiles;
    // Shared with the DownloadEntries routine, so that the lists and payloads outlive its
    // suspensions.
    const auto run = std::make_shared<Run>();
    // A preparation exists only if both manifests did, which is why the steps below use
    // `_localManifest` without checking it.
    if (!_preparation) {
        CmsLog::Error("Tried to perform Download without prepared data, did you call 'PrepareDownload()' fist?");
        run->errors.push_back({CmsErrorType::StateError, _phase});
        FinishRun(*run);
        co_return;
    }

    // Copied, since a new preparation made while a download is suspended would otherwise replace
    // the lists in use.
    run->lists = *_preparation;
    KeepScreenAwake(true);
    // Must come before unpacking: all entries share one flat folder, so cleaning an old version
    // later could delete a new file of the same name.
    CleanEntries(*run);
    if (_abortRequested)
        PerformAbort("DynamicAssetManager init aborted after local files were cleaned up.");
    else
        co_await DownloadEntries(run);

    // PerformAbort reports back through the phase alone. An aborted run skips unpacking, storing
    // and the completion callback.
    if (_phase != InitialisationPhase::Aborted) {
        UnpackAndStore(*run);
        FinishRun(*run);
    }
    KeepScreenAwake(false);
}

void DynamicAssetManager::CleanEntries(Run& run) {
    for (const CmsAssetManifestEntry& entry : run.lists.clean) {
        RemoveEntryFromLocalManifest(entry.Id);
        if (DynamicAssetCleaner::CleanAsset(entry) != CmsErrorType::None) {
            CmsLog::Error("Error while cleaning Asset id {}", entry.Id);
            run.errors.push_back({CmsErrorType::FileDeleteError, _phase});
        }
    }
}

Routine DynamicAssetManager::DownloadEntries(std::shared_ptr<Run> run) {
    _phase = InitialisationPhase::DownloadDesiredFiles;
    const Entries& entries = run->lists.download;
    // Starting from 0 with four entries, each success adds 0.97 / 4 = 0.2425. The lower bound of 1
    // avoids dividing by zero for an empty list.
    const float step = (DownloadedProgress - _progress) / static_cast<float>(std::max<size_t>(entries.size(), 1));
    CmsAssetDownloader downloader;
    for (const CmsAssetManifestEntry& entry : entries) {
        downloader.StartDownloading(entry);
        co_await downloader;

        if (downloader.ErrorType == CmsErrorType::None) {
            run->downloaded.push_back({entry, std::move(*downloader.File)});
            _progress += step;
            // The flag is not looked at during a transfer, so a request takes effect once the
            // current download has succeeded.
            if (_abortRequested)
                co_return PerformAbort("DynamicAssetManager init aborted after an Asset was downloaded.");
            continue;
        }
        RemoveEntryFromLocalManifest(entry.Id);
        run->errors.push_back({downloader.ErrorType, _phase});
        // An unreachable server ends the loop, as the remaining entries would fail too, while
        // other errors cost only their own entry. Either way, what has arrived so far is still
        // unpacked and stored.
        if (downloader.ErrorType == CmsErrorType::ServerUnreachable)
            co_return CmsLog::Error("Server Unreachable for asset download with id {}", entry.Id);
        CmsLog::Error("Error during Download of asset {}:{}", entry.Id, downloader.Error);
    }
}

void DynamicAssetManager::UnpackAndStore(Run& run) {
    _phase = InitialisationPhase::UnpackFiles;
    CmsAssetUnpacker unpacker;
    for (CmsAssetResult& result : run.downloaded) {
        const CmsAssetManifestEntry& entry = result.ManifestEntry;
        unpacker.StartUnpacking(&result);
        // Releases the payload at once to keep memory down; `entry` refers to the other half of
        // the result and stays usable.
        result.File = Bytes();
        // A retry fetches again what the first attempt has stored.
        RemoveEntryFromLocalManifest(entry.Id);
        if (unpacker.ErrorType == CmsErrorType::None) {
            // Only an unpacked entry is recorded, together with the checks of its files. A failed
            // one stays out, so the next preparation lists it for download again.
            _localManifest->ServerManifest.Entries.push_back(entry);
            _localManifest->ServerManifest.Entries.back().FileChecks = unpacker.Checks;
        } else {
            CmsLog::Error("Unpacker error in file {}: {}", entry.Id, unpacker.Error);
            run.errors.push_back({unpacker.ErrorType, _phase});
        }
    }
    _progress += UnpackingShare;
    // Has to happen before the manifest is stored, so that the reset version reaches the disk.
    if (!run.errors.empty())
        _localManifest->ResetVersion();

    _phase = InitialisationPhase::StoreLocalManifest;
    if (const CmsErrorType error = _localManifest->StoreToFile(); error != CmsErrorType::None)
        run.errors.push_back({error, _phase});
}

void DynamicAssetManager::FinishRun(const Run& run) {
    // IsInitRunning is still true inside the handler, so the file queries find nothing there until
    // the phase below is set.
    if (const auto onComplete = OnAssetDownloadComplete)
        Log::Guarded(typeid(*this), [&] { onComplete(run.errors); });
    // Clears a request that came after the last abort point, which would otherwise stop the next
    // run.
    _abortRequested = false;
    _phase = run.errors.empty() ? InitialisationPhase::Successful : InitialisationPhase::Error;
    if (run.errors.empty())
        _progress = 1;
}

void DynamicAssetManager::PerformAbort(std::string_view diagnostic) {
    CmsLog::Warning("{}", diagnostic);
    _phase = InitialisationPhase::Aborted;
    _localManifest->ResetVersion();
    _abortRequested = false;
}

bool DynamicAssetManager::AbortInit() {
    // Relies on Error, Successful and Aborted being the last phases of the enum. Before the first
    // step this is false, so an early request is kept for the next run's first abort point.
    if (IsInitialisationFinished())
        return false;
    _abortRequested = true;
    return true;
}

void DynamicAssetManager::CancelDownload() {
    if (IsInitRunning())
        CmsLog::Warning("Can't cancel a download while initialisation is running");
    else
        _preparation.reset();
}

std::vector<CmsErrorType> DynamicAssetManager::ClearAllLocalData() {
    if (IsInitRunning())
        return {CmsErrorType::ParameterError};
    std::vector<CmsErrorType> errors;
    if (_localManifest)
        std::ranges::transform(_localManifest->ServerManifest.Entries, std::back_inserter(errors),
                               DynamicAssetCleaner::CleanAsset);
    // CleanAsset reports once per entry, so dropping None leaves just the failures, and an empty
    // result means there were none.
    std::erase(errors, CmsErrorType::None);
    return errors;
}

} // namespace Nimbra
