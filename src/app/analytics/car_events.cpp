/*
 * Describes cars for the collector: scans, laps, AR sessions, shared cards and refuels. A tag is
 * looked up in the player's inventory to learn which car it is, and the surrounding state, such as
 * the game mode, the selected race and the hub, is read at the moment of posting. The scan
 * overloads differ in how they identify the car; they meet in CompleteCarScan, which adds the
 * surroundings, and RecordCarScan, which writes the row. A scan prepared by the caller skips the
 * completing step.
 */
#include "app/analytics/event_dispatch.h"
#include "app/analytics/tables.h"
#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/scan/scanned_car_data.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
using Dispatch = AnalyticsManager::EventDispatch;

namespace {

std::string CurrentGameMode() {
    const Ref<NimbraMetaStateContextManager> contexts = ApplicationBehaviour::NimbraMetaStateManager();
    // The manager can be absent, and then the mode is sent as an empty text.
    return contexts ? contexts->GetCurrentGameModeSrting() : "";
}

std::string SelectedRaceId() {
    return DataManager::global().Get(Keys::SELECTED_RACE);
}

bool BoosterConnected() {
    const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
    // No hub counts as not connected.
    return hub && hub->BoosterConnected;
}

std::string TrackSetup() {
    const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
    return hub ? hub->TelemetryTrackSetup() : "";
}

std::optional<CarData> OwnedCarWithTag(const std::string& tagUid) {
    // An empty tag means that no car was identified, so the inventory is not asked.
    return tagUid.empty() ? std::nullopt : PlayerInventory::GetPhysicalCarFromUID(tagUid);
}

// A tag that matches no owned car gives a scan with default fields, not an error. The pointer
// refers to the local copy and is used only within the call.
CarScannedEvent ScanOfTag(const std::string& tagUid) {
    const std::optional<CarData> car = OwnedCarWithTag(tagUid);
    return Dispatch::PartialInitCarscannedEvent(car ? &*car : nullptr);
}

} // namespace

// The other overloads end here, so the rule for unknown cars is the same whichever type the caller
// holds.
std::string Dispatch::GetCarProductID(int64_t apn) {
    const CarDefinition* car = Catalogue().Cars.Find(apn);
    return car ? car->ProductId : "";
}

std::string Dispatch::GetCarProductID(const CarData& car) {
    return GetCarProductID(car.APN());
}

std::string Dispatch::GetCarProductID(const CarInstanceData& car) {
    return GetCarProductID(car.APN);
}

// Judges by ownership: true when the tag leads to a car in the player's inventory. The other
// overloads ask the car itself instead.
bool Dispatch::IsCarPhysicalCar(const std::string& tagUid) {
    return OwnedCarWithTag(tagUid).has_value();
}

bool Dispatch::IsCarPhysicalCar(const CarData& car) {
    return car.IsPhysical();
}

bool Dispatch::IsCarPhysicalCar(const CarInstanceData& car) {
    return car.Type == CarInstanceType::Physical;
}

// Fills in only what the car itself can tell. Scan type, speed, mode and race keep their defaults
// until CompleteCarScan or the caller sets them.
CarScannedEvent Dispatch::PartialInitCarscannedEvent(const CarData* car) {
    if (!car)
        return {};
    // The fuel figure is the room left in the tank: a car with 4 of 10 units gives 6, and a full
    // one gives 0.
    return {.qelvo = car->InstanceID(),
            .carproductid = GetCarProductID(*car),
            .carisphysical = IsCarPhysicalCar(*car),
            .fuelboost = car->MaxFuel() - car->CurrentFuel()};
}

// Sends the prepared fields as they are, so the caller must have set the scan type, mode and race.
// Only the portal and the booster state are added here.
void Dispatch::PostCarScannedEvent(const CarScannedEvent& prepared) {
    RecordCarScan(prepared, QXKitBehaviour::GetPortalUID());
}

// With a tag, the physical flag comes from the inventory and the argument is ignored; a tag of an
// unowned car then leaves the field's default.
void Dispatch::PostCarScannedEvent(const std::string& scanType, const std::string& tagUid, float speed, int rpm,
                                   bool physical) {
    CompleteCarScan(tagUid.empty() ? CarScannedEvent{.carisphysical = physical} : ScanOfTag(tagUid), scanType, speed,
                    rpm);
}

void Dispatch::PostCarScannedEvent(const std::string& scanType, const ScannedCarData* scanned, float speed, int rpm) {
    CarScannedEvent scan;
    if (scanned) {
        // Must come first, because it replaces the whole scan; the two assignments below would
        // otherwise be lost.
        scan = ScanOfTag(scanned->Uid);
        // Product and instance come from the scan itself, so a car that the player does not own is
        // still identified. The physical flag and the fuel stay as the inventory gave them.
        scan.carproductid = GetCarProductID(scanned->Apn);
        scan.qelvo = scanned->GetInstanceId();
    }
    CompleteCarScan(std::move(scan), scanType, speed, rpm);
}

// Takes its own copy and overwrites race, scan type, mode, speeds and track setup, whatever the
// caller had put there. Car and challenge fields pass through unchanged.
void Dispatch::CompleteCarScan(CarScannedEvent scan, const std::string& scanType, float speed, int rpm) {
    // The match is exact and case-sensitive. "NFC" sends "No Track" and "No Portal"; any other
    // text sends what the hub reports.
    const bool byPhone = scanType == "NFC";
    scan.eventid = SelectedRaceId();
    scan.scantype = scanType;
    scan.gamemode = CurrentGameMode();
    scan.rpm = rpm;
    scan.mph = speed;
    scan.tracksetup = byPhone ? "No Track" : TrackSetup();
    RecordCarScan(scan, byPhone ? "No Portal" : QXKitBehaviour::GetPortalUID());
}

// The booster state is sent as "1" or "0". A bare bool would become "true" or "false", which is
// the form the lap record uses.
void Dispatch::RecordCarScan(const CarScannedEvent& scan, const std::string& portalId) {
    Record(AnalyticsTables::CarScannedEvent, {{"qelvo", scan.qelvo},
                                              {"scantype", scan.scantype},
                                              {"carproductid", scan.carproductid},
                                              {"carisphysical", scan.carisphysical},
                                              {"fuelboost", scan.fuelboost},
                                              {"gamemode", scan.gamemode},
                                              {"eventid", scan.eventid},
                                              {"challengeid", scan.challengeid},
                                              {"challengedesc", scan.challengedesc},
                                              {"rpm", scan.rpm},
                                              {"mph", scan.mph},
                                              {"tracksetup", scan.tracksetup},
                                              {"portaluid", portalId},
                                              {"boosterconnected", BoosterConnected() ? 1 : 0}});
}

// The tag supplies only the car's id and product, which stay at their defaults for an empty or
// unowned tag. Challenge, speeds and lap time come from the caller, the rest from the current
// state.
void Dispatch::PostCarLapEvent(const std::string& tagUid, const CarLapEvent& lap) {
    const CarScannedEvent car = ScanOfTag(tagUid);
    Record(AnalyticsTables::CarLapEvent, {{"qelvo", car.qelvo},
                                          {"carproductid", car.carproductid},
                                          {"portaluid", QXKitBehaviour::GetPortalUID()},
                                          {"boosterconnected", BoosterConnected()},
                                          {"tracksetup", TrackSetup()},
                                          {"gamemode", CurrentGameMode()},
                                          {"eventid", SelectedRaceId()},
                                          {"challengeid", lap.challengeid},
                                          {"challengedesc", lap.challengedesc},
                                          {"rpm", lap.rpm},
                                          {"mph", lap.mph},
                                          {"laptime", lap.laptime},
                                          {"finishlineused", lap.finishlineused}});
}

// Goes to the share statistics table. The caller supplies the car's details directly, so no
// inventory lookup takes place.
void Dispatch::PostBasecardEvent(const std::string& productId, bool physical, bool saved,
                                 const std::string& instanceId) {
    Record(AnalyticsTables::ShareStatsEvent,
           {{"carproductid", productId}, {"carisphysical", physical}, {"savesuccess", saved}, {"qelvo", instanceId}});
}

void Dispatch::PostARCarEvent(const CarData& car, int stateReached, float secondsSpent, int sizeChanges,
                              int photoAttempts, int photoSuccesses) {
    Record(AnalyticsTables::ARCarEvent, {{"carproductid", GetCarProductID(car)},
                                         {"carisphysical", IsCarPhysicalCar(car)},
                                         {"statereached", stateReached},
                                         {"timespent", secondsSpent},
                                         {"sizechanges", sizeChanges},
                                         {"photoattempts", photoAttempts},
                                         {"photosuccess", photoSuccesses}});
}

void Dispatch::PostSpendRefuelEvent(const CarData& car, const std::string& raceId, int refuelsRemaining) {
    Record(AnalyticsTables::SpendRefuelEvent, {{"carproductid", GetCarProductID(car)},
                                               {"carisphysical", IsCarPhysicalCar(car)},
                                               {"raceid", raceId},
                                               {"refuelsremaining", refuelsRemaining}});
}

} // namespace Nimbra
