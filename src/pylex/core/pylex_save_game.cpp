/*
 * Loads, repairs and writes the one save record, which is held in memory in between. Init or Load
 * has to run before SaveData or Save, as both dereference the record.
 */
#include "pylex/core/pylex_save_game.h"

#include "platform/files.h"
#include "platform/nrbf/records.h"
#include "pylex/audio/pylex_localisation_manager.h"

namespace Pylex {

std::filesystem::path PylexSaveGame::Path() {
    return Service<Platform::AppInfo>().persistentDataPath / Filename;
}

void PylexSaveGame::Init() {
    _data.emplace();
}

void PylexSaveGame::ClearSaveData() {
    _data.emplace();
}

// The fresh record counts only when there are no bytes; bytes that fail to deserialize give a
// default record instead. Either way an empty id or language is then filled in.
PylexSaveGame::Data PylexSaveGame::Read(std::span<const uint8_t> bytes, Data fresh) {
    Data data = std::move(fresh);
    if (!bytes.empty())
        data = Platform::Nrbf::Deserialize<Data>(bytes).value_or(Data{});
    if (data.InstallationId.empty())
        data.InstallationId = Random::NewGuid();
    if (data.SettingIETFLanguage.empty())
        data.SettingIETFLanguage = PylexLocalisationManager::GetSupportedIETFLanguageCodeOrDefaultForSystem();
    return data;
}

void PylexSaveGame::Load() {
    const std::filesystem::path path = Path();
    std::optional<Bytes> bytes = Platform::Files::ReadBytes(path);
    if (!bytes) {
        // A file that exists but cannot be read must not be replaced by an empty one, so this
        // throws first.
        if (std::filesystem::exists(path))
            throw std::runtime_error(fmt::format("Cannot read {}", path.string()));
        if (!Platform::Files::Write(path, std::string_view(), Platform::Files::Access::OwnerOnly))
            throw std::runtime_error(fmt::format("Cannot create {}", path.string()));
        bytes.emplace();
    } else if (!Platform::Files::MakeOwnerOnly(path)) {
        // An older build left it readable by others; it is taken back at the next save at the latest.
        Log::Warning("{} cannot be made its owner's alone", path.string());
    }
    // A file just created has no bytes, so a record already in memory is kept. A new id is not on
    // disk until Save runs.
    _data = Read(*bytes, _data.value_or(Data{}));
}

void PylexSaveGame::Save() {
    _saveSoon = false;
    const std::filesystem::path path = Path();
    if (!Platform::Files::Write(path, Platform::Nrbf::Serialize(*_data), Platform::Files::Access::OwnerOnly))
        throw std::runtime_error(fmt::format("Cannot write {}", path.string()));
}

} // namespace Pylex
