/*
 * Serves the content tools with release channels: it builds their labels, reads a channel's head
 * version and uploads a payload as the release after it. An upload looks up the head, lets
 * `ReleaseAfter` number the release and passes on the token from the environment. An empty head
 * means a channel without releases, whereas none means that the head could not be read;
 * `StartFileUpload` goes ahead on the first and stops on the second.
 */
#include "content/tools/cms_tool_utilities.h"

#include "content/cms/cms_downloaders.h"
#include "devicelink/release/channel_client.h"

namespace Nimbra::CmsToolUtilities {
namespace fs = std::filesystem;

namespace {

/// None when the head is neither empty nor a number.
std::optional<Kolo::ReleaseMetadata> ReleaseAfter(const std::string& head, const std::string& label,
                                                  std::string releaseNotes, std::string summary) {
    // An empty head counts as 0. So "" gives release "1", upgradable from "0", and "7" gives "8",
    // upgradable from "0" and "7".
    const auto number = head.empty() ? 0 : ParseNumber<int>(head);
    if (!number)
        return std::nullopt;
    std::vector<std::string> upgradeFrom{"0"};
    if (!head.empty())
        upgradeFrom.push_back(head);
    return Kolo::Ota::GetReleaseMetadata(label, std::to_string(int64_t{*number} + 1), std::move(upgradeFrom),
                                         std::move(releaseNotes), std::move(summary));
}

} // namespace

std::shared_ptr<Kolo::ChannelClient> OpenChannel(TimeSpan timeout) {
    const Kolo::Ota& client = SharedReleaseClient();
    return std::make_shared<Kolo::ChannelClient>(client.host, client.port, timeout);
}

std::optional<std::string> GetLatestVersionForChannel(const std::string& label, Kolo::ChannelClient* channel) {
    if (!channel || label.empty())
        return std::nullopt;
    try {
        return channel->GetChannel(label).HeadVersion;
    } catch (const Kolo::RpcException&) {
        // Just RPC failures become none; other exceptions reach the caller.
        return std::nullopt;
    }
}

std::optional<std::string> GetLatestVersionForChannel(const std::string& label, TimeSpan timeout) {
    // The channel is a temporary that lives until the lookup has returned, so this owner is gone
    // before `Destroy` is called.
    const auto version = GetLatestVersionForChannel(label, OpenChannel(timeout).get());
    Kolo::Ota::Destroy();
    return version;
}

bool StartFileUpload(Bytes payload, const std::string& label, std::string releaseNotes, std::string summary,
                     Kolo::ChannelClient* channel) {
    const auto head = GetLatestVersionForChannel(label, channel);
    const auto release = head ? ReleaseAfter(*head, label, std::move(releaseNotes), std::move(summary)) : std::nullopt;
    if (release)
        SharedReleaseClient().UploadDataToChannel(std::move(payload), *release, GetAuthorizationEntry().second);
    return release.has_value();
}

std::future<bool> UploadFileToChannelDebug() {
    // Channel and token are captured on the calling thread. Errors in the task come out of `get`
    // on the future, and a future that is thrown away waits for the task in its destructor.
    return std::async(std::launch::async, [channel = OpenChannel(std::chrono::seconds(5)), token = GetAuthKey()] {
        const std::string label = "cms-test-testfile";
        const std::string head = channel->GetChannel(label).HeadVersion;
        const auto release = ReleaseAfter(head, label, "Tooled Upload", "Tooled Upload");
        // Stricter than `StartFileUpload`: the test channel must already have a release.
        if (head.empty() || !release)
            throw std::runtime_error("The head version of " + label + " is not a number");
        channel->StageRelease(ToBytes("This is my Payload"), *release, token);
        return true;
    });
}

std::string BuildAssetStreamName(std::string_view assetName, std::string_view platform) {
    // "ui_common" and "ios" give the prefix followed by "ui_common-ios".
    return fmt::format("{}{}-{}", CmsUtilities::ChannelPrefix, assetName, platform);
}

void DeleteDirectoryAndFiles(const fs::path& folder) {
    if (!fs::is_directory(folder))
        return;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (!entry.is_directory())
            fs::remove(entry);
    }
    // Throws when a sub-folder is left, since the loop deletes none; callers must delete nested
    // folders first.
    fs::remove(folder);
}

std::string GetAuthKey() {
    const char* token = std::getenv(UploadTokenVariable);
    // `getenv` gives null for an unset variable, and a string must not be built from null.
    return token ? token : "";
}

std::pair<std::string, std::string> GetAuthorizationEntry() {
    return {"authorization", GetAuthKey()};
}

} // namespace Nimbra::CmsToolUtilities
