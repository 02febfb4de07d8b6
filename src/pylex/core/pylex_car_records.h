#pragma once

#include "pylex/pylex.h"

namespace Pylex {

/// Derives a car's id from its tag: SHA-1 over the tag's record, "." and its signature, as 40 upper-case hex digits.
class PylexQelvoGenerator {
public:
    void Init() {}
    void DeInit() {}
    std::string GenerateQelvo(std::string_view nfcUriRecord, std::string_view signature) const;
};

/// Every toy car the portal has seen: per model when it was last seen and how often, and per tag its model and car
/// id. The live, indexed form of the save file's car lists.
class PylexCarRecords {
public:
    /// One car model, in the order first seen.
    struct CarData {
        static constexpr std::string_view ClassName = "Pylex.PylexCarRecords+CarData";
        static constexpr DateTime MinimumDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);

        void Members(auto& visit) {
            visit("APN", APN);
            visit("LastSeen", LastSeen);
            visit("SeenCount", SeenCount);
        }
        bool operator==(const CarData&) const = default;

        int64_t APN = 0;
        DateTime LastSeen = MinimumDate;
        int32_t SeenCount = 0;
    };

    /// One tag: its model's index in the car list and its car id.
    struct CarInstanceData {
        static constexpr std::string_view ClassName = "Pylex.PylexCarRecords+CarInstanceData";

        void Members(auto& visit) {
            visit("CarDataIndex", CarDataIndex);
            visit("Qelvo", Qelvo);
        }
        bool operator==(const CarInstanceData&) const = default;

        int32_t CarDataIndex = 0;
        std::string Qelvo;
    };

    /// From the saved lists. A key without its value, or a value whose index lies outside the car list, is dropped.
    void Init(const std::vector<CarData>& cars, const std::vector<std::string>& keys,
              const std::vector<CarInstanceData>& values);
    void Init() { Init({}, {}, {}); }
    void DeInit();

    void AddOrUpdateCar(const std::string& uid, int64_t apn, std::string_view nfcUriRecord, std::string_view signature);
    bool HasCar(const std::string& uid) const;
    bool HasCar(int64_t apn) const;
    int32_t GetCarSeenCount(int64_t apn) const;
    bool TryGetAPNAndQelvo(const std::string& uid, int64_t& apn, std::string& qelvo) const;
    void PopulateListWithAPNs(std::vector<int64_t>& apns) const;
    template <class SaveData>
    void PopulateSaveData(SaveData& data) const {
        data.CarRecordCarDataList = _carDataList;
        data.CarRecordLookupKeysList.clear();
        data.CarRecordLookupValuesList.clear();
        for (const auto& [uid, instance] : _uidToCarInstanceDataLookup) {
            data.CarRecordLookupKeysList.push_back(uid);
            data.CarRecordLookupValuesList.push_back(instance);
        }
    }
    bool TryGetCarDataListIndex(int64_t apn, int32_t& index) const;

    static bool IsValidAPN(int64_t apn) { return apn > 0; }
    static bool IsValidUId(std::string_view uid) { return !uid.empty(); }

    const std::vector<CarData>& Cars() const { return _carDataList; }

private:
    std::vector<CarData> _carDataList;
    /// Keys are compared exactly, letter case included, and enumerate in the order of insertion.
    OrderedMap<std::string, CarInstanceData> _uidToCarInstanceDataLookup;
    PylexQelvoGenerator _qelvoGenerator;
};

} // namespace Pylex
