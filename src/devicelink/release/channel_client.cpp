/*
 * Carries out the update service's calls over one gRPC channel and turns wire messages into the
 * program's own types. Each operation makes a `Call`, which registers its context with the shared
 * `Connection` for as long as it lasts. Simple calls go through `Unary`, which adds the deadline
 * and turns a bad status into an exception; staging streams its payload instead. `Close` marks the
 * connection closed and cancels the registered contexts, under the same mutex that registration
 * takes.
 */
#include "devicelink/release/channel_client.h"

#include "platform/http.h"

#include <grpcpp/create_channel.h>
#include <update/channel.grpc.pb.h>

#include <mutex>
#include <set>

namespace Kolo {
namespace wire = kolo::update;

namespace {

// Builds the channel without waiting for a connection; gRPC connects when a call needs it, so an
// unreachable host shows up as a failed call rather than here.
std::shared_ptr<grpc::Channel> OpenChannel(const std::string& host, const std::string& port) {
    const bool loopback = Platform::IsLoopbackHost(host);
    grpc::ChannelArguments arguments;
    // The default back-off grows to minutes, and would fail a player's retry long after the network is back.
    arguments.SetInt(GRPC_ARG_MAX_RECONNECT_BACKOFF_MS, 1000);
    // A proxy set in the environment would otherwise be asked to reach a loopback address, which
    // means its own machine and not this one.
    arguments.SetInt(GRPC_ARG_ENABLE_HTTP_PROXY, !loopback);
    const auto credentials = loopback ? grpc::InsecureChannelCredentials() : grpc::SslCredentials({});
    return grpc::CreateCustomChannel(host + ":" + port, credentials, arguments);
}

// The status number is carried over by a cast, so `StatusCode` has to number its values as gRPC
// does.
void Check(const grpc::Status& status) {
    if (!status.ok())
        throw RpcException(static_cast<StatusCode>(status.error_code()), status.error_message());
}

ReleaseInfo FromWire(const wire::ReleaseInfo& release) {
    return {.ChannelLabel = release.channel_label(),
            .Version = release.version(),
            .Checksum = release.checksum(),
            .PayloadUrl = release.payload_url(),
            .Signature = ToBytes(release.signature()),
            .SigningKey = release.signing_key()};
}

// Makes the opening message of a staging stream, which holds the metadata and no payload.
wire::StageReleaseReq ToWire(const ReleaseMetadata& metadata) {
    wire::StageReleaseReq request;
    wire::ReleaseMetadata& fields = *request.mutable_metadata();
    fields.set_channel_label(metadata.ChannelLabel);
    fields.set_version(metadata.Version);
    fields.set_summary(metadata.Summary);
    fields.set_release_notes(metadata.ReleaseNotes);
    fields.mutable_upgrade_from()->Add(metadata.UpgradeFrom.begin(), metadata.UpgradeFrom.end());
    return request;
}

} // namespace

/// The calls of the release channel service, as the protocol compiler declares them for its clients; the one that
/// `wire::Channel::NewStub` makes sends each over the connection.
using ChannelCalls = wire::Channel::StubInterface;

// Shared by all calls of one client. `mutex` guards `inFlight` and `closed`; the other two are set
// at construction and only read afterwards. The constructor fills the fields by position, so
// `calls` and `timeout` must stay first and in this order.
struct ChannelClient::Connection {
    std::unique_ptr<ChannelCalls> calls;
    TimeSpan timeout;
    std::mutex mutex;
    std::set<grpc::ClientContext*> inFlight;
    bool closed = false;
};

/// The context of one call, which `Close` can reach while it lasts.
class ChannelClient::Call {
public:
    explicit Call(Connection& connection) : _connection(connection) {
        // Testing `closed` and registering happen under one lock, so a context is either refused
        // or already in the set when `Close` walks it. A refused call never registers, and its
        // destructor does not run.
        const std::scoped_lock lock(_connection.mutex);
        if (_connection.closed)
            throw RpcException(StatusCode::Cancelled, "The client is closed");
        _connection.inFlight.insert(&_context);
    }

    ~Call() {
        // Runs before the members are destroyed, and waits for a `Close` in progress, so `Close`
        // never touches a context that is gone.
        const std::scoped_lock lock(_connection.mutex);
        _connection.inFlight.erase(&_context);
    }

    // Returns the call itself, so the token can be added in the middle of a chain. It is sent as
    // given, with no scheme put in front.
    Call& Authorised(const std::string& token) {
        // gRPC aborts the process over a value that is not printable ASCII.
        if (!std::ranges::all_of(token, [](char c) { return c >= ' ' && c <= '~'; }))
            throw RpcException(StatusCode::InvalidArgument, "The access token is not printable text");
        _context.AddMetadata("authorization", token);
        return *this;
    }

    grpc::ClientContext* Context() { return &_context; }

    template <class Request, class Reply>
    Reply Unary(grpc::Status (ChannelCalls::*method)(grpc::ClientContext*, const Request&, Reply*),
                const Request& request) {
        // The deadline is a point in time that covers the whole call, connecting included, so it
        // is worked out just before sending.
        _context.set_deadline(std::chrono::system_clock::now() + _connection.timeout);
        Reply reply;
        Check((*_connection.calls.*method)(&_context, request, &reply));
        return reply;
    }

private:
    Connection& _connection;
    grpc::ClientContext _context;
};

ChannelClient::ChannelClient(const std::string& host, const std::string& port, TimeSpan timeout)
    : _connection(std::make_unique<Connection>(wire::Channel::NewStub(OpenChannel(host, port)), timeout)) {}

ChannelClient::~ChannelClient() = default;

std::optional<ReleaseInfo> ChannelClient::NextRelease(const std::string& channelLabel,
                                                      const std::string& currentVersion) {
    wire::NextReleaseReq request;
    request.set_channel_label(channelLabel);
    request.set_current_version(currentVersion);
    request.set_delivery(wire::CDN);
    // The temporary `Call` lives until the end of this statement, which covers the blocking call;
    // the reply is returned by value and outlasts it.
    const auto reply = Call(*_connection).Unary(&ChannelCalls::NextRelease, request);
    // An absent release is an ordinary answer and becomes an empty optional; failures have already
    // left as exceptions.
    return reply.has_release() ? std::optional(FromWire(reply.release())) : std::nullopt;
}

std::optional<ReleaseInfo> ChannelClient::GetRelease(const std::string& channelLabel, const std::string& version) {
    wire::GetReleaseReq request;
    request.set_channel_label(channelLabel);
    request.set_version(version);
    request.set_delivery(wire::CDN);
    const auto reply = Call(*_connection).Unary(&ChannelCalls::GetRelease, request);
    return reply.has_release_info() ? std::optional(FromWire(reply.release_info())) : std::nullopt;
}

std::vector<ReleaseInfo> ChannelClient::ListReleases(const std::string& channelLabel) {
    wire::ListReleasesReq request;
    request.set_channel_label(channelLabel);
    const auto reply = Call(*_connection).Unary(&ChannelCalls::ListReleases, request);
    std::vector<ReleaseInfo> releases;
    std::ranges::transform(reply.releases(), std::back_inserter(releases), FromWire);
    return releases;
}

ChannelInfo ChannelClient::GetChannel(const std::string& channelLabel) {
    wire::GetChannelReq request;
    request.set_label(channelLabel);
    const auto reply = Call(*_connection).Unary(&ChannelCalls::GetChannel, request);
    return {reply.channel_info().label(), reply.channel_info().head_version()};
}

// Sends the metadata, then the payload in pieces, and blocks until the service answers. No
// deadline is set, because the time needed grows with the payload; `Close` can still cut it short.
void ChannelClient::StageRelease(const Bytes& payload, const ReleaseMetadata& metadata, const std::string& token) {
    // The context and the reply are declared ahead of the stream, which uses both until `Finish`
    // and so must be destroyed before them.
    Call call(*_connection);
    wire::StageReleaseRes reply;
    const auto stream = _connection->calls->StageRelease(call.Authorised(token).Context(), &reply);

    // A write fails only when the call is over, and `Finish` then tells why.
    bool open = stream->Write(ToWire(metadata));
    // A payload of 4,500,000 bytes goes as 2,000,000, 2,000,000 and 500,000. The test for offset 0
    // lets an empty payload through once, as a single empty piece.
    for (size_t offset = 0; open && (offset == 0 || offset < payload.size()); offset += StagingPieceSize) {
        const auto piece = std::span(payload).subspan(offset, std::min(StagingPieceSize, payload.size() - offset));
        wire::StageReleaseReq request;
        request.mutable_payload()->assign(piece.begin(), piece.end());
        open = stream->Write(request);
    }
    // Tells the service that no more pieces follow. Without it, a service reading to the end of
    // the stream would keep waiting, and `Finish` with it.
    stream->WritesDone();
    Check(stream->Finish());
}

void ChannelClient::PublishRelease(const ReleaseMetadata& metadata, const std::string& token) {
    wire::PublishReleaseReq request;
    request.set_channel_label(metadata.ChannelLabel);
    request.set_version(metadata.Version);
    Call(*_connection).Authorised(token).Unary(&ChannelCalls::PublishRelease, request);
}

// Only asks for cancellation and does not wait. The blocked calls return on their own threads with
// a failed status, which `Check` throws there. Calling it again is harmless, as finished calls
// have left the set.
void ChannelClient::Close() {
    const std::scoped_lock lock(_connection->mutex);
    _connection->closed = true;
    for (grpc::ClientContext* context : _connection->inFlight)
        context->TryCancel();
}

} // namespace Kolo
