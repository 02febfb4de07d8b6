/*
 * Holds one block of save data, stored under a single key. Init registers with the save manager
 * and loads the block, Choose gives it out for changing and asks for a save soon, and
 * SaveDataToManager writes it back.
 */
#include "backend/save/general_save.h"

#include "backend/save/save_data_keys_removed.h"
#include "backend/save/save_game_manager.h"

namespace Nimbra {
namespace {

constexpr const char* SaveKey = "GenericSave";

template <class Stored, class Member>
void Migrate(SaveGameManager& manager, const char* legacyKey, Member& member) {
    // A value under the old key wins over the one just loaded, and without it the member stays as
    // it is. Removing the key makes the move happen once.
    if (const auto stored = manager.LoadData<Stored>(legacyKey))
        member = static_cast<Member>(*stored);
    manager.RemoveKey(legacyKey);
}

} // namespace

void GeneralSave::Init(Ref<SaveGameManager> saveGameManager) {
    _saveGameManager = std::move(saveGameManager);
    _saveGameManager->Register(this);
    LoadSaveFromManager(*_saveGameManager);
}

void GeneralSave::DeInit() {
    if (_saveGameManager)
        _saveGameManager->Unregister(this);
    _saveGameManager = nullptr;
}

void GeneralSave::LoadSaveFromManager(SaveGameManager& manager) {
    namespace Legacy = SaveDataKeysRemoved;
    // Must come before the migrations, which it would otherwise overwrite.
    Edit() = manager.GetValue(SaveKey, SaveData());
    Migrate<int64_t>(manager, Legacy::LastTimeSeenMissionScreen, _data.LastTimeSeenMissionScreen);
    Migrate<bool>(manager, Legacy::HasConnectedToPortal, _data.HasConnectedToPortal);
    Migrate<std::vector<int64_t>>(manager, Legacy::StoreSaveDataTimes, _data.StoreSaveDataTimes);
    Migrate<std::vector<std::string>>(manager, Legacy::StoreSaveDataIds, _data.StoreSaveDataIds);
    Migrate<int>(manager, Legacy::GarageCarSortOrder, _data.GarageCarSortOrder);
    Migrate<int>(manager, Legacy::NumberOfAgileModePlayed, _data.NumberOfAgileModePlayed);
}

GeneralSave::SaveData& GeneralSave::Choose() {
    // Before Init and after DeInit there is no manager, and a change stays in memory.
    if (_saveGameManager)
        _saveGameManager->SaveSoon();
    return Edit();
}

void GeneralSave::SaveDataToManager(SaveGameManager& manager) {
    manager.SaveData(SaveKey, _data);
    _saveDirty = false;
}

} // namespace Nimbra
