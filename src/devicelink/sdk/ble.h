#pragma once

#include "devicelink/release/release_info.h"
#include "devicelink/sdk/error.h"

namespace Kolo {
struct VpidToken;
}

/// The game's side of the Bluetooth LE plug-in. Main loop only; a command whose conditions are not met does nothing.
namespace Kolo::Ble {

enum class DeviceType { NRF, NXP };
enum class UUIDKey { Service, Rx, Tx, Factory, Session, Ota, OtaCmd, OtaData };
enum class ManagerState { Unknown, Resetting, Unsupported, Unauthorized, PoweredOff, PoweredOn };
enum class PeripheralState { Disconnected, Connecting, Connected, Disconnecting };
enum class Session { Invalid, Valid };

struct Peripheral {
    std::string address;
    std::string name;
    int rssi = 0;
    std::vector<std::string> services;
    Bytes manufacturerData;
};

/// Raised from the main-thread queue, in the order in which the plug-in reported.
struct LinkEvents {
    Event<ManagerState> OnBLEManagerStateChange;
    Event<const Peripheral&> OnDiscoverPeripheral;
    Event<> OnConnectToPeripheral;
    Event<> OnDisconnectFromPeripheral;
    Event<> OnConnectToNonVpidPeripheral;
    /// The authenticated session is set up, and data may flow.
    Event<> OnSetVPIDSession;
    Event<float /*percent*/> OnOTAUpdateProgress;
    Event<> OnOTAUpdateDidSucceed;
    Event<const Bytes&> OnReceiveData;
    Event<const std::string& /*uuid*/> OnDiscoverCharacteristic;
    Event<const std::string& /*uuid*/, const Bytes&> OnReadValueFromCharacteristic;
    Event<int> OnReceiveRssi;
    Event<Error> OnReceiveError;
};

LinkEvents& Events();

/// Starts the plug-in, once, and drops whatever waits in the main-thread queue.
void Config();
void SetDeviceType(DeviceType type);
DeviceType GetDeviceType();
void SetManufacturingPublicKey(int kid, const Bytes& bytes);
void SetCharacteristicUuid(UUIDKey key, const std::string& uuid);
void OnAppPauseChanged(bool pauseStatus);

ManagerState GetBLEManagerState();
void SetBLEManagerState(bool active);
void RestartBLEManager();
PeripheralState GetPeripheralState();
Session GetVpidSessionState();
/// The connected portal's factory token; null without one.
const VpidToken* GetVpidToken();

void Scan(const std::vector<std::string>& serviceUUIDs, const std::vector<std::string>& names, int scanTimeout);
void StopScanningForPeripheral();
void ConnectTo(const std::string& address);
void DisconnectFromPeripheral();
/// Without a UUID, to the data characteristic.
void SendData(const Bytes& bytes, const std::string& characteristicUuid = {});
void ReadData(const std::string& characteristicUuid);
void ReadRssi();

void StartOTAWithFile(const std::string& path);
/// Transfers firmware to the portal, provided that its signature holds.
void StartSecureOTA(const Bytes& payload, const std::string& signingKey, const Bytes& signature);
void StartSecureOTA(const ReleaseInfo& releaseInfo);
void CancelPeripheralOTA();

/// These raise their events at the next drain, for transfers that the SDK runs itself.
void OTAUpdateProgress(float percent);
void OTAUpdateDidSucceed();
void DidReceiveError(Error error);

} // namespace Kolo::Ble
