#pragma once

#include "devicelink/release/release_info.h"
#include "devicelink/sdk/error.h"
#include "devicelink/sdk/shared_service.h"

#include <future>

namespace Kolo {

class ChannelClient;

/// The game's client of the update service. Every subscriber hears every answer, so each answer names the channel that
/// was asked and a requester ignores the others. A failing query is tried three times, a second apart.
class Ota : public SharedService<Ota> {
public:
    static constexpr const char* ObjectName = "Shared Kolo.Ota Object";
    static constexpr int maxAttempts = 3;
    static constexpr int timeoutSeconds = 3;

    Ota();
    ~Ota() override;

    void GetNextReleaseInfo(const std::string& channelLabel, const std::string& currentVersion);
    void GetReleaseInfo(const std::string& channelLabel, const std::string& version);
    void ListReleases(const std::string& channelLabel);
    /// Blocks, and throws `RpcException`.
    ChannelInfo GetChannel(const std::string& channelLabel);

    static ReleaseMetadata GetReleaseMetadata(std::string channelLabel, std::string version,
                                              std::vector<std::string> upgradeFrom, std::string releaseNotes,
                                              std::string summary);
    /// Stages the payload, which is not retried, and publishes it.
    void UploadDataToChannel(Bytes payload, ReleaseMetadata releaseMetadata, std::string token);
    void Publish(ReleaseMetadata releaseMetadata, std::string token);

    /// No release means that there is nothing newer.
    Event<const std::optional<ReleaseInfo>&, const std::string& /*channelLabel*/> OnReceiveReleaseInfo;
    Event<Error, const std::optional<RpcException>&, const std::string& /*channelLabel*/> OnReceiveError;
    Event<const ReleaseMetadata&> OnUploadCompleted;
    Event<const std::string& /*channelLabel*/, const std::vector<ReleaseInfo>&> OnListReleasesHandler;

    const std::string host;
    const std::string port;

private:
    /// Runs on a thread and returns what the main loop is to do with its result.
    using Call = std::function<std::function<void()>()>;
    struct Outcome;

    Routine Query(std::string channelLabel, int attempts, Call call);
    std::shared_ptr<Outcome> StartCall(Call call);
    void Raise(std::function<void()> raise);
    void DidReceiveReleaseInfo(const std::optional<ReleaseInfo>& release, const std::string& channelLabel);

    std::unique_ptr<ChannelClient> _client;
    std::vector<std::future<void>> _threads;
};

} // namespace Kolo
