#pragma once

#include "devicelink/release/release_info.h"
#include "devicelink/sdk/error.h"

#include <climits>

namespace Sandbox {

class ChannelEndpoint;
class PayloadHost;
class ServerThread;
struct ReleaseState;

/// The stand-in for the update service: its gRPC interface on a loopback port, and its payloads over HTTP. A service;
/// every method may be called from any thread.
class ReleaseService {
public:
    /// `Stall` lasts until the fault is changed. The last two are for downloads only.
    enum class Fault { None, Fail, Stall, Cut, Corrupt };
    static constexpr int Always = INT_MAX;

    explicit ReleaseService(ServerThread& thread);
    ~ReleaseService();

    uint16_t Port() const;
    /// What every call that changes a channel must carry as its "authorization" entry.
    const std::string& AccessToken() const;

    /// Replaces a release of the same version.
    Kolo::ReleaseInfo Publish(const std::string& channelLabel, const std::string& version, Engine::Bytes payload);
    /// Leaves the channel without releases.
    void Clear(const std::string& channelLabel);

    /// These apply to the channel's next calls or downloads. An empty label stands for every channel.
    void SetCallFault(const std::string& channelLabel, Fault fault, int times = Always,
                      Kolo::StatusCode status = Kolo::StatusCode::Unavailable);
    void SetDownloadFault(const std::string& channelLabel, Fault fault, int times = Always);

    int CallCount(const std::string& channelLabel) const;
    int DownloadCount(const std::string& channelLabel) const;

private:
    ServerThread& _thread;
    std::unique_ptr<ReleaseState> _state;
    std::unique_ptr<PayloadHost> _payloads;
    std::unique_ptr<ChannelEndpoint> _endpoint;
};

} // namespace Sandbox
