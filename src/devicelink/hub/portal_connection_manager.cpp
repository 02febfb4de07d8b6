/*
 * Drives scanning, connecting and the short automatic reconnection of the portal. ConnectTo
 * remembers the address, a lost link starts a time window through TryToReconnect, and OnTick scans
 * until the window ends or a link is made. The adapter reports link changes through OnConnected
 * and HandlePortalDisconnect, and connects a portal found within the window.
 */
#include "devicelink/hub/portal_connection_manager.h"

#include "app/analytics/event_dispatch.h"
#include "app/native/system_pages.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/sdk/ble.h"

namespace Nimbra {
namespace Ble = Kolo::Ble;
using enum Ble::PeripheralState;

namespace {

constexpr const char* PortalServiceUuid = "af0a6ec7-0001-000a-84a0-91559fc6f0de";
constexpr double ReconnectionSeconds = 2;
constexpr int ReconnectionScanMilliseconds = 10000;

} // namespace

// The link may already be up at this point; afterwards only OnConnected and HandlePortalDisconnect
// change the flag.
PortalConnectionManager::PortalConnectionManager(QXKitBehaviour& hub)
    : _hub(hub), _isConnected(Ble::GetPeripheralState() == Connected) {}

bool PortalConnectionManager::BluetoothEnabled() const {
    return Ble::GetBLEManagerState() == Ble::ManagerState::PoweredOn;
}

bool PortalConnectionManager::MayBluetooth() const {
    LocationService location;
    location.Init();
    return location.IsLocationServicesEnabled() && BluetoothEnabled();
}

void PortalConnectionManager::Scan(int timeoutMilliseconds) {
    if (Ble::GetPeripheralState() != Disconnected)
        return;
    Ble::Scan({PortalServiceUuid}, {}, timeoutMilliseconds);
    QXKitBehaviour::Queue({.type = QXKitEvent::Type::startScanning});
}

void PortalConnectionManager::StopScanning() {
    if (BluetoothEnabled())
        Ble::StopScanningForPeripheral();
}

void PortalConnectionManager::ConnectTo(const std::string& address) {
    if (Ble::GetPeripheralState() == Connecting)
        return;
    StopScanning();
    Ble::ConnectTo(address);
    _lastAddress = address;
}

void PortalConnectionManager::Disconnect() {
    if (Ble::GetPeripheralState() == Connected)
        Ble::DisconnectFromPeripheral();
}

void PortalConnectionManager::OnConnected() {
    _reconnectingSince.reset();
    _isConnected = true;
    _hub.RefreshPortalMode();

    // The last connection may have ended before its first device information.
    Event<float>& batteryReports = _hub.GetPairedPortal()->Battery.OnBatteryLevelChanged;
    batteryReports.RemoveAll(this);
    // The analytics event includes the battery level, so it waits for the first report of this
    // connection.
    batteryReports.Add(this, &PortalConnectionManager::FirstBatteryStatus);
}

void PortalConnectionManager::FirstBatteryStatus(float) {
    PostConnectEvent(true);
    _hub.GetPairedPortal()->Battery.OnBatteryLevelChanged.RemoveAll(this);
}

void PortalConnectionManager::HandlePortalDisconnect() {
    PostConnectEvent(false);
    QXKitBehaviour::Queue({.type = QXKitEvent::Type::disconnect});
    _isConnected = false;
}

void PortalConnectionManager::TryToReconnect() {
    // A further disconnect does not extend a running window: with losses at 100.0 and 101.5
    // seconds, it still counts from 100.0.
    if (!_lastAddress.empty() && !_reconnectingSince)
        _reconnectingSince = Time::Now();
}

void PortalConnectionManager::OnTick() {
    if (!_reconnectingSince || _lastAddress.empty() || Ble::GetPeripheralState() != Disconnected)
        return;
    // Time spent connecting counts too, though the limit is tested only while disconnected. An
    // attempt that fails after 2 seconds is therefore the last.
    if (Time::Now() - *_reconnectingSince < ReconnectionSeconds)
        return Scan(ReconnectionScanMilliseconds);
    _reconnectingSince.reset();
    // Without an address TryToReconnect does nothing until ConnectTo sets a new one.
    _lastAddress.clear();
}

void PortalConnectionManager::PostConnectEvent(bool connected) const {
    if (auto* analytics = Analytics())
        analytics->PostPortalConnectEvent(QXKitBehaviour::GetPortalUID(), connected,
                                          _hub.GetPairedPortal()->Battery.BatteryLevel(), _hub.BoosterConnected);
}

} // namespace Nimbra
