/*
 * Serves the update channel's gRPC calls from the shared ReleaseState, on a loopback port that the
 * system picks. Handlers put their work in a callback that Read runs under the state's mutex,
 * after playing any fault planned for the channel. Calls that alter the store go through Change,
 * which checks the access token before it passes them to Read. The lookup helpers throw
 * RpcException when something is missing, and Read turns that into the call's status, so the
 * callbacks need no error paths of their own.
 */
#include "sandbox/releases/channel_endpoint.h"

#include "platform/crypto.h"
#include "sandbox/releases/release_state.h"
#include "sandbox/server_thread.h"

#include <grpcpp/server_builder.h>
#include <update/channel.grpc.pb.h>

#include <thread>

namespace Sandbox {
namespace {

using namespace kolo::update;
using namespace std::chrono_literals;
using grpc::ServerContext;
using grpc::Status;
using Kolo::RpcException;
using Kolo::StatusCode;

// Keeps whole seconds only: 1999 ms becomes 1 s, and the nanoseconds stay 0.
void SetTime(google::protobuf::Timestamp& timestamp, Engine::DateTime time) {
    timestamp.set_seconds(Engine::ToUnixMilliseconds(time) / 1000);
}

std::vector<std::string> ToVector(const auto& texts) {
    return {texts.begin(), texts.end()};
}

class ChannelService final : public Channel::Service {
public:
    // Both are held by reference and must outlive the service. The thread is used for its clock.
    ChannelService(ReleaseState& state, const ServerThread& thread) : _state(state), _thread(thread) {}

    Status GetChannel(ServerContext* call, const GetChannelReq* request, GetChannelRes* reply) override {
        return Read(*call, request->label(), [&] {
            // A channel comes into being with its first release, so an unknown one is merely empty.
            ChannelInfo& info = *reply->mutable_channel_info();
            info.set_label(request->label());
            // Uses Find and not ChannelOf, which would answer NotFound for an unknown label.
            if (const ReleaseChannel* channel = _state.store.Find(request->label())) {
                info.set_head_version(channel->HeadVersion());
                info.set_group(channel->group);
                info.mutable_public_keys()->Add(channel->publicKeys.begin(), channel->publicKeys.end());
            }
        });
    }

    // NONE keeps payloads and their addresses out of the list. Unlike GetChannel, this fails with
    // NotFound for an unknown channel.
    Status ListReleases(ServerContext* call, const ListReleasesReq* request, ListReleasesRes* reply) override {
        return Read(*call, request->channel_label(), [&] {
            for (const auto& [version, release] : ChannelOf(request->channel_label()).releases) {
                if (release.released || request->include_staged())
                    Describe(release, NONE, *reply->add_releases());
            }
        });
    }

    // When nothing follows the current version, the call still succeeds and the reply's release is
    // left unset.
    Status NextRelease(ServerContext* call, const NextReleaseReq* request, NextReleaseRes* reply) override {
        return Read(*call, request->channel_label(), [&] {
            if (const StoredRelease* next = ChannelOf(request->channel_label()).NextAfter(request->current_version()))
                Describe(*next, request->delivery(), *reply->mutable_release());
        });
    }

    // A staged release gets the same status code as a missing one; only the message differs.
    Status GetRelease(ServerContext* call, const GetReleaseReq* request, GetReleaseRes* reply) override {
        return Read(*call, request->channel_label(), [&] {
            const StoredRelease& release = ReleaseOf(request->channel_label(), request->version());
            if (!release.released)
                throw RpcException(StatusCode::NotFound, "The release is not published");
            Describe(release, request->delivery(), *reply->mutable_release_info());
        });
    }

    // The payload is joined from the pieces in the order they arrive, so pieces of 3, 3 and 2
    // bytes make 8. If several carry metadata, the last one counts. The mutex is not held while
    // the stream is read, so a slow upload does not block other calls.
    Status StageRelease(ServerContext* call, grpc::ServerReader<StageReleaseReq>* stream, StageReleaseRes*) override {
        Kolo::ReleaseMetadata metadata;
        Bytes payload;
        // The token is checked before the first read, so nothing is collected for a caller that
        // Change will refuse below.
        for (StageReleaseReq piece; IsAuthorised(*call) && stream->Read(&piece);) {
            if (const ReleaseMetadata& sent = piece.metadata(); piece.has_metadata())
                metadata = {sent.channel_label(), sent.version(), ToVector(sent.upgrade_from()), sent.release_notes(),
                            sent.summary()};
            payload.insert(payload.end(), piece.payload().begin(), piece.payload().end());
        }
        // Read also returns false when a call breaks off, and half a payload must not be staged as
        // a whole one.
        if (call->IsCancelled())
            return Status::CANCELLED;
        return Change(*call, metadata.ChannelLabel, [&] { Stage(metadata, std::move(payload)); });
    }

    // Hiding clears just the flag, so the release drops out of plain listings and its version may
    // be staged again. Publishing goes through the channel, which is given the server thread's
    // time.
    Status PublishRelease(ServerContext* call, const PublishReleaseReq* request, PublishReleaseRes*) override {
        return Change(*call, request->channel_label(), [&] {
            StoredRelease& release = ReleaseOf(request->channel_label(), request->version());
            if (request->hide())
                release.released = false;
            else
                ChannelOf(request->channel_label()).Publish(release, _thread.Now());
        });
    }

    // Only the fields named in the mask change. A named field that is empty in the request
    // therefore clears the stored value, while an unnamed one is ignored even if it is filled.
    Status UpdateRelease(ServerContext* call, const UpdateReleaseReq* request, UpdateReleaseRes*) override {
        return Change(*call, request->channel_label(), [&] {
            StoredRelease& release = ReleaseOf(request->channel_label(), request->version());
            const auto asks = [&](const char* field) { return std::ranges::count(request->mask().paths(), field) > 0; };
            if (asks("summary"))
                release.metadata.Summary = request->summary();
            if (asks("release_notes"))
                release.metadata.ReleaseNotes = request->release_notes();
            if (asks("upgrade_from"))
                release.metadata.UpgradeFrom = ToVector(request->upgrade_from());
            release.updatedAt = _thread.Now();
        });
    }

    // The channel must exist already, as this does not create one. Its group is replaced by the
    // request's in the same step.
    Status RotateKey(ServerContext* call, const RotateKeyReq* request, RotateKeyRes* reply) override {
        return Change(*call, request->label(), [&] {
            ReleaseChannel& channel = ChannelOf(request->label());
            channel.group = request->group();
            reply->set_public_key(channel.RotateKey());
        });
    }

    // Works on a copy by value, so the new label and paths do not touch the source, and the
    // payload can be moved on. The source may be merely staged. The result goes through Stage like
    // an upload, so it starts unpublished and cannot replace a published version.
    Status CopyRelease(ServerContext* call, const CopyReleaseReq* request, CopyReleaseRes*) override {
        return Change(*call, request->to_channel_label(), [&] {
            StoredRelease copy = ReleaseOf(request->from_channel_label(), request->version());
            copy.metadata.ChannelLabel = request->to_channel_label();
            copy.metadata.UpgradeFrom = ToVector(request->upgrade_from());
            Stage(copy.metadata, std::move(copy.payload));
        });
    }

private:
    // `answer` runs with the mutex held, so it must not lock it again or wait for another call.
    // The fault is taken once for each call, by channel label.
    Status Read(ServerContext& call, const std::string& label, const std::function<void()>& answer) {
        std::unique_lock lock(_state.mutex);
        const FaultPlan::Order order = _state.calls.Take(label);
        // The lock is let go during each 2 ms sleep; otherwise nobody could lift the stall through
        // the shared state. Once it is lifted or the client cancels, the call goes on to its
        // normal answer.
        while (order.fault == ReleaseService::Fault::Stall && _state.calls.Stalls(label) && !call.IsCancelled()) {
            lock.unlock();
            std::this_thread::sleep_for(2ms);
            lock.lock();
        }
        try {
            // Thrown before `answer` runs, so a call told to fail changes nothing in the store.
            if (order.fault == ReleaseService::Fault::Fail)
                throw RpcException(order.status, "The service was told to fail");
            answer();
            return Status::OK;
        } catch (const RpcException& failure) {
            // The cast relies on Kolo's status codes having the same numbers as gRPC's.
            return {static_cast<grpc::StatusCode>(failure.status), failure.what()};
        }
    }

    // The token is checked first, so a refused call neither takes the lock nor reaches the fault
    // plan.
    Status Change(ServerContext& call, const std::string& label, const std::function<void()>& change) {
        return IsAuthorised(call) ? Read(call, label, change)
                                  : Status(grpc::UNAUTHENTICATED, "The access token is not valid");
    }

    // gRPC's metadata keys are lower case, and its values are not null-terminated, hence the view
    // made from pointer and size. A call without the entry is refused before any comparison.
    bool IsAuthorised(const ServerContext& call) const {
        const auto entry = call.client_metadata().find("authorization");
        return entry != call.client_metadata().end() &&
               Platform::SecretsMatch(std::string_view(entry->second.data(), entry->second.size()), _state.accessToken);
    }

    // Call this and ReleaseOf only from a callback under Read: the reference points into the store
    // that the mutex guards, and Read is what catches the exception.
    ReleaseChannel& ChannelOf(const std::string& label) {
        ReleaseChannel* channel = _state.store.Find(label);
        return channel ? *channel : throw RpcException(StatusCode::NotFound, "There is no channel " + label);
    }

    StoredRelease& ReleaseOf(const std::string& label, const std::string& version) {
        StoredRelease* release = ChannelOf(label).Find(version);
        return release ? *release : throw RpcException(StatusCode::NotFound, "There is no version " + version);
    }

    // Shared by uploads and copies. The empty names are refused before FindOrAdd, so such a
    // request leaves no new channel behind. A version that is only staged may be staged again, but
    // a published one has to be hidden first.
    void Stage(const Kolo::ReleaseMetadata& metadata, Bytes payload) {
        if (metadata.ChannelLabel.empty() || metadata.Version.empty())
            throw RpcException(StatusCode::InvalidArgument, "A release needs a channel and a version");
        ReleaseChannel& channel = _state.store.FindOrAdd(metadata.ChannelLabel);
        if (const StoredRelease* existing = channel.Find(metadata.Version); existing && existing->released)
            throw RpcException(StatusCode::AlreadyExists, "This version is published already");
        channel.Stage(metadata, std::move(payload), _thread.Now());
    }

    // `delivery` decides how the payload travels: CDN gives its address, INCLUDED the bytes
    // themselves, and NONE neither. The release time is sent only while the release is published,
    // so a hidden one shows none.
    void Describe(const StoredRelease& release, Delivery delivery, ReleaseInfo& info) const {
        const Kolo::ReleaseMetadata& metadata = release.metadata;
        info.set_channel_label(metadata.ChannelLabel);
        info.set_version(metadata.Version);
        info.set_summary(metadata.Summary);
        info.set_release_notes(metadata.ReleaseNotes);
        info.mutable_upgrade_from()->Add(metadata.UpgradeFrom.begin(), metadata.UpgradeFrom.end());
        info.set_checksum(release.checksum);
        info.set_released(release.released);
        info.set_signed_(!release.signature.empty());
        info.set_signature(Engine::ToText(release.signature));
        info.set_signing_key(release.signingKey);
        SetTime(*info.mutable_created_at(), release.createdAt);
        SetTime(*info.mutable_updated_at(), release.updatedAt);
        if (release.released)
            SetTime(*info.mutable_released_at(), release.releasedAt);
        if (delivery == CDN)
            info.set_payload_url(_state.PayloadUrl(metadata));
        else if (delivery == INCLUDED)
            info.set_payload_bytes(Engine::ToText(release.payload));
    }

    ReleaseState& _state;
    const ServerThread& _thread;
};

} // namespace

ChannelEndpoint::ChannelEndpoint(ReleaseState& state, const ServerThread& thread)
    : _service(std::make_unique<ChannelService>(state, thread)) {
    grpc::ServerBuilder builder;
    // Port 0 asks the system for a free port, and gRPC writes the one it got to `_port` when the
    // server starts.
    builder.AddListeningPort("127.0.0.1:0", grpc::InsecureServerCredentials(), &_port);
    // Otherwise two sandboxes on one machine could be given the same port.
    builder.AddChannelArgument(GRPC_ARG_ALLOW_REUSEPORT, 0);
    // The builder keeps a plain pointer, so `_service` has to live as long as the server does.
    builder.RegisterService(_service.get());
    _server = builder.BuildAndStart();
    if (!_server)
        throw std::runtime_error("The release service cannot listen on the loopback interface");
}

ChannelEndpoint::~ChannelEndpoint() {
    // With a deadline of now, calls still running are cancelled instead of awaited. That also ends
    // a stalled one, as the loop in Read watches for cancellation.
    _server->Shutdown(std::chrono::system_clock::now());
}

} // namespace Sandbox
