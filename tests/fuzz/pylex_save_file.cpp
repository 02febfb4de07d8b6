#include "platform/nrbf/records.h"
#include "pylex/core/pylex_save_game.h"

/// The garage play-set experience's save file is read safely whatever it holds, and what is read saves again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Pylex::PylexSaveGame;
    const PylexSaveGame::Data save = PylexSaveGame::Read({data, size}, {});
    Pylex::PylexCarRecords records;
    records.Init(save.CarRecordCarDataList, save.CarRecordLookupKeysList, save.CarRecordLookupValuesList);
    for (const std::string& uid : save.CarRecordLookupKeysList) {
        int64_t apn = 0;
        std::string qelvo;
        records.TryGetAPNAndQelvo(uid, apn, qelvo);
    }
    PylexSaveGame::Data again = save;
    records.PopulateSaveData(again);
    if (!Platform::Nrbf::Deserialize<PylexSaveGame::Data>(Platform::Nrbf::Serialize(again)))
        std::abort();
    return 0;
}
