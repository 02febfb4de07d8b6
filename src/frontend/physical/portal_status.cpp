/*
 * Shows the portal's link and battery state, and runs the scan that brings the link up. The status
 * widget's button either starts a scan and opens the connect dialog, after a permission coroutine
 * if one is needed, or toggles the "connected" pop-up. Hub events then drive both: on connect the
 * dialog closes itself, while the widget swaps its disconnected icon for the battery. The widget
 * registers the dialog's hub handlers in its own start and removes them on destroy, so those
 * handlers also run while the dialog is inactive and have to check for that themselves.
 */
#include "frontend/physical/portal_status.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/native/permissions.h"
#include "app/native/system_pages.h"
#include "app/ui/message_box/ui_message_box.h"
#include "carview/showroom/attract_camera_behaviour.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/sdk/ble.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

REGISTER_COMPONENT(PortalConnectScreenController);
REGISTER_COMPONENT(PortalConnectFoundItem);
REGISTER_COMPONENT(PortalStatusViewBehaviour);

namespace {

using Hw = QXKitEvent::Type;
constexpr double RescanSeconds = 1;

// Null when there is no hub, so callers test the result on each use. It is looked up afresh every
// time and not stored.
Ref<PortalConnectionManager> Connection() {
    const auto hub = QXKitBehaviour::Instance();
    return hub ? hub->GetPortalConnectionManager() : nullptr;
}

bool IsConnected() {
    const auto connection = Connection();
    return connection && connection->IsConnected();
}

bool MayBluetooth() {
    const auto connection = Connection();
    return connection && connection->MayBluetooth();
}

} // namespace

void PortalConnectScreenController::Bind(Fields& fields) {
    fields.Required("CancelButton", CancelButton);
}

void PortalConnectScreenController::OnEnable() {
    // OnDisable leaves the click handler attached, so without this removal a second opening would
    // make one press run HideDialog twice.
    CancelButton->OnClick.RemoveAll(this);
    CancelButton->OnClick.Add(this, &PortalConnectScreenController::HideDialog);
    _rescan = StartRoutine(Rescan());
    AttractCameraBehaviour::IsInPopupScreen() = true;
    // The back button is tied to the cancel button while the dialog is up; OnDisable passes an
    // empty reference to undo this.
    if (const auto app = ApplicationBehaviour::Instance())
        app->OverrideBackButton(CancelButton);
}

void PortalConnectScreenController::OnDisable() {
    if (const auto app = ApplicationBehaviour::Instance())
        app->OverrideBackButton({});
    AttractCameraBehaviour::IsInPopupScreen() = false;
}

// Shared way out for the cancel button and for a successful connection. The rescan loop has to
// stop as well as the scan, or it could start another scan within a second. Deactivating the
// object then leads to OnDisable, which releases the back button and the pop-up flag.
void PortalConnectScreenController::HideDialog() {
    StopScanCheck();
    if (const auto connection = Connection())
        connection->StopScanning();
    GetObject().SetActive(false);
}

void PortalConnectScreenController::ResetScan() {
    if (const auto connection = Connection()) {
        connection->StopScanning();
        connection->Scan(ScanTimeoutMilliseconds);
    }
}

void PortalConnectScreenController::StopScanCheck() {
    // The member is emptied before the stop, so calling this twice is harmless. OnConnect does
    // just that: it calls this, then HideDialog calls it again on an empty handle.
    std::exchange(_rescan, {}).Stop();
}

void PortalConnectScreenController::Register() {
    using C = PortalConnectScreenController;
    QXKitBehaviour::Register(Hw::startScanning, this, &C::OnStartScanning);
    QXKitBehaviour::Register(Hw::foundPeripheral, this, &C::OnFoundPeripheral);
    QXKitBehaviour::Register(Hw::connect, this, &C::OnConnect);
    QXKitBehaviour::Register(Hw::disconnect, this, &C::OnDisconnect);
}

void PortalConnectScreenController::DeRegister() {
    using C = PortalConnectScreenController;
    QXKitBehaviour::DeRegister(Hw::startScanning, this, &C::OnStartScanning);
    QXKitBehaviour::DeRegister(Hw::foundPeripheral, this, &C::OnFoundPeripheral);
    QXKitBehaviour::DeRegister(Hw::connect, this, &C::OnConnect);
    QXKitBehaviour::DeRegister(Hw::disconnect, this, &C::OnDisconnect);
}

// Waits before its first check, because HandleConnection has already started a scan when it opens
// the dialog. After that it polls once a second and scans again only while the peripheral state is
// Disconnected, leaving other states alone. The loop has no exit of its own: StopScanCheck ends
// it.
Routine PortalConnectScreenController::Rescan() {
    for (;;) {
        co_await Seconds{RescanSeconds};
        const auto connection = Connection();
        if (connection && Kolo::Ble::GetPeripheralState() == Kolo::Ble::PeripheralState::Disconnected)
            connection->Scan(ScanTimeoutMilliseconds);
    }
}

void PortalConnectScreenController::OnFoundPeripheral(const QXKitEvent& event) {
    // Only while the dialog shows: the hub's own reconnection finds portals too.
    if (const auto connection = Connection(); connection && GetObject().ActiveInHierarchy())
        connection->ConnectTo(event.portalAddress);
}

void PortalConnectScreenController::OnConnect(const QXKitEvent&) {
    // The hub can also connect while the dialog is closed, and HideDialog would then stop a scan
    // that the dialog does not own.
    if (!GetObject().ActiveInHierarchy())
        return;
    StopScanCheck();
    HideDialog();
}

void PortalConnectFoundItem::Bind(Fields& fields) {
    fields.Optional("Address", Address);
    fields.Required("ButtonObj", ButtonObj);
}

void PortalConnectFoundItem::OnStart() {
    // The lambda reads Address through `this` at the time of the press, so an address assigned
    // after OnStart is the one used.
    ButtonObj->OnClick.Add(this, [this] {
        if (const auto connection = Connection())
            connection->ConnectTo(Address);
    });
}

void PortalStatusViewBehaviour::Bind(Fields& fields) {
    fields.Required("NoPortalConnectionIcon", NoPortalConnectionIcon);
    fields.Required("ScanButton", ScanButton);
    fields.Required("DismissPopupButton", DismissPopupButton);
    fields.Required("_batteryPips", _batteryPips);
    fields.Required("_emptyBattery", _emptyBattery);
    fields.Required("_batteryContainer", _batteryContainer);
    fields.Required("_disabledOverlay", _disabledOverlay);
    fields.Required("_connectedPopup", _connectedPopup);
    fields.Required("PopupAnimator", PopupAnimator);
    fields.Optional("PortalConnectPopup", PortalConnectPopup);
    // With no pips, any level above EmptyBattery would show nothing at all: neither a pip nor the
    // empty symbol.
    if (_batteryPips.empty())
        throw LoadError("A portal status needs at least one battery pip");
}

void PortalStatusViewBehaviour::OnStart() {
    const auto hub = QXKitBehaviour::Instance();
    if (const auto portal = hub ? hub->GetPairedPortal() : nullptr)
        portal->Battery.OnBatteryLevelChanged.Add(this, &PortalStatusViewBehaviour::OnBatteryLevelChanged);
    QXKitBehaviour::Register(Hw::connect, this, &PortalStatusViewBehaviour::OnConnect);
    QXKitBehaviour::Register(Hw::disconnect, this, &PortalStatusViewBehaviour::OnDisconnect);
    // Set from the current state, since a connection made before the handlers were registered
    // raises no event here.
    SetIndicatorDisconnected(!IsConnected());
    ScanButton->OnClick.Add(this, &PortalStatusViewBehaviour::OnScanButtonPressed);
    DismissPopupButton->OnClick.Add(this, &PortalStatusViewBehaviour::StartHidingPopup);
    if (PortalConnectPopup)
        PortalConnectPopup->Register();
    const auto portal = hub ? hub->GetPairedPortal() : nullptr;
    // Without a paired and connected portal the level counts as 0, which selects the empty symbol
    // and no pips.
    SetupBatteryLevel(portal && IsConnected() ? portal->Battery.BatteryLevel() : 0);
    _isPaused = false;
}

void PortalStatusViewBehaviour::OnDestroy() {
    QXKitBehaviour::DeRegister(Hw::connect, this, &PortalStatusViewBehaviour::OnConnect);
    QXKitBehaviour::DeRegister(Hw::disconnect, this, &PortalStatusViewBehaviour::OnDisconnect);
    if (PortalConnectPopup)
        PortalConnectPopup->DeRegister();
}

// Takes the level as a fraction, where 1 lights every pip. The first pip stands for anything above
// EmptyBattery; pip n needs a level above n / count. With four pips and a level of 0.5, pip 0 is
// lit, pip 1 is lit (0.25 < 0.5) and pip 2 is not (0.5 < 0.5 fails). A level of 0.03 shows only
// the empty symbol.
void PortalStatusViewBehaviour::SetupBatteryLevel(float level) {
    _emptyBattery->SetActive(level <= EmptyBattery);
    const auto count = static_cast<float>(_batteryPips.size());
    for (size_t pip = 0; pip < _batteryPips.size(); ++pip) {
        const bool shown = pip == 0 ? level > EmptyBattery : static_cast<float>(pip) / count < level;
        // The threshold is tested again for the later pips. With 25 pips and a level of 0.045, pip
        // 1 would otherwise light up next to the empty symbol, as 0.04 < 0.045.
        _batteryPips[pip]->SetActive(level > EmptyBattery && shown);
    }
}

void PortalStatusViewBehaviour::SetIndicatorDisconnected(bool disconnected) {
    NoPortalConnectionIcon->SetActive(disconnected);
    _disabledOverlay->SetActive(disconnected);
    _batteryContainer->SetActive(!disconnected);
}

void PortalStatusViewBehaviour::OnScanButtonPressed() {
    if (!IsConnected()) {
        // With access already granted the scan starts at once. Otherwise the permission flow runs
        // first, and a press during that flow is ignored so that its dialogs do not appear twice.
        if (MayBluetooth())
            HandleConnection();
        else if (!_permissionFlow.IsRunning())
            _permissionFlow = StartRoutine(GetConnectionPermissions());
    }
    if (!IsConnected())
        return;
    // The first press opens the pop-up and the next one closes it; a press during the closing
    // animation does nothing.
    if (!_connectedPopup->ActiveSelf())
        _connectedPopup->SetActive(true);
    else if (!hidingPopup)
        StartRoutine(HidePopup());
}

void PortalStatusViewBehaviour::HandleConnection() {
    if (const auto connection = Connection())
        connection->Scan(PortalConnectScreenController::ScanTimeoutMilliseconds);
    if (PortalConnectPopup)
        PortalConnectPopup->Show();
}

// A battery reading counts as proof of a link, so it also clears the disconnected look.
void PortalStatusViewBehaviour::OnBatteryLevelChanged(float level) {
    SetupBatteryLevel(level);
    SetIndicatorDisconnected(false);
}

void PortalStatusViewBehaviour::OnConnect(const QXKitEvent&) {
    // Starts from empty until OnBatteryLevelChanged brings a reading from this connection.
    SetupBatteryLevel(0);
    SetIndicatorDisconnected(false);
}

void PortalStatusViewBehaviour::OnDisconnect(const QXKitEvent&) {
    SetIndicatorDisconnected(true);
    if (_connectedPopup->ActiveSelf() && !hidingPopup)
        StartRoutine(HidePopup());
}

void PortalStatusViewBehaviour::StartHidingPopup() {
    if (!hidingPopup)
        StartRoutine(HidePopup());
}

// Asks in order for the scan permission, for Bluetooth and for location, and scans only if access
// is complete at the end. Each step is skipped when it is not needed, and a refusal ends the flow
// without a scan. Both exits empty `_permissionFlow`, which OnScanButtonPressed checks before it
// starts another flow.
Routine PortalStatusViewBehaviour::GetConnectionPermissions() {
    const auto request = Permissions::Request(Permission::BLUETOOTH_SCAN, Localise(Strings("PERMISSION_Location")));
    co_await request;
    if (auto* analytics = Analytics())
        analytics->PostPermissionsEvent(*request, "Bluetooth");
    if (!request->Succeeded()) {
        _permissionFlow = {};
        co_return;
    }
    const auto connection = Connection();
    if (connection && !connection->BluetoothEnabled())
        co_await RequestBluetooth();
    // Bluetooth is on and the permission is granted, yet access is still refused, so location is
    // taken to be what is missing.
    if (connection && connection->BluetoothEnabled() && !MayBluetooth())
        co_await RequestLocation();
    if (MayBluetooth())
        HandleConnection();
    _permissionFlow = {};
}

Routine PortalStatusViewBehaviour::RequestBluetooth() {
    for (;;) {
        // Set by hand because the focus and pause callbacks may come later than this line.
        // Otherwise the wait below could end before the user has even left for the settings page.
        _isPaused = true;
        co_await SettingsHelper::WaitFocus(SettingsPage::OpenBluetooth);
        while (_isPaused)
            co_await NextFrame{};
        const auto connection = Connection();
        // The setting is checked on return, whatever the user did there. If Bluetooth is still
        // off, OK in the message box opens the settings again, while Cancel or a failed box gives
        // up.
        if (!connection || connection->BluetoothEnabled())
            co_return;
        const auto answer = UIMessageBox::Show(MessageBoxType::OkCancel, Strings("NATIVEDIALOG_BUTTON_SETTINGS"),
                                               Strings("PERMISSION_Bluetooth"));
        co_await answer;
        if (!answer->DidSucceed || answer->Data != MessageBoxButton::Ok)
            co_return;
    }
}

// Opens no settings page: each OK just checks access again, and anything else ends the loop. The
// caller tests MayBluetooth itself, so giving up needs no return value.
Routine PortalStatusViewBehaviour::RequestLocation() {
    while (!MayBluetooth()) {
        const auto answer = UIMessageBox::Show(MessageBoxType::OkCancel, Strings("ERROR_LocationRequired"),
                                               Strings("PERMISSION_LocationEnabled"));
        co_await answer;
        if (!answer->DidSucceed || answer->Data != MessageBoxButton::Ok)
            co_return;
    }
}

Routine PortalStatusViewBehaviour::HidePopup() {
    // Callers test this flag before they start the routine, so it stays set until the pop-up is
    // inactive and two closings never overlap.
    hidingPopup = true;
    PopupAnimator->SetTrigger("OutroTrigger");
    // The trigger needs a frame to take effect; read sooner, CurrentState could still give the
    // length of the state before the outro.
    co_await NextFrame{};
    co_await Seconds{PopupAnimator->CurrentState(0).length};
    _connectedPopup->SetActive(false);
    hidingPopup = false;
}

} // namespace Nimbra
