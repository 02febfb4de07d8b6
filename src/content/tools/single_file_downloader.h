#pragma once

#include "devicelink/release/release_info.h"
#include "game.h"

namespace Nimbra {

/// Lists a channel's releases and saves one's payload to a file, to inspect what the channel serves.
class SingleFileDownloader : public Object {
public:
    void GetVersions();
    /// A download that fails, also by its checksum, writes no file.
    void StartDownload(std::string version);
    const std::vector<Kolo::ReleaseInfo>& ReleaseInfos() const { return _releaseList; }

    bool IsComplete = false;
    /// Why the last request failed; empty when it did not.
    std::string Error;
    std::string ChannelName = "cms-test-car1";
    std::filesystem::path DestinationFolder = "CMSTemp";
    std::string OutputFileName = "SingleFileDownloaderOutput";

private:
    Routine Download(std::string version);

    std::vector<Kolo::ReleaseInfo> _releaseList;
};

} // namespace Nimbra
