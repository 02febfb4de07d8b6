#pragma once

#include "content/cms/cms_manifests.h"

namespace Nimbra {

NAMED_ENUM(InitialisationPhase, NotStarted, LoadLocalData, GetLatestCmsManifest, VerifyLocalFiles, VerifyDependencies,
           DetermineFileChanges, CleanupLocalFiles, DownloadDesiredFiles, UnpackFiles, StoreLocalManifest, Error,
           Successful, Aborted);

/// A failure of a content step, with the phase in which it happened.
struct CmsInitError {
    std::string ToString() const;
    bool operator==(const CmsInitError&) const = default;

    CmsErrorType Type = CmsErrorType::None;
    InitialisationPhase Phase = InitialisationPhase::NotStarted;
};

struct DownloadPreparationResult {
    /// In bytes.
    int64_t DownloadSize = -1;
};

/// The content service: keeps the cache in step with the server's manifest and tells where an entry's files are.
class DynamicAssetManager : public Object {
public:
    using ManifestDownloadCompleteDelegate = std::function<void(CmsErrorType)>;
    using AssetDownloadCompleteDelegate = std::function<void(const std::vector<CmsInitError>&)>;

    /// The errors whose cause lies outside the device.
    static constexpr std::array ExternalCMSErrorTypes{CmsErrorType::ParameterError, CmsErrorType::ServerUnreachable,
                                                      CmsErrorType::TargetNotFound, CmsErrorType::DownloadError,
                                                      CmsErrorType::ExternalError};

    /// Whether the file can be read, inside the app or in the cache.
    static bool IsFilePackaged(const std::filesystem::path& file);

    /// Checks the cache and the packaged content.
    void LocalInitialise();
    /// Fetches the newest manifest and deletes the cached entries that it no longer lists.
    Routine StartManifestDownload();
    DownloadPreparationResult PrepareDownloadAndCleanup();
    /// Runs the last preparation, which stays for a retry.
    Routine PerformDownloadAndCleanup();
    /// Asks a download run to stop at its next abort point. False when no step is under way or to come.
    bool AbortInit();
    void CancelDownload();
    /// Deletes the files of every cached entry, and returns the failures.
    std::vector<CmsErrorType> ClearAllLocalData();

    InitialisationPhase InitPhase() const { return _phase; }
    /// 0 to 1.
    float CurrentProgress() const { return _progress; }
    /// The release version of the last manifest downloaded.
    int CurrentDownloadedVersion() const { return _downloadedVersion; }
    bool IsInitRunning() const { return _phase != InitialisationPhase::NotStarted && !IsInitialisationFinished(); }
    bool IsInitialisationFinished() const { return _phase >= InitialisationPhase::Error; }
    bool IsInitialisationSuccessful() const { return _phase == InitialisationPhase::Successful; }

    bool IsAssetAvailable(std::string_view name) const;
    bool IsAssetAvailableAndUpToDate(std::string_view name) const;
    bool DoesEntryNeedUpdate(const CmsAssetManifestEntry& entry) const;
    bool AnyFileNeedsUpdate() const;

    // While a step runs, these answer as if nothing were there.
    bool IsFileSupported(std::string_view id) const;
    std::optional<std::vector<std::filesystem::path>> GetFilePaths(std::string_view id) const;
    bool IsFileLocal(std::string_view id) const;
    std::optional<std::filesystem::path> GetFilePathByFilename(std::string_view id, std::string_view fileName) const;
    std::vector<std::string> GetFileIdsByMetadata(std::string_view key, std::string_view value) const;
    std::vector<std::string> GetFileIdsByMetadata(std::string_view key, std::same_as<bool> auto value) const {
        return GetFileIdsByMetadata(key, value ? "True" : "False");
    }
    std::optional<std::string> GetFirstFileIdByMetadata(std::string_view key, std::string_view value) const;
    bool HasFirstFileIdGotMetadata(std::string_view id, std::string_view key, std::string_view value) const;

    /// Entries download in the manifest's order, so this ends at once.
    Routine PrioritiseFile(std::string /*id*/) { return {}; }

    std::string MakeDebugStringLocalManifest() const;
    std::vector<std::string> MakeDebugStringLocalFiles() const;

    ManifestDownloadCompleteDelegate OnManifestDownloadComplete;
    /// Called before the run's final phase is set, and not at all for an aborted run.
    AssetDownloadCompleteDelegate OnAssetDownloadComplete;

private:
    using Entries = std::vector<CmsAssetManifestEntry>;

    struct Preparation {
        Entries download;
        Entries clean;
    };
    struct Run;

    void InitialisePackagedAssets();
    bool AdoptManifest(CmsAssetManifest manifest);
    Entries DetermineDesiredLocalState() const;
    bool IsCoveredByPackagedEntry(const CmsAssetManifestEntry& entry) const;
    std::optional<CmsAssetManifestEntry> GetEntryForId(std::string_view id) const;
    std::optional<CmsAssetManifestEntry> GetEntryIfIdle(std::string_view id) const;
    void RemoveEntryFromLocalManifest(const std::string& id);

    void CleanEntries(Run& run);
    Routine DownloadEntries(std::shared_ptr<Run> run);
    void UnpackAndStore(Run& run);
    void FinishRun(const Run& run);
    void PerformAbort(std::string_view diagnostic);

    InitialisationPhase _phase = InitialisationPhase::NotStarted;
    float _progress = 0;
    int _downloadedVersion = 0;
    bool _abortRequested = false;
    std::optional<LocalAssetManifest> _localManifest;
    std::optional<CmsAssetManifest> _downloadedManifest;
    std::optional<Preparation> _preparation;
    std::vector<CmsPackagedManifestEntry> _packagedEntries;
};

} // namespace Nimbra
