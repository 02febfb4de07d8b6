#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// A new folder in the system's temporary folder, named by `name` and a GUID, removed with all it holds when this
/// goes, whatever ended its use.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string_view name);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace Engine
