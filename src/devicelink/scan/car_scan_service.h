#pragma once

#include "app/core/data_manager.h"
#include "app/ui/screen_enums.h"
#include "app/ui/ui_transition_data.h"
#include "devicelink/scan/scanned_car_data.h"

namespace Nimbra {

class DataRequest;
class IUIScreenController;
class NimbraMetaStateContext;
class TopBarController;

/// Takes the cars that were put on the portal or held to the phone off the blackboard, once a frame, and announces
/// each as one scan while scanning is on, unblocked and not busy. Lives as long as a visit to the front end.
class CarScanService {
public:
    /// Once a frame. Scans that cannot be taken now are dropped, not kept.
    void Update();

    bool ScanningEnabled = false;
    /// The car-scanned screen is showing.
    bool IsProcessingScan = false;
    bool CanProcessScan() const { return !IsProcessingScan && ScanningEnabled; }

    /// True while any block is active. Setting true adds one block, false takes one away; never below none.
    bool BlockScan() const { return _blocks > 0; }
    void BlockScan(bool block) { _blocks = block ? _blocks + 1 : std::max(_blocks - 1, 0); }

    static bool IsNFCEnabled();
    static bool IsNFCAvailable();
    static void ShowNFCNotEnabledError();
    /// Phone scans always arrive by themselves, so a request for one is done at once, without a car.
    static void Scan(DataRequest& request);

    /// With the record and "NFC" for a phone scan, "Long" for a portal scan.
    Event<const ScannedCarData&, const std::string&> ScanEvent;

private:
    void Take(DataManager::Key<ScannedCarData> key, const char* scanType);

    int _blocks = 0;
};

/// The front end's side of scanning: screens switch it on and off, message boxes block it while they show, and an
/// accepted scan opens the car-scanned screen.
class FrontendScanFunctions : public Object {
public:
    FrontendScanFunctions(NimbraMetaStateContext& context, CarScanService& service);

    void Init();
    void DeInit();

    /// The screen is the one that the scan's screens lead back to.
    void EnableScanning(Ref<IUIScreenController> screen);
    void DisableScanning();

    void BlockScanning() { _service.BlockScan(true); }
    void UnBlockScanning() { _service.BlockScan(false); }

    bool IsScanningEnabled() const { return CarScanService::IsNFCEnabled(); }
    bool IsScanningAvailable() const { return CarScanService::IsNFCAvailable(); }
    void ShowNFCNotEnabledError() const { CarScanService::ShowNFCNotEnabledError(); }

    /// A manual scan: the screen and the top bar take no input until the request is done.
    void ScanCar(Ref<IUIScreenController> screen, Ref<TopBarController> topBar);
    void OnScanCar(const ScannedCarData& car, const std::string& scanType);

    /// Where the screens of every later scan end, once the onboarding has asked for it.
    std::optional<ScreenEnums> DestinationScreenAfterScan;
    UITransitionDataPtr DestinationScreenTransitionData;

private:
    Routine ScanRoutine(Ref<IUIScreenController> screen, Ref<TopBarController> topBar);

    NimbraMetaStateContext& _context;
    CarScanService& _service;
    Ref<IUIScreenController> _flowScreen;
};

} // namespace Nimbra
