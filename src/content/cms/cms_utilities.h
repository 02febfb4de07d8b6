#pragma once

#include "game.h"

#include <array>

namespace Nimbra {

NAMED_ENUM(CmsErrorType, None, StateError, ParameterError, ServerUnreachable, TargetNotFound, DownloadError,
           ExternalError, FileWriteError, FileReadError, FileDeleteError, FileFormatError);

/// Channel names, cache paths and texts that all of content delivery shares.
namespace CmsUtilities {

enum class LogErrorType { Log, Warning, Error };

inline constexpr std::array<std::string_view, 3> Environments{"dev", "staging", "prod"};
inline constexpr std::string_view CMSEnvironmenttName = Environments[2];
inline constexpr std::array<std::string_view, 2> Platforms{"android", "ios"};
inline constexpr std::string_view ChannelPrefix = "cms-qelvo-";

std::string MakeManifestChannelString(std::string_view project, std::string_view environment,
                                      std::string_view platform);
/// The channel of the content manifest.
std::string PrimaryChannelManifest();

/// The cache: one flat folder for the files of all downloaded entries.
std::filesystem::path AssetFolder();

/// Whole units, rounded down: "1023B", "1KB".
std::string MakeReadibleDownloadSizeString(int64_t bytes);
/// Goes to the engine's log, which the game switches off.
void CMSDebugOutput(LogErrorType level, std::string_view text);

} // namespace CmsUtilities
} // namespace Nimbra
