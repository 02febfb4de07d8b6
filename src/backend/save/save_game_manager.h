#pragma once

#include "backend/save/load_save.h"
#include "backend/save/save_data.h"
#include "platform/nrbf/records.h"

namespace Nimbra {

/// Gathers the records of the save store's participants and sends the store to the server.
class SaveGameManager : public Object {
public:
    void Init(Ref<Nimbra::SaveData> saveData);
    void DeInit();
    bool Inited() const { return static_cast<bool>(_saveData); }

    void Register(Ref<ILoadSave> loadSave);
    void Unregister(Ref<ILoadSave> loadSave);

    /// `value` is anything that "platform/nrbf/records.h" can store.
    template <class T>
    void SaveData(const std::string& saveKey, const T& value) {
        SetValue(saveKey, Platform::Nrbf::ToValue(value));
    }

    /// The default when the key is absent, and none when it holds another type.
    template <class T>
    std::optional<T> LoadData(const std::string& saveKey, std::optional<T> defaultValue = std::nullopt) const {
        const Platform::Nrbf::Value stored = GetValue(saveKey);
        return stored.IsNull() ? defaultValue : Platform::Nrbf::FromValue<T>(stored);
    }

    /// The stored value, or the default when the key is absent or holds another type.
    template <class T>
    T GetValue(const std::string& saveKey, T defaultValue) const {
        return LoadData<T>(saveKey).value_or(std::move(defaultValue));
    }

    /// Null when the key is absent.
    Platform::Nrbf::Value GetValue(const std::string& saveKey) const;
    void RemoveKey(const std::string& saveKey);

    /// Has every participant with changes write its record.
    void SaveDataToManager();
    /// Does not wait. What fails to arrive is sent again by the next save.
    void RequestSaveToServer();
    Routine RequestSaveToServer(std::function<void(bool)> completionHandler);
    /// Sends the store at the end of this frame, once for every change made until then. What the player chooses is
    /// saved so, as it would otherwise be lost to a game that ends without its quit steps before the next save.
    void SaveSoon();

private:
    void SetValue(const std::string& saveKey, Platform::Nrbf::Value value);
    Routine SaveAtTheEndOfTheFrame();

    Ref<Nimbra::SaveData> _saveData;
    std::vector<Ref<ILoadSave>> _loadSaveList;
    /// The store has been written to since it was bound. The store itself knows what the server has confirmed.
    bool _saveDirty = false;
    RoutineHost _routines;
    RoutineHandle _saveSoon;
};

} // namespace Nimbra
