/*
 * Keeps one record of flags and counters in memory and tracks whether it still has to be written
 * to the save store. Getters read the record directly. Setters reach it through `Edit`, which
 * raises `_saveDirty`, or through `Choose` for values that are to be saved at once.
 * `SaveGameManager::SaveDataToManager` asks `NeedsSave` first and skips a participant that answers
 * false, so a change made straight in `_data` could stay out of the store.
 */
#pragma once

#include "backend/save/load_save.h"
#include "game.h"

namespace Nimbra {

/// The game-wide flags and counters of the save store.
class GeneralSave : public Object, public ILoadSave {
public:
    // Inside this class the plain name `SaveData` means this record and hides `Nimbra::SaveData`,
    // the store.
    struct SaveData {
        static constexpr std::string_view ClassName = "GeneralSave+SaveData";
        // Lies 719162 days before 1970-01-01, so `DateTime` needs a range that reaches that far; a
        // 64-bit count of nanoseconds covers only about 292 years each way.
        static constexpr DateTime MinimumDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

        // Pairs each stored name with a reference to its field, so one list can serve both a
        // visitor that writes and one that reads. A field left out here is seen by neither.
        void Members(auto& visit) {
            visit("Version", Version);
            visit("LastTimeSeenMissionScreen", LastTimeSeenMissionScreen);
            visit("HasConnectedToPortal", HasConnectedToPortal);
            visit("DigitalMixesImageIndex", DigitalMixesImageIndex);
            visit("PhysicalMixesImageIndex", PhysicalMixesImageIndex);
            visit("StoreSaveDataTimes", StoreSaveDataTimes);
            visit("StoreSaveDataIds", StoreSaveDataIds);
            visit("GarageCarSortOrder", GarageCarSortOrder);
            visit("LastDaySeenStoreScreen", LastDaySeenStoreScreen);
            visit("LastPlayedPhysicalEventID", LastPlayedPhysicalEventID);
            visit("NumberOfAgileModePlayed", NumberOfAgileModePlayed);
        }

        uint8_t Version = 1;
        int64_t LastTimeSeenMissionScreen = 0;
        bool HasConnectedToPortal = false;
        uint8_t DigitalMixesImageIndex = 0;
        uint8_t PhysicalMixesImageIndex = 0;
        std::vector<int64_t> StoreSaveDataTimes;
        std::vector<std::string> StoreSaveDataIds;
        uint8_t GarageCarSortOrder = 2;
        DateTime LastDaySeenStoreScreen = MinimumDate;
        std::string LastPlayedPhysicalEventID;
        int NumberOfAgileModePlayed = 0;
    };

    void Init(Ref<SaveGameManager> saveGameManager);
    void DeInit();

    void LoadSaveFromManager(SaveGameManager& saveGameManager) override;
    void SaveDataToManager(SaveGameManager& saveGameManager) override;
    bool NeedsSave() const override { return _saveDirty; }

    int64_t LastTimeSeenMissionScreen() const { return _data.LastTimeSeenMissionScreen; }
    void SetLastTimeSeenMissionScreen(int64_t value) { Edit().LastTimeSeenMissionScreen = value; }
    bool HasConnectedToPortal() const { return _data.HasConnectedToPortal; }
    void SetHasConnectedToPortal(bool value) { Edit().HasConnectedToPortal = value; }
    uint8_t DigitalMixesImageIndex() const { return _data.DigitalMixesImageIndex; }
    void SetDigitalMixesImageIndex(uint8_t value) { Edit().DigitalMixesImageIndex = value; }
    uint8_t PhysicalMixesImageIndex() const { return _data.PhysicalMixesImageIndex; }
    void SetPhysicalMixesImageIndex(uint8_t value) { Edit().PhysicalMixesImageIndex = value; }
    // The reference is to the live record: a later set changes what the caller sees and
    // invalidates its iterators, so copy the list to keep it.
    const std::vector<int64_t>& StoreSaveDataTimes() const { return _data.StoreSaveDataTimes; }
    void SetStoreSaveDataTimes(std::vector<int64_t> value) { Edit().StoreSaveDataTimes = std::move(value); }
    const std::vector<std::string>& StoreSaveDataIds() const { return _data.StoreSaveDataIds; }
    void SetStoreSaveDataIds(std::vector<std::string> value) { Edit().StoreSaveDataIds = std::move(value); }
    uint8_t GarageCarSortOrder() const { return _data.GarageCarSortOrder; }
    void SetGarageCarSortOrder(uint8_t value) { Choose().GarageCarSortOrder = value; }
    DateTime LastDaySeenStoreScreen() const { return _data.LastDaySeenStoreScreen; }
    void SetLastDaySeenStoreScreen(DateTime value) { Edit().LastDaySeenStoreScreen = value; }
    const std::string& LastPlayedPhysicalEventId() const { return _data.LastPlayedPhysicalEventID; }
    void SetLastPlayedPhysicalEventId(std::string value) { Choose().LastPlayedPhysicalEventID = std::move(value); }
    int NumberOfAgileModePlayed() const { return _data.NumberOfAgileModePlayed; }
    void SetNumberOfAgileModePlayed(int value) { Edit().NumberOfAgileModePlayed = value; }

private:
    // Raises the flag before the caller assigns, without comparing values: setting a count from 3
    // to 3 also makes `NeedsSave` true. Use the reference at once, as a later write through a kept
    // one does not raise the flag again.
    SaveData& Edit() {
        _saveDirty = true;
        return _data;
    }
    /// For what the player has chosen, which is saved at once.
    SaveData& Choose();

    Ref<SaveGameManager> _saveGameManager;
    SaveData _data;
    bool _saveDirty = false;
};

} // namespace Nimbra
