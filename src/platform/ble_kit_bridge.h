#pragma once

#include "engine/core/strings.h"

#include <memory>

namespace Platform {

using Engine::Bytes;

/// What the phone's Bluetooth LE plug-in reports. Called on the plug-in's own threads.
class BleKitBridgeCallback {
public:
    virtual ~BleKitBridgeCallback() = default;

    virtual void DidBLEManagerStateChangeCallback(int state) = 0;
    /// The service UUIDs are joined by "~".
    virtual void DidDiscoverPeripheralCallback(std::string address, std::string deviceName, int rssi,
                                               std::string services, Bytes manufacturerData) = 0;
    virtual void DidConnectToPeripheralCallback() = 0;
    virtual void DidDisconnectFromPeripheralCallback() = 0;
    virtual void DidConnectToNonVpidPeripheralCallback() = 0;
    virtual void DidSetVPIDSessionCallback() = 0;
    virtual void OTAUpdateProgressCallback(float percent) = 0;
    virtual void OTAUpdateDidSucceedCallback() = 0;
    virtual void DidReceiveDataCallback(Bytes bytes) = 0;
    virtual void DidDiscoverCharacteristicCallback(std::string uuid) = 0;
    virtual void DidReadValueFromCharacteristicCallback(std::string uuid, Bytes bytes) = 0;
    virtual void DidReceiveRssiCallback(int rssi) = 0;
    virtual void DidReceiveErrorCallback(int errorCode) = 0;
};

/// The phone's Bluetooth LE plug-in: scanning, the portal's authenticated session and its secure firmware transfer.
/// The integers are the values of the device SDK's enumerations. A service.
class BleKitBridge {
public:
    virtual ~BleKitBridge() = default;

    virtual void Initialise(std::shared_ptr<BleKitBridgeCallback> callback) = 0;
    /// No callback comes after this has returned.
    virtual void Dispose() = 0;
    virtual void EnableKoloDebugLog(bool enabled) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual int GetAndroidVersionCode() = 0;

    virtual void SetDeviceType(int type) = 0;
    virtual void SetManufacturingPublicKey(int keyId, const Bytes& key) = 0;
    virtual void SetCharacteristicUuid(int key, const std::string& uuid) = 0;

    virtual int GetBLEManagerState() = 0;
    virtual void SetBLEManagerState(bool active) = 0;
    virtual void RestartBLEManager() = 0;
    virtual int GetPeripheralState() = 0;
    virtual int GetVpidSessionState() = 0;

    /// An empty list filters nothing out.
    virtual void Scan(const std::vector<std::string>& names, const std::vector<std::string>& serviceUuids,
                      int timeoutMilliseconds) = 0;
    virtual void StopScanning() = 0;
    virtual void ConnectTo(const std::string& address) = 0;
    virtual void Disconnect() = 0;
    /// An empty UUID means the data characteristic.
    virtual void SendData(const Bytes& bytes, const std::string& characteristicUuid) = 0;
    virtual void ReadData(const std::string& characteristicUuid) = 0;
    virtual void ReadRssi() = 0;

    virtual void StartOTAWithFile(const std::string& path) = 0;
    virtual void StartSecureOTA(const Bytes& payload, const std::string& signingKeyPem, const Bytes& signature) = 0;
    virtual void CancelOTA() = 0;

    /// A release's key and signature in the forms that the portal takes; empty when they cannot be read.
    virtual Bytes CreatePublicKey(const std::string& pem) = 0;
    virtual Bytes CreateSignatureBytes(const Bytes& signature) = 0;
    /// Takes the converted forms.
    virtual bool VerifySignature(const Bytes& payload, const Bytes& publicKey, const Bytes& signature) = 0;
};

} // namespace Platform
