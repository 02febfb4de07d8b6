#include "devicelink/sdk/file_finder.h"

#include "engine/core/services.h"
#include "platform/files.h"

namespace Kolo::FileFinder {
using namespace Platform;

std::optional<std::filesystem::path> FindInStreamingAssets(std::string_view fileName) {
    const AppInfo& app = Engine::Service<AppInfo>();
    const auto source = Files::Below(app.streamingAssetsPath, fileName);
    const auto target = Files::Below(app.persistentDataPath, fileName);
    if (!source || !target)
        return std::nullopt;

    // Reading from an expansion file is slow, so what lies in one is copied only once.
    std::error_code ignored;
    if (app.streamingAssetsPath.string().find(".obb") != std::string::npos && std::filesystem::exists(*target, ignored))
        return target;
    const std::optional<Bytes> content = Files::ReadBytes(*source);
    return content && Files::Write(*target, *content, Files::Access::OwnerOnly) ? target : std::nullopt;
}

} // namespace Kolo::FileFinder
