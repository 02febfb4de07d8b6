#include "devicelink/release/downloader.h"

#include "platform/http.h"

namespace Kolo {

void Downloader::DownloadPayload(const ReleaseInfo& releaseInfo) {
    StartRoutine(Download(releaseInfo));
}

Routine Downloader::Download(ReleaseInfo releaseInfo) {
    const auto request = Service<Platform::HttpClient>().Send(Platform::HttpRequest::Get(releaseInfo.PayloadUrl));
    // A request that is refused outright is done already, and callers may still be about to add their handlers.
    co_await NextFrame{};
    co_await request;
    if (request->Succeeded())
        DownloadCompleteHandler(ToBytes(request->body), std::nullopt, releaseInfo);
    else
        DownloadCompleteHandler(std::nullopt, request->error, releaseInfo);
}

} // namespace Kolo
