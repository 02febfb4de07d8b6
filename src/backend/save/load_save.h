#pragma once

namespace Nimbra {

class SaveGameManager;

/// Something that keeps a record in the save store. An implementation is also an `Object`.
class ILoadSave {
public:
    virtual ~ILoadSave() = default;

    virtual void LoadSaveFromManager(SaveGameManager& saveGameManager) = 0;
    virtual void SaveDataToManager(SaveGameManager& saveGameManager) = 0;
    virtual bool NeedsSave() const = 0;
};

} // namespace Nimbra
