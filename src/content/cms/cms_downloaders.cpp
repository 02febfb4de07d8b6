/*
 * Fetches the content manifest and single content payloads from release channels. Both downloaders
 * share one path: look up a release, download its payload, check it, then complete the worker with
 * a result or an error. The client and the payload downloader are shared, so answers are filtered
 * by channel or release, and handlers are attached only while an answer is awaited. The manifest
 * worker walks to the newest release, whereas the asset worker asks for one exact version.
 */
#include "content/cms/cms_downloaders.h"

#include "content/cms/cms_log.h"
#include "devicelink/sdk/main_queue.h"
#include "platform/json.h"

namespace Nimbra {
namespace {

template <class Service>
Service& SharedOrNew() {
    if (!Service::Shared())
        Service::Create(false);
    return *Service::Shared();
}

// A missing failure is treated like an unknown status and so falls to the general download error.
CmsErrorType ErrorTypeOf(const std::optional<Kolo::RpcException>& failure) {
    switch (failure ? failure->status : Kolo::StatusCode::Unknown) {
    case Kolo::StatusCode::InvalidArgument:
        return CmsErrorType::ParameterError;
    case Kolo::StatusCode::DeadlineExceeded:
    case Kolo::StatusCode::Unavailable:
        return CmsErrorType::ServerUnreachable;
    case Kolo::StatusCode::NotFound:
        return CmsErrorType::TargetNotFound;
    case Kolo::StatusCode::Internal:
        return CmsErrorType::ExternalError;
    default:
        return CmsErrorType::DownloadError;
    }
}

} // namespace

Kolo::Ota& SharedReleaseClient() {
    // The returned queue is not used; the call is there to make sure it exists before the client
    // is created.
    SharedOrNew<Kolo::MainQueue>();
    return SharedOrNew<Kolo::Ota>();
}

// The walk starts after version "0" and follows each answer. With releases 3 and 5 it receives 3,
// then 5, then null, and 5 is handed on. If the first answer is null, no release is handed on.
void CmsChannelWorker::FindNewestRelease(std::string channel) {
    Listen(std::move(channel), true);
    _client->GetNextReleaseInfo(_channel, "0");
}

void CmsChannelWorker::FindRelease(std::string channel, const std::string& version) {
    Listen(std::move(channel), false);
    _client->GetReleaseInfo(_channel, version);
}

void CmsChannelWorker::Listen(std::string channel, bool walks) {
    // Removes handlers left from an earlier use, so a worker that is started again does not hear
    // each answer twice. The channel is set and the handlers are attached before the callers send
    // their query.
    StopListening();
    Begin();
    _channel = std::move(channel);
    _walks = walks;
    _newest.reset();
    _startTime = Time::Unscaled();
    _client = SharedReleaseClient();
    _client->OnReceiveReleaseInfo.Add(this, &CmsChannelWorker::OnReleaseInfo);
    _client->OnReceiveError.Add(this, &CmsChannelWorker::OnQueryError);
}

void CmsChannelWorker::StopListening() {
    // Both pointers are empty until first used, and this is called before that.
    if (_client) {
        _client->OnReceiveReleaseInfo.RemoveAll(this);
        _client->OnReceiveError.RemoveAll(this);
    }
    if (_downloader)
        _downloader->DownloadCompleteHandler.RemoveAll(this);
}

void CmsChannelWorker::OnReleaseInfo(const std::optional<Kolo::ReleaseInfo>& release, const std::string& channel) {
    // An answer for another channel belongs to another user of the shared client and must not end
    // or advance this search.
    if (channel != _channel) {
        CmsLog::Info("{} received ReleaseInfo for different channel: {}", Describe(), channel);
    } else if (_walks && release) {
        CmsLog::Info("Version {} has next version {}", _newest ? _newest->Version : "null", release->Version);
        _newest = release;
        _client->GetNextReleaseInfo(_channel, release->Version);
        CmsLog::Info("Requested next ReleaseInfo Version for CmsManifest");
    } else {
        if (!release)
            CmsLog::Info("Received null info");
        // Has to come before the release is handed on: that step may attach the download handler,
        // which a later removal would take away again.
        StopListening();
        OnReleaseFound(_walks ? _newest : release);
    }
}

// An error in the middle of a walk ends the worker, and the releases found so far are not used.
void CmsChannelWorker::OnQueryError(Kolo::Error error, const std::optional<Kolo::RpcException>& failure,
                                    const std::string& channel) {
    if (channel != _channel)
        return;
    StopListening();
    CmsLog::Error("Error while downloading ReleaseInfo for {}: {}", _walks ? "CmsManifest" : _channel, EnumName(error));
    Complete(ErrorTypeOf(failure), EnumName(error));
}

void CmsChannelWorker::Fetch(const Kolo::ReleaseInfo& release) {
    // Kept before the download is requested, because the completion handler recognises its own
    // payload by it and takes the checksum from it.
    _release = release;
    _downloader = SharedOrNew<Kolo::Downloader>();
    _downloader->DownloadCompleteHandler.Add(this, &CmsChannelWorker::OnDownloadComplete);
    _downloader->DownloadPayload(release);
}

void CmsChannelWorker::OnDownloadComplete(const std::optional<Bytes>& payload, const std::optional<std::string>& error,
                                          const Kolo::ReleaseInfo& release) {
    if (!release.IsSameRelease(_release))
        return;
    StopListening();
    // The time runs from the start of the release query, so it includes each round trip of a walk.
    CmsLog::Info("{} took {:.2f} s", Describe(), Time::Unscaled() - _startTime);
    // An error or an absent payload is a failure. An empty payload is passed on, but marked as not
    // intact whatever its checksum.
    if (error || !payload)
        OnPayloadFailed(error.value_or("No payload"));
    else
        OnPayload(*payload, !payload->empty() && _release.ChecksumMatches(*payload));
}

void CmsManifestDownloader::StartDownloadManifest(const std::string& channel) {
    CmsLog::Info("Started downloading manifest from channel {}, StartingVersion 0", channel);
    FindNewestRelease(channel);
}

void CmsManifestDownloader::OnReleaseFound(const std::optional<Kolo::ReleaseInfo>& release) {
    if (release)
        Fetch(*release);
    else
        Complete();
}

void CmsManifestDownloader::OnPayloadFailed(const std::string& error) {
    Complete(CmsErrorType::DownloadError, "Error during manifest download: " + error);
}

void CmsManifestDownloader::OnPayload(const Bytes& payload, bool isIntact) {
    if (!isIntact)
        return Complete(CmsErrorType::DownloadError, "File integrity not confirmed for ServerManifest download!");

    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const std::string text = ToText(payload);
    // Text made up of nothing but the byte order mark has no content and is reported as a format
    // error before parsing.
    if (text == ByteOrderMark)
        return Complete(CmsErrorType::FileFormatError, "Failed to encode ServerManifest!");

    const std::optional<Platform::Json> json = Platform::ParseJson(text);
    // A literal JSON null is valid and means there is no manifest, so it completes without an
    // error, unlike text that cannot be parsed.
    if (json && json->is_null())
        return Complete();
    // Ends up empty both for invalid JSON and for JSON that does not fit the manifest type; the
    // message below tells them apart by whether parsing succeeded.
    Result = json ? Platform::FromJson<CmsAssetManifest>(*json) : std::nullopt;
    if (!Result) {
        const char* reason = json ? "a field has the wrong type" : "the text is not JSON";
        return Complete(CmsErrorType::FileFormatError, fmt::format("Error while parsing CMS manifest: {}", reason));
    }
    // Done before completing, so that whoever reads the result finds the metadata of the entries
    // parsed. The version is set only on this successful path.
    std::ranges::for_each(Result->Entries, &CmsEntry::ParseMetadata);
    Version = _release.Version;
    Complete();
}

void CmsAssetDownloader::StartDownloading(const CmsAssetManifestEntry& entry) {
    CmsLog::Info("Starting download for entry {}", entry.Id);
    // The id and the cleared file come before the query, as later messages use the id and a failed
    // lookup must not leave the previous entry's payload behind.
    _id = entry.Id;
    File.reset();
    FindRelease(entry.ChannelName, entry.Version);
}

void CmsAssetDownloader::OnReleaseFound(const std::optional<Kolo::ReleaseInfo>& release) {
    // The manifest names an exact version here, so a missing release is an error, not an empty
    // result.
    if (release)
        Fetch(*release);
    else
        Complete(CmsErrorType::DownloadError, "Null ReleaseInfo downloaded for id " + _id);
}

void CmsAssetDownloader::OnPayload(const Bytes& payload, bool isIntact) {
    File = payload;
    if (isIntact)
        Complete();
    else
        Complete(CmsErrorType::DownloadError,
                 "File integrity not confirmed for Asset with id " + _id + " after download");
}

} // namespace Nimbra
