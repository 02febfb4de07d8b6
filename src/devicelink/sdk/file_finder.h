#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Kolo::FileFinder {

/// Copies a file shipped with the app into the data folder, where the plug-in can open it, and gives the copy's path.
std::optional<std::filesystem::path> FindInStreamingAssets(std::string_view fileName);

} // namespace Kolo::FileFinder
