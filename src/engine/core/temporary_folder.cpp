#include "engine/core/temporary_folder.h"

#include "engine/core/random.h"

#include <fmt/core.h>

namespace Engine {

TemporaryFolder::TemporaryFolder(std::string_view name)
    : _path(std::filesystem::temp_directory_path() / fmt::format("{}-{}", name, Random::NewGuid())) {
    std::filesystem::create_directories(_path);
}

TemporaryFolder::~TemporaryFolder() {
    // An error here must not replace the one that may be ending the folder's use.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace Engine
