/*
 * Starts a download, picks its completion out of the shared event and passes the image on once its
 * checksum matches. `_transfer` doubles as the sign that a download is awaited.
 */
#include "devicelink/release/firmware_download.h"

#include "devicelink/release/downloader.h"
#include "devicelink/sdk/ble.h"

namespace Kolo {

void FirmwareDownload::Start(const ReleaseInfo& release, std::function<void(const Bytes&)> transfer) {
    const Ref<Downloader> downloader = Downloader::Shared();
    if (!downloader)
        return;
    _release = release;
    _transfer = std::move(transfer);
    // Removing first keeps one registration however often `Start` is called.
    downloader->DownloadCompleteHandler.RemoveAll(this);
    downloader->DownloadCompleteHandler.Add(this, &FirmwareDownload::OnDownloadComplete);
    downloader->DownloadPayload(release);
}

void FirmwareDownload::OnDownloadComplete(const std::optional<Bytes>& payload, const std::optional<std::string>&,
                                          const ReleaseInfo& release) {
    if (!_transfer || !release.IsSameRelease(_release))
        return;
    // Emptied before the callback runs, so the callback may call `Start` again without losing its
    // new transfer, and a repeated completion finds nothing to do.
    const auto transfer = std::exchange(_transfer, {});
    if (payload && _release.ChecksumMatches(*payload))
        transfer(*payload);
    else
        Ble::DidReceiveError(Error::FAILED_OTA);
}

} // namespace Kolo
