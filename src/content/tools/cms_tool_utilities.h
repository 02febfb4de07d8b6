#pragma once

#include "game.h"

#include <future>

namespace Kolo {
class ChannelClient;
}

/// What the content tools ask of the release-channel service.
namespace Nimbra::CmsToolUtilities {

/// The environment variable that holds the token with which releases are published.
inline constexpr const char* UploadTokenVariable = "QELVO_UPLOAD_TOKEN";

/// A connection to the shared client's host, whose calls end after the time-out.
std::shared_ptr<Kolo::ChannelClient> OpenChannel(TimeSpan timeout);

/// Empty for a channel without releases; none when the call fails in any way. Blocks.
std::optional<std::string> GetLatestVersionForChannel(const std::string& label, Kolo::ChannelClient* channel);
/// The same over a connection of its own; the shared client is destroyed afterwards.
std::optional<std::string> GetLatestVersionForChannel(const std::string& label, TimeSpan timeout);

/// Hands the payload to the shared client as the channel's next release; that client's events tell how it went.
bool StartFileUpload(Bytes payload, const std::string& label, std::string releaseNotes, std::string summary,
                     Kolo::ChannelClient* channel);
/// Stages a fixed payload on the test channel. A failure is thrown by the future.
std::future<bool> UploadFileToChannelDebug();

std::string BuildAssetStreamName(std::string_view assetName, std::string_view platform);
/// Throws when a sub-folder remains.
void DeleteDirectoryAndFiles(const std::filesystem::path& folder);

std::string GetAuthKey();
/// The name and value of the call metadata that carries the token.
std::pair<std::string, std::string> GetAuthorizationEntry();
/// Any file can be published.
inline bool VerifyFileAsAsset(const std::filesystem::path&) {
    return true;
}

} // namespace Nimbra::CmsToolUtilities
