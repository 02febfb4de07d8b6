/*
 * Builds the channel names, the cache path and the size texts of content delivery, and passes its
 * messages on to the log.
 */
#include "content/cms/cms_utilities.h"

#include "platform/files.h"

namespace Nimbra::CmsUtilities {

std::string MakeManifestChannelString(std::string_view project, std::string_view environment,
                                      std::string_view platform) {
    // ChannelPrefix brings its own dash, so none stands before the project: the primary channel
    // becomes "cms-qelvo-qelvo-prod-manifest-android".
    return fmt::format("{}{}-{}-manifest-{}", ChannelPrefix, project, environment, platform);
}

std::string PrimaryChannelManifest() {
    return MakeManifestChannelString("qelvo", CMSEnvironmenttName, Platforms[0]);
}

std::filesystem::path AssetFolder() {
    return Service<Platform::AppInfo>().persistentDataPath / "StreamingAssets/CMS/LocalCache";
}

std::string MakeReadibleDownloadSizeString(int64_t bytes) {
    constexpr std::array units{"B", "KB", "MB", "GB"};
    size_t unit = 0;
    // 5242880 becomes 5120, then 5, giving "5MB". The bound stops at the last unit, so larger
    // sizes stay in GB.
    for (; bytes >= 1024 && unit + 1 < units.size(); ++unit)
        bytes /= 1024;
    return std::to_string(bytes) + units[unit];
}

void CMSDebugOutput(LogErrorType level, std::string_view text) {
    // Indexed by LogErrorType, so the order must match that enum.
    constexpr std::array levels{Log::Level::Info, Log::Level::Warning, Log::Level::Error};
    Log::Write(levels[static_cast<size_t>(level)], text);
}

} // namespace Nimbra::CmsUtilities
