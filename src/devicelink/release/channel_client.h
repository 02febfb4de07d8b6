#pragma once

#include "devicelink/release/release_info.h"
#include "devicelink/sdk/error.h"

namespace Kolo {

/// The update service's calls, blocking and without retries. Usable from any thread, and by tools that run no game
/// loop. A call that fails throws `RpcException`.
class ChannelClient {
public:
    static constexpr size_t StagingPieceSize = 2'000'000;

    /// Only a loopback host is reached without verified TLS. The time-out applies to every call but staging.
    ChannelClient(const std::string& host, const std::string& port, TimeSpan timeout = std::chrono::seconds(3));
    ~ChannelClient();

    std::optional<ReleaseInfo> NextRelease(const std::string& channelLabel, const std::string& currentVersion);
    std::optional<ReleaseInfo> GetRelease(const std::string& channelLabel, const std::string& version);
    std::vector<ReleaseInfo> ListReleases(const std::string& channelLabel);
    ChannelInfo GetChannel(const std::string& channelLabel);
    void StageRelease(const Bytes& payload, const ReleaseMetadata& metadata, const std::string& token);
    void PublishRelease(const ReleaseMetadata& metadata, const std::string& token);

    /// Fails the calls in flight and all later ones.
    void Close();

private:
    class Call;
    struct Connection;

    std::unique_ptr<Connection> _connection;
};

} // namespace Kolo
