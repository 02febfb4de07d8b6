#pragma once

#include "engine/core/strings.h"

#include <filesystem>
#include <span>

namespace Platform {

using Engine::Bytes;

/// What the app knows of its installation. A service.
struct AppInfo {
    std::string version;
    /// Private to the app and kept between runs.
    std::filesystem::path persistentDataPath;
    /// Read-only files shipped with the app.
    std::filesystem::path streamingAssetsPath;
};

namespace Files {

enum class Access { Default, OwnerOnly };

std::optional<Bytes> ReadBytes(const std::filesystem::path& file);
std::optional<std::string> ReadText(const std::filesystem::path& file);

/// Creates the missing folders of the path, each only its owner's with `OwnerOnly`. False when one cannot be made.
bool CreateFolders(const std::filesystem::path& folder, Access access);

/// Creates missing folders and replaces the file in one step, then syncs the folder: after a crash, of the game or of
/// the machine, it holds the old content or the new.
[[nodiscard]] bool Write(const std::filesystem::path& file, std::span<const uint8_t> content,
                         Access access = Access::Default);
[[nodiscard]] bool Write(const std::filesystem::path& file, std::string_view content, Access access = Access::Default);

/// Takes away every access to the file but its owner's reading and writing. False when it cannot.
bool MakeOwnerOnly(const std::filesystem::path& file);

/// A name from outside as a path below the folder; none when it would name the folder or anything outside it.
std::optional<std::filesystem::path> Below(const std::filesystem::path& folder, std::string_view relative);

} // namespace Files
} // namespace Platform
