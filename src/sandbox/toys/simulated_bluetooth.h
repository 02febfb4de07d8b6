#pragma once

#include "devicelink/sdk/ble.h"
#include "platform/ble_kit_bridge.h"
#include "sandbox/toys/callback_thread.h"
#include "sandbox/toys/portal.h"

namespace Sandbox {

/// The phone's Bluetooth plug-in, with the simulated portal as the one device in reach.
class SimulatedBluetooth final : public Platform::BleKitBridge, public Engine::Object {
public:
    SimulatedBluetooth(ToyClock& clock, Portal& portal);

    /// The switch in the phone's settings.
    bool IsSwitchedOn() const { return _switchedOn; }
    void SetSwitchedOn(bool on);
    /// Lets this frame's callbacks go.
    void Flush() { _thread.Flush(); }

    /// So many of the next firmware transfers to the portal break off half-way.
    int transfersToFail = 0;
    /// Whether a transfer that a lost link cuts off is reported as failed before the disconnect. Off, the plug-in
    /// reports only the disconnect, as some phones' do.
    bool reportsCutTransfers = true;

    void Initialise(std::shared_ptr<Platform::BleKitBridgeCallback> callback) override;
    void Dispose() override;
    void EnableKoloDebugLog(bool) override {}
    void SetPaused(bool) override {}
    int GetAndroidVersionCode() override { return 29; }

    void SetDeviceType(int) override {}
    void SetManufacturingPublicKey(int keyId, const Bytes& key) override { _manufacturingKeys[keyId] = key; }
    void SetCharacteristicUuid(int key, const std::string& uuid) override;

    int GetBLEManagerState() override;
    void SetBLEManagerState(bool active) override { SetSwitchedOn(active); }
    void RestartBLEManager() override;
    int GetPeripheralState() override { return static_cast<int>(_state); }
    int GetVpidSessionState() override { return _portal.HasSession(); }

    void Scan(const std::vector<std::string>& names, const std::vector<std::string>& serviceUuids,
              int timeoutMilliseconds) override;
    void StopScanning() override { _scan.reset(); }
    void ConnectTo(const std::string& address) override;
    void Disconnect() override;
    void SendData(const Bytes& bytes, const std::string& characteristicUuid) override;
    void ReadData(const std::string& characteristicUuid) override;
    void ReadRssi() override;

    void StartOTAWithFile(const std::string& path) override;
    void StartSecureOTA(const Bytes& payload, const std::string& signingKeyPem, const Bytes& signature) override;
    void CancelOTA() override { _transfer.reset(); }

    Bytes CreatePublicKey(const std::string& pem) override;
    Bytes CreateSignatureBytes(const Bytes& signature) override { return SignatureToRaw(signature); }
    bool VerifySignature(const Bytes& payload, const Bytes& publicKey, const Bytes& signature) override;

private:
    struct Transfer : Engine::Object {
        Bytes image, publicKey, signature;
        bool fails;
    };

    void Report(auto method, auto... arguments);
    void ReportError(Kolo::Error error);
    void LookForPortal();
    void OnLinked();
    bool IsGenuine(const Bytes& factoryToken);
    void ContinueTransfer(int percent);

    ToyClock& _clock;
    Portal& _portal;
    std::shared_ptr<Platform::BleKitBridgeCallback> _callback;
    bool _switchedOn = true;
    Kolo::Ble::PeripheralState _state = Kolo::Ble::PeripheralState::Disconnected;
    std::map<int, Bytes> _manufacturingKeys;
    std::map<Kolo::Ble::UUIDKey, std::string> _characteristics;
    Engine::DateTime _scanEnds;
    // Each of these owns what is scheduled for it.
    std::optional<Engine::Object> _scan;
    std::optional<Engine::Object> _link;
    std::optional<Transfer> _transfer;
    CallbackThread _thread;
};

} // namespace Sandbox
