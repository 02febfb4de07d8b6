#pragma once

#include "devicelink/release/release_info.h"
#include "devicelink/sdk/shared_service.h"

namespace Kolo {

/// Fetches the payloads of releases.
class Downloader : public SharedService<Downloader> {
public:
    static constexpr const char* ObjectName = "Shared Kolo.Downloader Object";
    /// A download that receives nothing for this long fails.
    static constexpr double IdleTimeoutSeconds = 15;

    /// Never completes before it returns.
    void DownloadPayload(const ReleaseInfo& releaseInfo);

    /// Carries the payload or an error text. Every handler hears of every download: see `ReleaseInfo::IsSameRelease`.
    Event<const std::optional<Bytes>&, const std::optional<std::string>&, const ReleaseInfo&> DownloadCompleteHandler;

private:
    Routine Download(ReleaseInfo releaseInfo);
};

} // namespace Kolo
