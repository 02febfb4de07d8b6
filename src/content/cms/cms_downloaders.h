#pragma once

#include "content/cms/cms_manifests.h"
#include "content/cms/cms_worker.h"
#include "devicelink/release/downloader.h"
#include "devicelink/release/ota.h"

namespace Nimbra {

/// The shared release-channel client, created if nobody has done so yet.
Kolo::Ota& SharedReleaseClient();

/// A worker that asks the shared release-channel client and payload downloader, and hears only the answers for its
/// own channel.
class CmsChannelWorker : public CmsWorker, public Object {
protected:
    /// Walks the channel's releases, one round trip each.
    void FindNewestRelease(std::string channel);
    void FindRelease(std::string channel, const std::string& version);
    void Fetch(const Kolo::ReleaseInfo& release);

    virtual std::string Describe() const = 0;
    virtual void OnReleaseFound(const std::optional<Kolo::ReleaseInfo>& release) = 0;
    virtual void OnPayload(const Bytes& /*payload*/, bool /*isIntact*/) {}
    virtual void OnPayloadFailed(const std::string& error) { Complete(CmsErrorType::DownloadError, error); }

    Kolo::ReleaseInfo _release;

private:
    void Listen(std::string channel, bool walks);
    void StopListening();
    void OnReleaseInfo(const std::optional<Kolo::ReleaseInfo>& release, const std::string& channel);
    void OnQueryError(Kolo::Error error, const std::optional<Kolo::RpcException>& failure, const std::string& channel);
    void OnDownloadComplete(const std::optional<Bytes>& payload, const std::optional<std::string>& error,
                            const Kolo::ReleaseInfo& release);

    std::string _channel;
    bool _walks = false;
    std::optional<Kolo::ReleaseInfo> _newest;
    /// In real seconds.
    double _startTime = 0;
    Ref<Kolo::Ota> _client;
    Ref<Kolo::Downloader> _downloader;
};

/// Fetches and parses the newest content manifest. A channel without one completes without error or result.
class CmsManifestDownloader : public CmsChannelWorker {
public:
    void StartDownloadManifest(const std::string& channel);

    std::optional<CmsAssetManifest> Result;
    /// The release version of `Result`.
    std::string Version;

private:
    std::string Describe() const override { return "CmsManifestDownloader"; }
    void OnReleaseFound(const std::optional<Kolo::ReleaseInfo>& release) override;
    void OnPayload(const Bytes& payload, bool isIntact) override;
    void OnPayloadFailed(const std::string& error) override;
};

/// Fetches the payloads of content entries, one after the other.
class CmsAssetDownloader : public CmsChannelWorker {
public:
    void StartDownloading(const CmsAssetManifestEntry& entry);

    /// Also holds a payload that failed its checksum: see `ErrorType`.
    std::optional<Bytes> File;

private:
    std::string Describe() const override { return "CmsAssetDownloader for asset " + _id; }
    void OnReleaseFound(const std::optional<Kolo::ReleaseInfo>& release) override;
    void OnPayload(const Bytes& payload, bool isIntact) override;

    std::string _id;
};

} // namespace Nimbra
