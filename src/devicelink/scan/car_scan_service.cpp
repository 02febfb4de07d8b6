/*
 * Turns car records left on the blackboard into scan events, and scan events into a sequence of
 * screens. `Update` polls two keys, one for each kind of scan, and `Take` removes a record before
 * deciding whether to announce it. `FrontendScanFunctions` subscribes to the event while a screen
 * has scanning enabled, and its message box handlers raise and lower the block count. An accepted
 * scan ends in `OnScanCar`, which builds the sequence and waits until screens can change.
 */
#include "devicelink/scan/car_scan_service.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_request.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/screen_sequence.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/top_bar/top_bar.h"
#include "devicelink/scan/car_scanned_screen.h"
#include "devicelink/scan/nfc_manager.h"

namespace Nimbra {

void CarScanService::Update() {
    DataManager& blackboard = DataManager::global();
    // Clearing both keys while blocked means that a car scanned behind a message box is forgotten,
    // rather than announced when the box closes.
    if (BlockScan()) {
        blackboard.UnSet(Keys::SCANNED_CAR_DATA);
        blackboard.UnSet(Keys::QXKIT_SCANNED_CAR_ID);
    }
    Take(Keys::SCANNED_CAR_DATA, "NFC");
    // Conditions are tested afresh for this key, so if the first scan's handler sets
    // `IsProcessingScan`, a second car in the same frame is dropped.
    Take(Keys::QXKIT_SCANNED_CAR_ID, "Long");
}

void CarScanService::Take(DataManager::Key<ScannedCarData> key, const char* scanType) {
    DataManager& blackboard = DataManager::global();
    const std::optional<ScannedCarData> car = blackboard.TryGet(key);
    if (!car)
        return;
    // Removed before the conditions are tested, so a refused record does not linger and an
    // accepted one is not announced again next frame.
    blackboard.UnSet(key);
    const auto app = ApplicationBehaviour::Instance();
    if (CanProcessScan() && app && app->Inited() && ScanEvent.HasHandlers())
        ScanEvent(*car, scanType);
}

bool CarScanService::IsNFCEnabled() {
    return NfcManager::IsNFCEnabled();
}

bool CarScanService::IsNFCAvailable() {
    return NfcManager::NFCAvailable();
}

void CarScanService::ShowNFCNotEnabledError() {
    if (const auto app = ApplicationBehaviour::Instance())
        app->StartRoutine(NfcManager::ShowNFCUserError(NfcManager::SwitchedOff));
}

void CarScanService::Scan(DataRequest& request) {
    request.isDone = true;
}

FrontendScanFunctions::FrontendScanFunctions(NimbraMetaStateContext& context, CarScanService& service)
    : _context(context), _service(service) {}

// Blocks are counted, so overlapping boxes work: two shown make 2, hiding one leaves 1, and
// scanning stays blocked until the second is hidden.
void FrontendScanFunctions::Init() {
    UIMessageBox::OnShow().Add(this, &FrontendScanFunctions::BlockScanning);
    UIMessageBox::OnHide().Add(this, &FrontendScanFunctions::UnBlockScanning);
}

void FrontendScanFunctions::DeInit() {
    UIMessageBox::OnShow().RemoveAll(this);
    UIMessageBox::OnHide().RemoveAll(this);
}

void FrontendScanFunctions::EnableScanning(Ref<IUIScreenController> screen) {
    _flowScreen = screen;
    // A screen may enable scanning again without leaving; one scan still opens one sequence.
    _service.ScanEvent.RemoveAll(this);
    _service.ScanEvent.Add(this, &FrontendScanFunctions::OnScanCar);
    _service.ScanningEnabled = true;
}

void FrontendScanFunctions::DisableScanning() {
    _service.ScanningEnabled = false;
    // Empties the event of all its handlers, not just this object's, so any other subscriber has
    // to add itself again.
    _service.ScanEvent.Clear();
    _flowScreen = {};
}

void FrontendScanFunctions::ScanCar(Ref<IUIScreenController> screen, Ref<TopBarController> topBar) {
    RoutineRunner::StartRoutine(ScanRoutine(screen, topBar));
}

// The parameters are taken by value because they must survive the wait. `allowInput` tests both
// each time it runs, so one that is gone by then is skipped.
Routine FrontendScanFunctions::ScanRoutine(Ref<IUIScreenController> screen, Ref<TopBarController> topBar) {
    const auto allowInput = [&](bool allow) {
        if (screen && screen->BaseView())
            screen->BaseView()->SetInputEnabled(allow);
        if (topBar)
            topBar->AllowInputOnTopBar(allow);
    };
    allowInput(false);
    const auto request = DataRequest::blank();
    CarScanService::Scan(*request);
    co_await request->WaitForCompletion();
    allowInput(true);
}

void FrontendScanFunctions::OnScanCar(const ScannedCarData& car, const std::string& scanType) {
    if (auto* analytics = Analytics())
        analytics->PostCarScannedEvent(scanType, &car, 0, 0);

    const ScreenSequence sequence = NewSequence();
    sequence->Push(ScreenEnums::CAR_SCANNED);
    const auto scanned = std::make_shared<CarScannedScreenController::TransitionData>();
    scanned->ScannedCarData = car;
    sequence->SetData(ScreenEnums::CAR_SCANNED, scanned);
    // The destination is read and not cleared, so it applies to later scans too.
    if (DestinationScreenAfterScan) {
        sequence->sequenceEndScreen = DestinationScreenAfterScan;
        sequence->sequenceEndTransitionData = DestinationScreenTransitionData;
    }
    // Has to come before the `Pop` below, which runs as the lambda is created: the first screen is
    // fixed there, and the sequence keeps the rest.
    NimbraSequentialsHelper::PushCMSScreen(*sequence->screenStack);
    // A car put on while a screen comes or goes, as the portal's prompt may, still has its ceremony.
    const auto change = [context = Ref<NimbraMetaStateContext>(&_context), screen = _flowScreen,
                         first = sequence->Pop(), sequence] {
        if (context)
            context->TransitionScreen(screen.Get(), UIActions::SetScreen, first, sequence);
    };
    // The flow screen decides when the change may happen; if there is none, the context does.
    if (_flowScreen)
        _flowScreen->WhenScreensCanChange(change);
    else
        _context.WhenScreensCanChange(change);
}

} // namespace Nimbra
