#pragma once

#include "pylex/core/pylex_car_records.h"

#include <filesystem>
#include <span>

namespace Pylex {

/// The save file's record.
struct PylexSaveGameData {
    static constexpr std::string_view ClassName = "Pylex.PylexSaveGame+Data";

    void Members(auto& visit) {
        visit("InstallationId", InstallationId);
        visit("CarRecordCarDataList", CarRecordCarDataList);
        visit("CarRecordLookupValuesList", CarRecordLookupValuesList);
        visit("CarRecordLookupKeysList", CarRecordLookupKeysList);
        visit("SettingIETFLanguage", SettingIETFLanguage);
        visit("SettingAudioMuted", SettingAudioMuted);
        visit("HadEnteredCollection", HadEnteredCollection);
        visit("FTUEBootupFlowSeen", FTUEBootupFlowSeen);
        visit("FTUECarWashSeen", FTUECarWashSeen);
        visit("FTUEWheelChangeSeen", FTUEWheelChangeSeen);
        visit("CMSCompletedFullDownloadOnce", CMSCompletedFullDownloadOnce);
    }

    std::string InstallationId;
    std::vector<PylexCarRecords::CarData> CarRecordCarDataList;
    std::vector<PylexCarRecords::CarInstanceData> CarRecordLookupValuesList;
    std::vector<std::string> CarRecordLookupKeysList;
    std::string SettingIETFLanguage;
    bool SettingAudioMuted = false;
    bool HadEnteredCollection = false;
    bool FTUEBootupFlowSeen = false;
    bool FTUECarWashSeen = false;
    bool FTUEWheelChangeSeen = false;
    bool CMSCompletedFullDownloadOnce = false;
};

/// The experience's one save file in the data folder: the installation id, the player's settings, first-time flags
/// and the records of the cars seen. Private to the experience; nothing is sent to a server.
class PylexSaveGame {
public:
    static constexpr std::string_view Filename = "pylexSaveGame.dat";

    using Data = PylexSaveGameData;

    /// In the app's data folder.
    static std::filesystem::path Path();

    void Init();
    /// Reads the file, creating it empty when there is none. A file that cannot be read as a save, damaged or cut
    /// short or of another kind, gives a fresh record; missing members get their defaults.
    void Load();
    /// Replaces the file in one step, so that a kill at any moment leaves the old save or the new; like every file of
    /// the data folder it is its owner's alone.
    void Save();
    /// Asks for the record to be written at the end of this frame, once for every change made until then: what the
    /// player has done is kept so, as it would otherwise be lost to a game that ends without a pause or a quit first.
    void SaveSoon() { _saveSoon = true; }
    /// Whether a save was asked for since the last one.
    bool SaveDue() const { return _saveSoon; }
    Data& SaveData() { return *_data; }
    const Data& SaveData() const { return *_data; }
    bool HasData() const { return _data.has_value(); }
    void ClearSaveData();
    void DeInit() { _data.reset(); }

    /// The record in a file's bytes, repaired; shared by `Load` and what checks outside bytes.
    static Data Read(std::span<const uint8_t> bytes, Data fresh);

private:
    std::optional<Data> _data;
    bool _saveSoon = false;
};

} // namespace Pylex
