/*
 * Tests the release client against the simulated service: channel queries with their retries,
 * uploads and downloads. The fixture publishes versions 9 and 10 and turns each event of the
 * client into a short text that begins with the channel's label or with "uploaded". Tests make a
 * call and step until the next text arrives, or compare the whole list when calls overlap. The
 * answers arrive while the game steps, so a call is followed by a wait.
 */
#include "devicelink/release/channel_client.h"
#include "devicelink/release/downloader.h"
#include "devicelink/release/ota.h"
#include "hub_fixture.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using Engine::Ref;
using Kolo::Ota;
using Kolo::ReleaseInfo;
using Kolo::StatusCode;
using Fault = Sandbox::ReleaseService::Fault;

class ReleaseClient : public HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        // In text order "10" would come before "9", so these two show that versions are compared
        // as numbers. The member keeps the last one, 10.
        for (const char* version : {"9", "10"})
            release = Releases().Publish("maps", version, ToBytes("payload"));

        client = Ota::Shared();
        client->OnReceiveReleaseInfo.Add(this,
                                         [this](const std::optional<ReleaseInfo>& found, const std::string& label) {
                                             answers.push_back(label + " " + (found ? found->Version : "none"));
                                         });
        client->OnReceiveError.Add(this, [this](Kolo::Error, const auto& failure, const std::string& label) {
            // Relies on every error bringing its status; value() throws if there is none.
            answers.push_back(label + " " + EnumName(failure.value().status));
        });
        client->OnUploadCompleted.Add(
            this, [this](const auto& metadata) { answers.push_back("uploaded " + metadata.Version); });
    }

    // Clears the answers first, so it must directly follow the call whose answer is wanted.
    std::string NextAnswer() {
        answers.clear();
        StepUntil("an answer", [&] { return !answers.empty(); });
        return answers.front();
    }

    Ref<Ota> client;
    ReleaseInfo release;
    std::vector<std::string> answers;
};

TEST_F(ReleaseClient, WalksAChannelInVersionOrderAndNamesItInEveryAnswer) {
    // The first three rows walk from 0 to 9, to 10 and to the end, where an empty answer is no
    // error; an unknown channel is one. The last version has a zero byte and a space behind
    // "1.0.0", seven characters in all, which is why this column holds strings with a length.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"maps", "0", "maps 9"},
        {"maps", "9", "maps 10"},
        {"maps", "10", "maps none"},
        {"nothing", "0", "nothing NotFound"},
        {"qelvo-portal-release", std::string("1.0.0\0 ", 7), "qelvo-portal-release 1.1.0"}};
    for (const auto& [label, version, answer] : cases) {
        client->GetNextReleaseInfo(label, version);
        EXPECT_EQ(NextAnswer(), answer);
    }
    client->GetReleaseInfo("maps", "9");
    EXPECT_EQ(NextAnswer(), "maps 9");

    client->OnListReleasesHandler.Add(
        this, [&](const std::string&, const auto& all) { answers.push_back(all.at(1).Checksum); });
    client->ListReleases("maps");
    EXPECT_EQ(NextAnswer(), "239f59ed55e737c77147cf55ad0c1b030b6d7ee748a7426952f9b852d5a935e5");
}

TEST_F(ReleaseClient, GivesEachOfTwoOverlappingQueriesItsOwnThreeAttempts) {
    Releases().SetCallFault("down", Fault::Fail);
    // Two failures leave "maps" only its third attempt. If the overlapping queries shared one
    // count, the failures of "down" would use that up.
    Releases().SetCallFault("maps", Fault::Fail, 2);
    client->GetNextReleaseInfo("down", "0");
    StepSeconds(1.5);
    client->GetNextReleaseInfo("maps", "0");
    StepSeconds(0.4);
    EXPECT_THAT(answers, IsEmpty());
    StepSeconds(5);
    EXPECT_THAT(answers, ElementsAre("down Unavailable", "maps 9"));
    EXPECT_EQ(Releases().CallCount("down"), 3);
}

TEST_F(ReleaseClient, EndsAStalledCallAtItsDeadlineOrWithTheClient) {
    Releases().SetCallFault("maps", Fault::Stall);
    // A client of its own with a deadline of 50 milliseconds. Called directly, it throws to the
    // caller instead of raising an event.
    Kolo::ChannelClient impatient(client->host, client->port, 50ms);
    EXPECT_THAT([&] { impatient.NextRelease("maps", "0"); },
                Throws<Kolo::RpcException>(Field(&Kolo::RpcException::status, StatusCode::DeadlineExceeded)));

    holdClock = false;
    client->GetNextReleaseInfo("maps", "0");
    // The client goes while its call is still stalled. The handlers must hear nothing of it
    // afterwards, not even an error.
    Ota::Destroy();
    Step();
    holdClock = true;
    StepSeconds(3);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(ReleaseClient, UploadsInPiecesAndPublishesOnlyWithTheRightToken) {
    // One byte more than four million, with a last byte unlike the rest, so that losing or
    // misplacing the end changes the checksum.
    Bytes payload(4'000'001, 'a');
    payload.back() = 'z';
    const auto metadata = Ota::GetReleaseMetadata("maps", "11", {"0", "10"}, "notes", "summary");
    client->UploadDataToChannel(payload, metadata, "guess");
    EXPECT_EQ(NextAnswer(), "maps Unauthenticated");
    client->UploadDataToChannel({}, metadata, "line\nbreak");
    EXPECT_EQ(NextAnswer(), "maps InvalidArgument");
    // Neither the wrong token nor the one with a line break has published anything.
    EXPECT_EQ(client->GetChannel("maps").HeadVersion, "10");

    client->UploadDataToChannel(payload, metadata, Releases().AccessToken());
    EXPECT_EQ(NextAnswer(), "uploaded 11");
    // Read back with a separate client. The step from version 0, which led to 9 before, now leads
    // to the uploaded release.
    EXPECT_TRUE(
        Kolo::ChannelClient(client->host, client->port).NextRelease("maps", "0").value().ChecksumMatches(payload));
}

TEST_F(ReleaseClient, CompletesEveryDownloadOnceWithItsPayloadOrAnError) {
    const Ref<Kolo::Downloader> downloader = Kolo::Downloader::Shared();
    downloader->DownloadCompleteHandler.Add(
        this, [&](const auto& payload, const auto& error, const ReleaseInfo& fetched) {
            // Exactly one of payload and error is set, never both and never neither.
            EXPECT_NE(payload.has_value(), error.has_value());
            answers.push_back(!payload ? "error" : fetched.ChecksumMatches(*payload) ? "whole" : "damaged");
        });
    // A corrupt download still arrives as a payload without an error. The downloader leaves the
    // checksum to its receiver, so whoever uses the payload has to check it.
    for (const auto& [fault, answer] : {std::pair(Fault::None, "whole"),
                                        {Fault::Fail, "error"},
                                        {Fault::Cut, "error"},
                                        {Fault::Corrupt, "damaged"}}) {
        Releases().SetDownloadFault("maps", fault);
        downloader->DownloadPayload(release);
        EXPECT_EQ(NextAnswer(), answer);
    }
    // A release without any details also completes through the handler, with an error.
    downloader->DownloadPayload({});
    EXPECT_EQ(NextAnswer(), "error");

    holdClock = false;
    Releases().SetDownloadFault("maps", Fault::Stall);
    const int before = Releases().DownloadCount("maps");
    downloader->DownloadPayload(release);
    // The fault may be lifted only once the service has counted the request; lifted earlier,
    // nothing would stall. The whole payload then has to come from a later request.
    StepUntil("the request", [&] { return Releases().DownloadCount("maps") > before; }, 600);
    Releases().SetDownloadFault("maps", Fault::None);
    holdClock = true;
    EXPECT_EQ(NextAnswer(), "whole");
}

} // namespace
} // namespace Testing
