/*
 * Runs the blocking calls of `ChannelClient` on threads and brings their answers back to the main
 * loop. `Query` starts an attempt through `StartCall`, waits for its `Outcome` over frames, then
 * delivers, retries or reports. The function given to `Query` works on the thread and returns a
 * second function for the main loop. Events are raised through the main queue's inbox by `Raise`.
 */
#include "devicelink/release/ota.h"

#include "devicelink/release/channel_client.h"
#include "devicelink/sdk/main_queue.h"
#include "devicelink/sdk/sdk_log.h"
#include "devicelink/sdk/sdk_settings.h"
#include "engine/core/background_work.h"

namespace Kolo {

// The thread fills `deliver` or `failure` and sets `done` last; the routine reads them only after
// seeing `done`. The shared pointer keeps this alive for whichever side finishes later.
struct Ota::Outcome {
    bool KeepWaiting() const { return !done; }

    std::function<void()> deliver;
    std::optional<RpcException> failure;
    std::atomic<bool> done = false;
};

Ota::Ota()
    : host(Service<SdkSettings>().updateHost),
      port(Service<SdkSettings>().updatePort),
      _client(std::make_unique<ChannelClient>(host, port, std::chrono::seconds(timeoutSeconds))) {}

Ota::~Ota() {
    // Futures from `std::async` block in their destructor until the thread ends. Closing the
    // client first makes the running calls fail at once; staging, which has no deadline, could
    // otherwise hold up destruction. The threads also use `_client`, so they must be gone before
    // it is.
    _client->Close();
    _threads.clear();
}

void Ota::GetNextReleaseInfo(const std::string& channelLabel, const std::string& currentVersion) {
    // The view needs its explicit length, as "\0" alone would read as an empty string. A version
    // padded with zero bytes, such as "1.2\0\0", becomes "1.2".
    const std::string version = Trim(Replace(currentVersion, std::string_view("\0", 1), ""));
    StartRoutine(Query(channelLabel, maxAttempts, [=, this] {
        // The arguments of `std::bind` are evaluated at once, so the request runs here on the
        // thread; only `DidReceiveReleaseInfo` is left for the main loop.
        return std::bind(&Ota::DidReceiveReleaseInfo, this, _client->NextRelease(channelLabel, version), channelLabel);
    }));
}

void Ota::GetReleaseInfo(const std::string& channelLabel, const std::string& version) {
    StartRoutine(Query(channelLabel, maxAttempts, [=, this] {
        return std::bind(&Ota::DidReceiveReleaseInfo, this, _client->GetRelease(channelLabel, version), channelLabel);
    }));
}

void Ota::ListReleases(const std::string& channelLabel) {
    StartRoutine(Query(channelLabel, maxAttempts, [=, this] {
        const std::vector<ReleaseInfo> releases = _client->ListReleases(channelLabel);
        return [=, this] { OnListReleasesHandler(channelLabel, releases); };
    }));
}

ChannelInfo Ota::GetChannel(const std::string& channelLabel) {
    return _client->GetChannel(channelLabel);
}

ReleaseMetadata Ota::GetReleaseMetadata(std::string channelLabel, std::string version,
                                        std::vector<std::string> upgradeFrom, std::string releaseNotes,
                                        std::string summary) {
    return {std::move(channelLabel), std::move(version), std::move(upgradeFrom), std::move(releaseNotes),
            std::move(summary)};
}

void Ota::UploadDataToChannel(Bytes payload, ReleaseMetadata releaseMetadata, std::string token) {
    // One attempt only. Publishing starts as a query of its own once staging has succeeded, so a
    // failed publish is retried without sending the payload again.
    StartRoutine(Query(releaseMetadata.ChannelLabel, 1, [=, this, payload = std::move(payload)] {
        _client->StageRelease(payload, releaseMetadata, token);
        return [=, this] { Publish(releaseMetadata, token); };
    }));
}

void Ota::Publish(ReleaseMetadata releaseMetadata, std::string token) {
    StartRoutine(Query(releaseMetadata.ChannelLabel, maxAttempts, [=, this] {
        _client->PublishRelease(releaseMetadata, token);
        return [=, this] { Raise([=, this] { OnUploadCompleted(releaseMetadata); }); };
    }));
}

Routine Ota::Query(std::string channelLabel, int attempts, Call call) {
    // With three attempts, failures one and two are each followed by a second's pause, and the
    // third is reported. With one attempt, the first failure is reported straight away.
    for (int attemptCount = 1;; ++attemptCount) {
        const std::shared_ptr<Outcome> outcome = StartCall(call);
        // However quick the thread is, the answer takes the same number of frames.
        co_await NextFrame{};
        co_await outcome;
        if (!outcome->failure)
            co_return outcome->deliver();

        Log::PrintException(*outcome->failure);
        if (attemptCount == attempts)
            co_return Raise(
                [=, this] { OnReceiveError(Error::INVALID_SERVER_RESPONSE, outcome->failure, channelLabel); });
        Log::Print("Kolo: Retrying gRPC call...");
        co_await Seconds{1};
    }
}

std::shared_ptr<Ota::Outcome> Ota::StartCall(Call call) {
    // Drops the futures of finished threads, so the list does not grow with every query. The zero
    // wait only polls, and destroying a ready future does not block.
    std::erase_if(_threads,
                  [](const auto& thread) { return thread.wait_for(TimeSpan{}) == std::future_status::ready; });

    const auto outcome = std::make_shared<Outcome>();
    auto run = [outcome, call = std::move(call), work = std::optional(BackgroundWork())]() mutable {
        try {
            outcome->deliver = call();
        } catch (const RpcException& failure) {
            outcome->failure = failure;
        }
        // Set after the result is stored: the routine may read the outcome as soon as this is
        // true.
        outcome->done = true;
        work.reset();
    };
    _threads.push_back(std::async(std::launch::async, std::move(run)));
    return outcome;
}

void Ota::Raise(std::function<void()> raise) {
    // The functions passed in hold a bare `this`, so `client` is tested when the post runs, before
    // any of them is called.
    MainQueue::GetInbox()->Post([client = Ref<Ota>(this), raise = std::move(raise)] {
        if (client)
            raise();
    });
}

void Ota::DidReceiveReleaseInfo(const std::optional<ReleaseInfo>& release, const std::string& channelLabel) {
    Raise([=, this] { OnReceiveReleaseInfo(release, channelLabel); });
}

} // namespace Kolo
