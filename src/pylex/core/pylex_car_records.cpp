/*
 * Keeps two linked stores: a list with one entry per car model, and a lookup from tag uid to a
 * position in that list plus the car id. Because the lookup holds positions, entries are only
 * added at the end of the list between Init and DeInit, not removed or reordered. Scans come in
 * through AddOrUpdateCar, which fills both stores, and the queries read them without changing
 * anything.
 */
#include "pylex/core/pylex_car_records.h"

#include "platform/crypto.h"
#include "platform/encoding.h"

#include <algorithm>

namespace Pylex {

std::string PylexQelvoGenerator::GenerateQelvo(std::string_view nfcUriRecord, std::string_view signature) const {
    std::string joined;
    joined.reserve(nfcUriRecord.size() + 1 + signature.size());
    joined.append(nfcUriRecord).append(".").append(signature);
    std::string hex = Platform::ToHex(Platform::Sha1(joined));
    // Only a to f are shifted, so 'c' becomes 'C' while '7' passes through.
    std::ranges::transform(hex, hex.begin(), [](char c) { return c >= 'a' && c <= 'f' ? char(c - 'a' + 'A') : c; });
    return hex;
}

void PylexCarRecords::Init(const std::vector<CarData>& cars, const std::vector<std::string>& keys,
                           const std::vector<CarInstanceData>& values) {
    _carDataList = cars;
    _uidToCarInstanceDataLookup.clear();
    // The lists are read in parallel up to the shorter one: 5 keys with 4 values give 4 pairs.
    const size_t pairs = std::min(keys.size(), values.size());
    for (size_t i = 0; i < pairs; ++i) {
        // Later code indexes the car list with this value unchecked, so it must be in range here:
        // with 3 cars, 0 to 2 pass and -1 or 3 are dropped.
        if (values[i].CarDataIndex >= 0 && std::cmp_less(values[i].CarDataIndex, _carDataList.size()))
            _uidToCarInstanceDataLookup[keys[i]] = values[i];
    }
    _qelvoGenerator.Init();
}

void PylexCarRecords::DeInit() {
    _carDataList.clear();
    _uidToCarInstanceDataLookup.clear();
    _qelvoGenerator.DeInit();
}

void PylexCarRecords::AddOrUpdateCar(const std::string& uid, int64_t apn, std::string_view nfcUriRecord,
                                     std::string_view signature) {
    if (!IsValidAPN(apn) || !IsValidUId(uid))
        return;
    // A known uid keeps its first model and car id. The apn, record and signature passed with a
    // later scan are then not used.
    if (!_uidToCarInstanceDataLookup.contains(uid)) {
        int32_t index = 0;
        if (!TryGetCarDataListIndex(apn, index)) {
            _carDataList.push_back({.APN = apn});
            // Taken after the push, so the third model gets index 2.
            index = static_cast<int32_t>(_carDataList.size() - 1);
        }
        _uidToCarInstanceDataLookup[uid] = {index, _qelvoGenerator.GenerateQelvo(nfcUriRecord, signature)};
    }
    // The reference is taken only now, as the push above may move the list's elements.
    CarData& car = _carDataList[static_cast<size_t>(_uidToCarInstanceDataLookup.at(uid).CarDataIndex)];
    car.LastSeen = Time::UtcNow();
    car.SeenCount += 1;
}

bool PylexCarRecords::HasCar(const std::string& uid) const {
    return IsValidUId(uid) && _uidToCarInstanceDataLookup.contains(uid);
}

bool PylexCarRecords::HasCar(int64_t apn) const {
    return std::ranges::any_of(_carDataList, [&](const CarData& car) { return car.APN == apn; });
}

int32_t PylexCarRecords::GetCarSeenCount(int64_t apn) const {
    int32_t index = 0;
    return TryGetCarDataListIndex(apn, index) ? _carDataList[static_cast<size_t>(index)].SeenCount : 0;
}

bool PylexCarRecords::TryGetAPNAndQelvo(const std::string& uid, int64_t& apn, std::string& qelvo) const {
    const CarInstanceData* instance = IsValidUId(uid) ? _uidToCarInstanceDataLookup.Find(uid) : nullptr;
    if (!instance) {
        apn = 0;
        qelvo.clear();
        return false;
    }
    apn = _carDataList[static_cast<size_t>(instance->CarDataIndex)].APN;
    qelvo = instance->Qelvo;
    return true;
}

void PylexCarRecords::PopulateListWithAPNs(std::vector<int64_t>& apns) const {
    for (const CarData& car : _carDataList)
        apns.push_back(car.APN);
}

// On a miss the index is 0, which is also a valid position, so callers must go by the return
// value.
bool PylexCarRecords::TryGetCarDataListIndex(int64_t apn, int32_t& index) const {
    const auto found = std::ranges::find_if(_carDataList, [&](const CarData& car) { return car.APN == apn; });
    index = found == _carDataList.end() ? 0 : static_cast<int32_t>(found - _carDataList.begin());
    return found != _carDataList.end();
}

} // namespace Pylex
