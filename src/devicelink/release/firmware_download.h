#pragma once

#include "devicelink/release/release_info.h"
#include "game.h"

namespace Kolo {

/// Fetches one firmware image at a time, and hands it on only if it is the one that the release describes.
class FirmwareDownload : public Object {
public:
    /// Abandons the download before. A failure is reported as `FAILED_OTA`; without a downloader nothing happens.
    void Start(const ReleaseInfo& release, std::function<void(const Bytes& image)> transfer);

private:
    void OnDownloadComplete(const std::optional<Bytes>& payload, const std::optional<std::string>& error,
                            const ReleaseInfo& release);

    ReleaseInfo _release;
    std::function<void(const Bytes&)> _transfer;
};

} // namespace Kolo
