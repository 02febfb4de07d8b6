#include "backend/save/general_save.h"
#include "backend/save/save_data.h"
#include "gamedata/mixes/mixes_manager.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/nrbf/records.h"
#include "platform/preferences.h"
#include "progression/announcements/announcements_manager.h"

#include <unistd.h>

namespace {
namespace Nrbf = Platform::Nrbf;

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        auto made = std::filesystem::temp_directory_path() / ("qelvo-fuzz-saved-files-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return folder;
}

/// A save that the server hands back, as its records are read by those who wrote them.
void ReadSave(const std::string& blob) {
    Nimbra::SaveData save;
    save.ServerUpdate(blob, true);
    // Any record may find another's under its key.
    const Nrbf::Value value = save.GetValue(Nimbra::AnnouncementsManager::SaveKey);
    Nrbf::FromValue<Nimbra::AnnouncementsManager::SaveData>(value);
    Nrbf::FromValue<Nimbra::MixesManager::SaveData>(value);
    Nrbf::FromValue<Nimbra::GeneralSave::SaveData>(value);
}

} // namespace

/// The files that the game finds in its data folder are read safely whatever they hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path file = Folder() / "file";
    if (!Platform::Files::Write(file, content))
        std::abort();

    const Platform::Preferences preferences(file);
    preferences.GetInt("key");
    preferences.GetFloat("key");
    preferences.GetString("key");
    ReadSave(Platform::ToBase64(std::span<const uint8_t>(data, size)));
    ReadSave(content);
    return 0;
}
