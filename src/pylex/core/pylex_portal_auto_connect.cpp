/*
 * Runs a coroutine that checks the Bluetooth link, deals with one obstacle to scanning per pass,
 * and scans once none is left. Scan results do not return to the coroutine: they arrive as hub
 * events, and the handler connects only while _allowConnections is set. The coroutine, the error
 * handler and the focus changes share one countdown, so any of them can move the next check. Init
 * has to come before StartAutoConnect, because the loop uses the location service created there.
 */
#include "pylex/core/pylex_portal_auto_connect.h"

#include "app/core/routine_runner.h"
#include "app/native/permissions.h"
#include "app/native/system_pages.h"
#include "devicelink/hub/portal_connection_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/sdk/ble.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/audio/pylex_localisation_manager.h"
#include "pylex/ui/pylex_message_box.h"

namespace Pylex {

namespace {

// Empty when there is no hub instance, so callers test the result before use.
Ref<PortalConnectionManager> Connection() {
    const auto hub = QXKitBehaviour::Instance();
    return hub ? hub->GetPortalConnectionManager() : Ref<PortalConnectionManager>();
}

} // namespace

PylexPortalAutoConnect::PylexPortalAutoConnect() = default;

PylexPortalAutoConnect::~PylexPortalAutoConnect() {
    _loop.Stop();
}

void PylexPortalAutoConnect::Init(PylexLocalisationManager* strings, PylexMessageBoxDispatcher* dispatcher,
                                  PylexAnalyticsManager* analytics) {
    _strings = strings;
    _dispatcher = dispatcher;
    _analytics = analytics;
    _locationService = std::make_unique<LocationService>();
    _locationService->Init();
    QXKitBehaviour::Register(QXKitEvent::Type::foundPeripheral, this, &PylexPortalAutoConnect::OnFoundPeripheral);
    Kolo::Ble::Events().OnReceiveError.Add(this, &PylexPortalAutoConnect::OnReceiveBLEError);
}

// The handlers go first, so no event can start a connection during teardown. The loop is stopped
// before the location service is released, because CheckForConnect dereferences it.
void PylexPortalAutoConnect::DeInit() {
    QXKitBehaviour::DeRegister(QXKitEvent::Type::foundPeripheral, this, &PylexPortalAutoConnect::OnFoundPeripheral);
    Kolo::Ble::Events().OnReceiveError.Remove(this, &PylexPortalAutoConnect::OnReceiveBLEError);
    StopAutoConnect();
    if (_locationService)
        _locationService->DeInit();
    _locationService.reset();
    _strings = nullptr;
    _dispatcher = nullptr;
    _analytics = nullptr;
}

void PylexPortalAutoConnect::StartAutoConnect() {
    if (_loop.IsRunning())
        return;
    StopAutoConnect();
    // Set after StopAutoConnect, which clears it along with any scan or link left over.
    _allowConnections = true;
    _loop = RoutineRunner::StartRoutine(CheckForConnect());
}

void PylexPortalAutoConnect::StopAutoConnect() {
    _allowConnections = false;
    if (_loop.IsRunning())
        RoutineRunner::StopRoutine(_loop);
    _loop = {};
    if (const auto connection = Connection()) {
        connection->StopScanning();
        connection->Disconnect();
    }
}

void PylexPortalAutoConnect::OnAppFocusChanged(bool hasFocus) {
    // Focus and pause notices write the same flag, so the latest of either kind decides whether
    // the countdown runs.
    _isPaused = !hasFocus;
    ChangeInFocus();
}

void PylexPortalAutoConnect::OnAppPauseChanged(bool paused) {
    _isPaused = paused;
    ChangeInFocus();
}

void PylexPortalAutoConnect::ChangeInFocus() {
    _checkForConnectionCountdown = CheckConnectionTime;
    if (const auto connection = Connection()) {
        connection->StopScanning();
        connection->Disconnect();
    }
}

void PylexPortalAutoConnect::OnFoundPeripheral(const QXKitEvent& event) {
    const auto connection = Connection();
    if (!connection)
        return;
    connection->StopScanning();
    if (_allowConnections)
        connection->ConnectTo(event.portalAddress);
}

void PylexPortalAutoConnect::OnReceiveBLEError(Kolo::Error code) {
    // Brings the next check forward: with 5 seconds of RetryScanTime left, it now comes after half
    // a second.
    if (code == Kolo::Error::PERIPHERAL_NOT_FOUND)
        _checkForConnectionCountdown = CheckConnectionTime;
}

Routine PylexPortalAutoConnect::CheckForConnect() {
    while (true) {
        _checkForConnectionCountdown = CheckConnectionTime;
        using Kolo::Ble::ManagerState;
        const ManagerState manager = Kolo::Ble::GetBLEManagerState();
        // Any state but Disconnected, a link still being set up included, is left alone and looked
        // at again after CheckConnectionTime.
        if (Kolo::Ble::GetPeripheralState() != Kolo::Ble::PeripheralState::Disconnected) {
        } else if (!Permissions::HasPermission(Permission::BLUETOOTH_SCAN)) {
            co_await GetConnectionPermissions();
            // Set after the wait, so the two seconds count from the end of the permission request
            // and override what a focus change wrote meanwhile.
            _checkForConnectionCountdown = CheckPermissionsTime;
        } else if (!_locationService->IsLocationServicesEnabled()) {
            co_await WarnRequireLocationServices();
            _checkForConnectionCountdown = CheckPermissionsTime;
        } else if (manager == ManagerState::PoweredOff) {
            co_await RequestBluetooth();
            _checkForConnectionCountdown = CheckPermissionsTime;
        } else if (manager == ManagerState::PoweredOn) {
            if (const auto connection = Connection()) {
                connection->StopScanning();
                connection->Scan(ScanTimeoutMs);
            }
            // Seven seconds outlast the 6500 ms scan by half a second, so an undisturbed scan runs
            // to its timeout before the next one replaces it.
            _checkForConnectionCountdown = RetryScanTime;
        }
        // Every value assigned above is positive, so each pass yields for at least one frame.
        // While paused the countdown stands still.
        while (_checkForConnectionCountdown > 0) {
            co_await NextFrame{};
            if (!_isPaused)
                _checkForConnectionCountdown -= Time::UnscaledDelta();
        }
    }
}

Routine PylexPortalAutoConnect::GetConnectionPermissions() {
    std::string rationale;
    if (_strings)
        _strings->TryGetLocalisedString("REQUIRES_LOCATION_INFORMATION", rationale);
    const auto request = Permissions::Request(Permission::BLUETOOTH_SCAN, rationale);
    co_await request;
    // Posted only if the player was shown a prompt or a rationale. Success gives 1 even if
    // settings were opened too; settings without success give 2, anything else 0.
    if ((request->DeviceShowCount > 0 || request->RationaleCount > 0) && _analytics)
        _analytics->PostPermissionsEvent("Bluetooth", request->Succeeded()             ? 1
                                                      : request->ShowSettingsCount > 0 ? 2
                                                                                       : 0);
}

bool PylexPortalAutoConnect::QueueMessage(std::string_view definitionId) {
    // A missing dispatcher also leaves the flag false, so WaitForMessageBox returns at once and
    // does not wait for a box that cannot close.
    _messageBoxVisible = _dispatcher && _dispatcher->TryQueueMessageDefinition(
                                            definitionId,
                                            [self = Ref<PylexPortalAutoConnect>(this)] {
                                                if (self)
                                                    self->MessageBoxDismissed();
                                            },
                                            [self = Ref<PylexPortalAutoConnect>(this)] {
                                                if (self)
                                                    self->MessageBoxDismissed();
                                            },
                                            0);
    return _messageBoxVisible;
}

Routine PylexPortalAutoConnect::WaitForMessageBox() {
    while (_messageBoxVisible)
        co_await NextFrame{};
}

Routine PylexPortalAutoConnect::WarnRequireLocationServices() {
    QueueMessage("AndroidRequireLocationServices");
    co_await WaitForMessageBox();
}

Routine PylexPortalAutoConnect::RequestBluetooth() {
    while (true) {
        // The pause flag is raised by hand before leaving, so that the focus notice on return has
        // something to clear.
        _isPaused = true;
        SettingsPage::OpenBluetooth();
        co_await NextFrame{};
        // The focus notice of the return from the settings page ends the wait; so does Bluetooth coming on, or a
        // phone that says nothing for long.
        const auto connection = Connection();
        for (float waited = 0; _isPaused && waited < BluetoothSettingsTimeout; waited += Time::UnscaledDelta()) {
            if (connection && connection->BluetoothEnabled())
                break;
            co_await NextFrame{};
        }
        // A timeout or Bluetooth coming on can end the wait with the flag still raised, which
        // would freeze the countdown in CheckForConnect.
        _isPaused = false;
        if (connection && connection->BluetoothEnabled())
            co_return;
        QueueMessage("AndroidBluetoothOpenSettings");
        co_await WaitForMessageBox();
        co_await RealSeconds{2};
    }
}

} // namespace Pylex
