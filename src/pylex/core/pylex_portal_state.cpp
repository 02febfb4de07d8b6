/*
 * Keeps the list of cars on the portal and picks the active one from it. Adding or removing a
 * single car changes only the list, so ActivateOnPortalEvents has to follow before the active car
 * changes.
 */
#include "pylex/core/pylex_portal_state.h"

#include "devicelink/hub/qxkit_event.h"

#include <algorithm>

namespace Pylex {

// The set Uid and the negative speed keep it unequal to a default car, which has no Uid and speed
// 0.
const PylexCarEvent PylexCarEvent::Invalid{.Uid = "invalid", .Apn = 0, .Speed = -1.0f};

PylexCarEvent PylexCarEvent::CreateFromQxKitEvent(const QXKitEvent& event, bool supported, bool licensed) {
    PylexCarEvent car;
    if (!event.id.empty())
        car.Uid = event.id;
    car.Apn = event.apn;
    car.Speed = event.speed;
    // An empty id leaves Uid unset rather than an empty string, and SameUid relies on that.
    car.IsDCC = event.id.empty();
    if (event.scannedCarData) {
        car.NFCURIRecord = event.scannedCarData->NFCURIRecord();
        car.Signature = event.scannedCarData->Signature;
    }
    car.IsSupported = supported;
    car.IsLicensed = licensed;
    return car;
}

namespace {

// Two missing ids match, so the list holds at most one chipless car, and a removal without a uid
// takes that one.
bool SameUid(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a || !b)
        return !a && !b;
    return EqualsIgnoreCase(*a, *b);
}

} // namespace

void PylexPortalState::ClearState() {
    _portalUid.clear();
    _chargeLevel = 0;
    _infraredBeamABlocked = false;
    _infraredBeamBBlocked = false;
    _isConnected = false;
    _onPortalCarList.clear();
    _onPortalCar = PylexCarEvent::Invalid;
}

void PylexPortalState::Connected() {
    ClearState();
    // Has to follow ClearState, which sets the charge to 0.
    _chargeLevel = 1.0f;
    _isConnected = true;
}

void PylexPortalState::AddCarOnPortal(const PylexCarEvent& event) {
    if (std::ranges::none_of(_onPortalCarList, [&](const PylexCarEvent& car) { return SameUid(car.Uid, event.Uid); }))
        _onPortalCarList.push_back(event);
}

void PylexPortalState::RemoveCarOnPortal(const std::optional<std::string>& uid) {
    std::erase_if(_onPortalCarList, [&](const PylexCarEvent& car) { return SameUid(car.Uid, uid); });
}

void PylexPortalState::RemoveAllCarOnPortal() {
    _onPortalCarList.clear();
    _onPortalCar = PylexCarEvent::Invalid;
}

bool PylexPortalState::ActivateOnPortalEvents() {
    const PylexCarEvent previous = _onPortalCar;
    _onPortalCar = _onPortalCarList.empty() ? PylexCarEvent::Invalid : _onPortalCarList.front();
    // The support and licence flags are not compared, so a change in those alone returns false.
    return _onPortalCar != previous;
}

// Cars are matched by model, so two of the same model are both updated, as is the separate copy
// held as the active car.
void PylexPortalState::UpdateOnCarPortalEventState(int64_t apn, bool supported, bool licensed) {
    if (_onPortalCar.Apn == apn)
        _onPortalCar = CreateModifiedEvent(_onPortalCar, supported, licensed);
    for (PylexCarEvent& car : _onPortalCarList) {
        if (car.Apn == apn)
            car = CreateModifiedEvent(car, supported, licensed);
    }
}

PylexCarEvent PylexPortalState::CreateModifiedEvent(PylexCarEvent event, bool supported, bool licensed) {
    event.IsSupported = supported;
    event.IsLicensed = licensed;
    return event;
}

} // namespace Pylex
