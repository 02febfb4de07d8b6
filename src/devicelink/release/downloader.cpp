#include "devicelink/release/downloader.h"

#include "platform/http.h"

namespace Kolo {

void Downloader::DownloadPayload(const ReleaseInfo& releaseInfo) {
    StartRoutine(Download(releaseInfo));
}

Routine Downloader::Download(ReleaseInfo releaseInfo) {
    // However large the payload, a server that has gone quiet for this long is not going to finish it, and whoever
    // waits for it is told so and may try again.
    Platform::HttpRequest get = Platform::HttpRequest::Get(releaseInfo.PayloadUrl);
    get.idleTimeoutSeconds = IdleTimeoutSeconds;
    const auto request = Service<Platform::HttpClient>().Send(get);
    // A request that is refused outright is done already, and callers may still be about to add their handlers.
    co_await NextFrame{};
    co_await request;
    if (request->Succeeded())
        DownloadCompleteHandler(ToBytes(request->body), std::nullopt, releaseInfo);
    else
        DownloadCompleteHandler(std::nullopt, request->error, releaseInfo);
}

} // namespace Kolo
