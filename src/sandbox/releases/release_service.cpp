/*
 * Serves release payloads over HTTP and lets callers on other threads publish releases, order
 * faults and read request counts. Both sides work on one ReleaseState and share it under its
 * mutex. A download is counted and given its fault when it arrives, then answered at once or
 * parked. Changing the download fault sends the parked ones through the same answering step again,
 * on the server thread.
 */
#include "sandbox/releases/release_service.h"

#include "platform/crypto.h"
#include "sandbox/releases/channel_endpoint.h"
#include "sandbox/releases/release_state.h"
#include "sandbox/server_thread.h"

#include <QHttpServer>
#include <QPointer>
#include <QTcpSocket>

namespace Sandbox {

/// The release service's HTTP side. It writes to the socket itself, to be able to break a download off.
class PayloadHost {
public:
    using Fault = ReleaseService::Fault;

    PayloadHost(ReleaseState& state, QHttpServer& http) : _state(state) {
        http.route("/releases", [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            auto query = Platform::DecodeForm(request.url().query(QUrl::FullyEncoded).toStdString());
            const std::scoped_lock lock(_state.mutex);
            const Download download{responder.socket(), query["channel"], query["version"]};
            // Take counts the request and uses up one of the fault's times. A parked download does
            // not come through here again, so it counts once.
            Answer(download, _state.downloads.Take(download.label).fault);
        });
    }

    void ResumeStalled() {
        const std::scoped_lock lock(_state.mutex);
        // The list is emptied before the loop, because Answer puts a download that must still wait
        // back into it. The others are answered without a fault: after a change from Stall to Cut,
        // the parked ones arrive whole and the new fault is left for later requests.
        for (const Download& download : std::exchange(_stalled, {})) {
            if (download.socket)
                Answer(download, _state.downloads.Stalls(download.label) ? Fault::Stall : Fault::None);
        }
    }

private:
    struct Download {
        // Turns null if the socket is destroyed while the download is parked.
        QPointer<QTcpSocket> socket;
        std::string label;
        std::string version;
    };

    // The caller must hold the state's mutex, as this reads the store.
    void Answer(const Download& download, Fault fault) {
        if (fault == Fault::Stall)
            return _stalled.push_back(download);
        if (fault == Fault::Fail)
            return Write(*download.socket, "503 Service Unavailable", {}, 0);

        ReleaseChannel* channel = _state.store.Find(download.label);
        const StoredRelease* release = channel ? channel->Find(download.version) : nullptr;
        // A staged release that is not yet published looks the same to the client as an unknown
        // one.
        if (!release || !release->released)
            return Write(*download.socket, "404 Not Found", {}, 0);

        // A copy, so that the faults below damage what is sent and not what is stored.
        Bytes body = release->payload;
        // Of 10 bytes, byte 5 is inverted. The length stays right, so only a check of the content
        // can tell.
        if (fault == Fault::Corrupt && !body.empty())
            body[body.size() / 2] ^= 0xFF;
        if (fault == Fault::Cut)
            body.resize(body.size() / 2);
        Write(*download.socket, "200 OK", body, release->payload.size());
    }

    static void Write(QTcpSocket& socket, std::string_view status, const Bytes& body, size_t announcedLength) {
        socket.write(fmt::format("HTTP/1.1 {}\r\nContent-Type: application/octet-stream\r\nContent-Length: {}\r\n\r\n",
                                 status, announcedLength)
                         .c_str());
        socket.write(reinterpret_cast<const char*>(body.data()), static_cast<qint64>(body.size()));
        // Closing the connection shows the client that no more will come. A cut payload of 10
        // bytes announces 10, sends 5 and ends here.
        if (body.size() < announcedLength)
            socket.disconnectFromHost();
    }

    ReleaseState& _state;
    std::vector<Download> _stalled;
};

// The state is declared before the two members that are built on it, so it is made first and
// destroyed last.
ReleaseService::ReleaseService(ServerThread& thread)
    : _thread(thread),
      _state(std::make_unique<ReleaseState>(thread.BaseUrl(), Platform::ToHex(Platform::SecureRandomBytes(16)),
                                            ReleaseStore(thread.ContentFolder() / "releases", thread.Now()))),
      _payloads(std::make_unique<PayloadHost>(*_state, thread.Http())),
      _endpoint(std::make_unique<ChannelEndpoint>(*_state, thread)) {}

ReleaseService::~ReleaseService() = default;

uint16_t ReleaseService::Port() const {
    return _endpoint->Port();
}

const std::string& ReleaseService::AccessToken() const {
    return _state->accessToken;
}

Kolo::ReleaseInfo ReleaseService::Publish(const std::string& channelLabel, const std::string& version, Bytes payload) {
    const std::scoped_lock lock(_state->mutex);
    ReleaseChannel& channel = _state->store.FindOrAdd(channelLabel);
    StoredRelease& release = channel.Stage({channelLabel, version}, std::move(payload), _thread.Now());
    channel.Publish(release, _thread.Now());
    return {channelLabel,      version,           release.checksum, _state->PayloadUrl(release.metadata),
            release.signature, release.signingKey};
}

void ReleaseService::Clear(const std::string& channelLabel) {
    const std::scoped_lock lock(_state->mutex);
    // FindOrAdd reads the channel's seed files before they are cleared, so they do not come back
    // later. The channel's keys stay, and the next release is signed with the same one.
    _state->store.FindOrAdd(channelLabel).releases.clear();
}

void ReleaseService::SetCallFault(const std::string& channelLabel, Fault fault, int times, Kolo::StatusCode status) {
    const std::scoped_lock lock(_state->mutex);
    _state->calls.orders[channelLabel] = {fault, times, status};
}

void ReleaseService::SetDownloadFault(const std::string& channelLabel, Fault fault, int times) {
    {
        const std::scoped_lock lock(_state->mutex);
        _state->downloads.orders[channelLabel] = {fault, times};
    }
    // The lock is given up before this, because ResumeStalled takes the same mutex on the server
    // thread while this thread waits for it. Holding it here would block both for good.
    _thread.Run([this] { _payloads->ResumeStalled(); });
}

int ReleaseService::CallCount(const std::string& channelLabel) const {
    const std::scoped_lock lock(_state->mutex);
    // For a label without calls this adds an entry of zero, so even this read changes the map and
    // needs the lock.
    return _state->calls.counts[channelLabel];
}

int ReleaseService::DownloadCount(const std::string& channelLabel) const {
    const std::scoped_lock lock(_state->mutex);
    return _state->downloads.counts[channelLabel];
}

} // namespace Sandbox
