/*
 * Runs two independent requests, a listing of releases and a download to disk, and reports both
 * through the same two fields. A caller starts one, waits for IsComplete and then reads Error, so
 * requests should not overlap.
 */
#include "content/tools/single_file_downloader.h"

#include "app/core/routine_runner.h"
#include "content/cms/cms_downloaders.h"
#include "platform/files.h"

namespace Nimbra {

void SingleFileDownloader::GetVersions() {
    IsComplete = false;
    Error.clear();
    _releaseList.clear();

    const Ref<Kolo::Ota> client = SharedReleaseClient();
    // The client is shared, so answers for other channels arrive here too and are passed over by
    // their label.
    client->OnListReleasesHandler.Add(this, [=, this](const std::string& label, const auto& releases) {
        if (label != ChannelName)
            return;
        client->OnListReleasesHandler.RemoveAll(this);
        client->OnReceiveError.RemoveAll(this);
        _releaseList = releases;
        IsComplete = true;
    });
    client->OnReceiveError.Add(this, [=, this](Kolo::Error error, const auto& failure, const std::string& label) {
        if (label != ChannelName)
            return;
        client->OnReceiveError.RemoveAll(this);
        Error = failure ? failure->what() : EnumName(error);
        IsComplete = true;
    });
    client->ListReleases(ChannelName);
}

void SingleFileDownloader::StartDownload(std::string version) {
    IsComplete = false;
    std::error_code reportedByTheWrite;
    // The error code keeps this call from throwing; a folder that could not be made shows up when
    // the file is written.
    std::filesystem::create_directories(DestinationFolder, reportedByTheWrite);
    RoutineRunner::StartRoutine(Download(std::move(version)));
}

Routine SingleFileDownloader::Download(std::string version) {
    CmsAssetDownloader downloader;
    downloader.StartDownloading({{.Id = "SingleFileDownloader", .Version = version}, ChannelName});
    co_await downloader;

    Error = downloader.Error;
    const std::filesystem::path file = DestinationFolder / OutputFileName;
    // The payload is dereferenced only after a download without error.
    if (downloader.ErrorType == CmsErrorType::None && !Platform::Files::Write(file, *downloader.File))
        Error = file.string() + " cannot be written";
    IsComplete = true;
}

} // namespace Nimbra
