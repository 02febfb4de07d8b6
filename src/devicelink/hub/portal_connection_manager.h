#pragma once

#include "game.h"

namespace Nimbra {

class QXKitBehaviour;

/// Finds and connects the portal, and tries for a moment to get it back when the link is lost.
class PortalConnectionManager : public Object {
public:
    static constexpr const char* LOCATION_PERMISSION = "android.permission.ACCESS_FINE_LOCATION";

    explicit PortalConnectionManager(QXKitBehaviour& hub);

    /// A portal is linked and its session is set up.
    bool IsConnected() const { return _isConnected; }
    bool TryingToAutoReconnect() const { return _reconnectingSince.has_value(); }
    bool BluetoothEnabled() const;
    /// A scan needs location services as well.
    bool MayBluetooth() const;

    /// Each portal in reach arrives as a `foundPeripheral` event.
    void Scan(int timeoutMilliseconds);
    void StopScanning();
    void ConnectTo(const std::string& address);
    void Disconnect();

    void OnConnected();
    void HandlePortalDisconnect();
    void TryToReconnect();
    void OnTick();

private:
    void FirstBatteryStatus(float level);
    void PostConnectEvent(bool connected) const;

    QXKitBehaviour& _hub;
    bool _isConnected;
    std::string _lastAddress;
    /// Game time.
    std::optional<double> _reconnectingSince;
};

} // namespace Nimbra
