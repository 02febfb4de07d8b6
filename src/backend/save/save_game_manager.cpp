/*
 * Collects changed records from the registered participants into the bound store, then lets the
 * store decide whether to send. Without a store, reads give null and writes are dropped.
 */
#include "backend/save/save_game_manager.h"

namespace Nimbra {

void SaveGameManager::Init(Ref<Nimbra::SaveData> saveData) {
    _saveData = std::move(saveData);
    _loadSaveList.clear();
    _saveDirty = false;
}

void SaveGameManager::DeInit() {
    Init(nullptr);
}

void SaveGameManager::Register(Ref<ILoadSave> loadSave) {
    if (std::ranges::find(_loadSaveList, loadSave) == _loadSaveList.end())
        _loadSaveList.push_back(std::move(loadSave));
}

void SaveGameManager::Unregister(Ref<ILoadSave> loadSave) {
    std::erase(_loadSaveList, loadSave);
}

void SaveGameManager::SetValue(const std::string& saveKey, Platform::Nrbf::Value value) {
    if (_saveData)
        _saveData->SetValue(saveKey, std::move(value));
    _saveDirty = true;
}

Platform::Nrbf::Value SaveGameManager::GetValue(const std::string& saveKey) const {
    return _saveData ? _saveData->GetValue(saveKey) : Platform::Nrbf::Value();
}

void SaveGameManager::RemoveKey(const std::string& saveKey) {
    if (_saveData)
        _saveData->RemoveKey(saveKey);
    _saveDirty = true;
}

void SaveGameManager::SaveDataToManager() {
    // Walks a copy, so a participant may register or unregister while it writes without
    // invalidating the loop.
    for (const Ref<ILoadSave>& participant : std::vector(_loadSaveList)) {
        if (participant && participant->NeedsSave())
            participant->SaveDataToManager(*this);
    }
}

void SaveGameManager::RequestSaveToServer() {
    // Must come before the test of `_saveDirty`, because writing the records is what raises it.
    SaveDataToManager();
    if (_saveData && _saveDirty)
        _saveData->Save();
}

Routine SaveGameManager::RequestSaveToServer(std::function<void(bool)> completionHandler) {
    SaveDataToManager();
    // The flag stays up after a send, so later requests still reach `SaveData::Save`, which
    // resends what failed and skips what is unchanged.
    if (_saveData && _saveDirty)
        co_await _saveData->Save(std::move(completionHandler));
    else if (completionHandler)
        completionHandler(Inited());
}

void SaveGameManager::SaveSoon() {
    if (!_saveSoon.IsRunning())
        _saveSoon = _routines.Start(SaveAtTheEndOfTheFrame());
}

Routine SaveGameManager::SaveAtTheEndOfTheFrame() {
    co_await EndOfFrame{};
    RequestSaveToServer();
}

} // namespace Nimbra
