/*
 * Reads and replaces whole files and creates folders, reporting failure through the return value.
 * A write goes to a temporary file beside the target, is synced, and is then renamed over it. That
 * order matters: the target's name never points at half-written content.
 */
#include "platform/files.h"

#include "engine/core/random.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace Platform::Files {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        // An interrupted write is tried again: its -1 is clamped to 0 below, so nothing is dropped
        // from the content. A short write drops only the part that was taken.
        if (written < 0 && errno != EINTR)
            return false;
        content.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
    }
    return ::fsync(descriptor) == 0;
}

/// So that the rename outlasts a crash of the machine, not only of the game.
bool SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

} // namespace

bool CreateFolders(const fs::path& folder, Access access) {
    std::error_code error;
    // The empty path ends the recursion for a relative path such as "a/b". Folders that exist
    // already keep their permissions.
    if (folder.empty() || fs::is_directory(folder, error))
        return true;
    if (!CreateFolders(folder.parent_path(), access))
        return false;
    // EEXIST counts as success because something else may have created the folder since the check
    // above.
    return ::mkdir(folder.c_str(), access == Access::OwnerOnly ? 0700 : 0777) == 0 || errno == EEXIST;
}

std::optional<std::string> ReadText(const fs::path& file) {
    std::error_code error;
    const uintmax_t size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    std::string text(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Fails when fewer bytes arrive than the size promised. An empty file gives an empty string,
    // which differs from the none of a missing file.
    return stream.read(text.data(), std::ssize(text)) ? std::optional(std::move(text)) : std::nullopt;
}

std::optional<Bytes> ReadBytes(const fs::path& file) {
    const auto text = ReadText(file);
    return text ? std::optional(Engine::ToBytes(*text)) : std::nullopt;
}

bool Write(const fs::path& file, std::span<const uint8_t> content, Access access) {
    return Write(file, std::string_view(reinterpret_cast<const char*>(content.data()), content.size()), access);
}

bool Write(const fs::path& file, std::string_view content, Access access) {
    std::error_code error;
    // The result is not needed: if a folder is missing, opening the temporary file fails.
    CreateFolders(file.parent_path(), access);
    // It lies in the target's own folder because a rename cannot cross file systems.
    const fs::path temporary = file.parent_path() / ("." + Engine::Random::NewGuid() + ".tmp");
    const int descriptor =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, access == Access::OwnerOnly ? 0600 : 0666);
    if (descriptor < 0)
        return false;

    const bool written = WriteAll(descriptor, content);
    // The descriptor is closed whether or not the content was written. If only the folder's sync
    // fails, the answer is false although the new content is already in place.
    if (::close(descriptor) == 0 && written && ::rename(temporary.c_str(), file.c_str()) == 0)
        return SyncFolder(file.parent_path().empty() ? "." : file.parent_path());
    fs::remove(temporary, error);
    return false;
}

bool MakeOwnerOnly(const fs::path& file) {
    return ::chmod(file.c_str(), 0600) == 0;
}

std::optional<fs::path> Below(const fs::path& folder, std::string_view relative) {
    // Folding the dots first leaves any ".." that climbs out at the front: "a/../b" becomes "b",
    // but "a/../../b" becomes "../b" and is refused.
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == ".." || path == "." ||
        relative.find('\0') != relative.npos)
        return std::nullopt;
    return folder / path;
}

} // namespace Platform::Files
