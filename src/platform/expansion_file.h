#pragma once

#include <filesystem>
#include <optional>

namespace Platform {

/// Fetches the data file that an app store delivers beside the app. A service, where the platform has one.
class ExpansionFileDownloader {
public:
    virtual ~ExpansionFileDownloader() = default;

    /// Shows its own progress and errors.
    virtual void Fetch() = 0;
    /// None until the file has arrived.
    virtual std::optional<std::filesystem::path> MainFilePath() const = 0;
};

} // namespace Platform
