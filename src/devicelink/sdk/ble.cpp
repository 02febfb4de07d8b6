/*
 * Offers the Bluetooth link as free functions over the phone's plug-in, and reports back through
 * the events in LinkEvents. Commands go straight to the plug-in through AndroidPlugin::Call, some
 * of them only once the radio is on, a device is connected or a session is valid. Reports arrive
 * on the plug-in's threads and are posted to the main queue, where the listeners run. A global
 * Link keeps what the plug-in is not asked for: the device type, the factory characteristic, the
 * token read from it and the firmware download.
 */
#include "devicelink/sdk/ble.h"

#include "devicelink/release/firmware_download.h"
#include "devicelink/sdk/android_plugin.h"
#include "devicelink/sdk/main_queue.h"
#include "devicelink/sdk/utils.h"
#include "devicelink/sdk/vpid_token.h"

namespace Kolo::Ble {
namespace {

using Bridge = Platform::BleKitBridge;

// The token belongs to one connection: it is filled when the factory characteristic has been read,
// and dropped on a connect or disconnect report.
struct Link {
    DeviceType deviceType = DeviceType::NRF;
    std::string factoryUuid;
    std::optional<VpidToken> token;
    FirmwareDownload download;
};

// Binds an event to copies of its arguments, since the action runs later on the main loop, when
// the callback's own parameters are gone.
template <class E>
MainQueue::Action Raising(E LinkEvents::* event, auto... arguments) {
    return [=] { (Events().*event)(arguments...); };
}

/// Moves the plug-in's reports from its threads to the main loop.
class AndroidBleSdkPluginCallback final : public Platform::BleKitBridgeCallback {
public:
    void DidBLEManagerStateChangeCallback(int state) override {
        Post(&LinkEvents::OnBLEManagerStateChange, static_cast<ManagerState>(state));
    }

    void DidDiscoverPeripheralCallback(std::string address, std::string deviceName, int rssi, std::string services,
                                       Bytes manufacturerData) override {
        // The services come as one text joined by "~": "a~b" gives two entries, and an empty text
        // gives an empty list.
        const auto uuids = services.empty() ? std::vector<std::string>() : Split(services, "~");
        Post(&LinkEvents::OnDiscoverPeripheral, Peripheral{address, deviceName, rssi, uuids, manufacturerData});
    }

    void DidConnectToPeripheralCallback() override { PostLinkChange(&LinkEvents::OnConnectToPeripheral); }
    void DidDisconnectFromPeripheralCallback() override { PostLinkChange(&LinkEvents::OnDisconnectFromPeripheral); }
    void DidConnectToNonVpidPeripheralCallback() override { Post(&LinkEvents::OnConnectToNonVpidPeripheral); }
    void DidSetVPIDSessionCallback() override { Post(&LinkEvents::OnSetVPIDSession); }
    void OTAUpdateProgressCallback(float percent) override { Post(&LinkEvents::OnOTAUpdateProgress, percent); }
    void OTAUpdateDidSucceedCallback() override { Post(&LinkEvents::OnOTAUpdateDidSucceed); }
    void DidReceiveDataCallback(Bytes bytes) override { Post(&LinkEvents::OnReceiveData, bytes); }
    void DidDiscoverCharacteristicCallback(std::string uuid) override {
        Post(&LinkEvents::OnDiscoverCharacteristic, uuid);
    }
    void DidReceiveRssiCallback(int rssi) override { Post(&LinkEvents::OnReceiveRssi, rssi); }
    void DidReceiveErrorCallback(int errorCode) override {
        Post(&LinkEvents::OnReceiveError, static_cast<Error>(errorCode));
    }

    void DidReadValueFromCharacteristicCallback(std::string uuid, Bytes bytes) override {
        _inbox->Post([=] {
            // Listeners hear of the value before the token is stored, so a listener that calls
            // GetVpidToken here still gets the former state.
            Events().OnReadValueFromCharacteristic(uuid, bytes);
            Link& link = Global<Link>();
            // The comparison ignores case, as the two texts may differ in it. Until a factory UUID
            // has been set, no value is taken for a token.
            if (!link.factoryUuid.empty() && ToLower(uuid) == ToLower(link.factoryUuid))
                link.token.emplace(bytes);
        });
    }

private:
    void Post(auto event, const auto&... arguments) { _inbox->Post(Raising(event, arguments...)); }

    // Used for connecting and disconnecting alike. The token goes before the event is raised, so
    // listeners cannot find one left from the earlier connection.
    void PostLinkChange(Event<> LinkEvents::* event) {
        _inbox->Post([=] {
            Global<Link>().token.reset();
            (Events().*event)();
        });
    }

    const std::shared_ptr<MainQueue::Inbox> _inbox = MainQueue::GetInbox();
};

bool IsLinked() {
    return GetPeripheralState() == PeripheralState::Connected;
}

// The session state is asked for only when a device is connected.
bool HasSession() {
    return IsLinked() && GetVpidSessionState() == Session::Valid;
}

} // namespace

LinkEvents& Events() {
    return Global<LinkEvents>();
}

// On a repeated call the new callback is dropped, as AndroidPlugin::Config returns early once it
// holds a plug-in; the queue is configured each time that one exists.
void Config() {
    AndroidPlugin::Config(std::make_shared<AndroidBleSdkPluginCallback>());
    if (const Ref<MainQueue> queue = MainQueue::Shared())
        queue->Config();
}

void SetDeviceType(DeviceType type) {
    AndroidPlugin::Call(&Bridge::SetDeviceType, static_cast<int>(type));
    // Recorded even without a plug-in, so GetDeviceType answers with the last type set, or NRF
    // before that.
    Global<Link>().deviceType = type;
}

DeviceType GetDeviceType() {
    return Global<Link>().deviceType;
}

void SetManufacturingPublicKey(int kid, const Bytes& bytes) {
    AndroidPlugin::Call(&Bridge::SetManufacturingPublicKey, kid, bytes);
}

void SetCharacteristicUuid(UUIDKey key, const std::string& uuid) {
    AndroidPlugin::Call(&Bridge::SetCharacteristicUuid, static_cast<int>(key), uuid);
    // Kept here as well so that the read callback can recognise the token's characteristic; it has
    // to be set before that value arrives.
    if (key == UUIDKey::Factory)
        Global<Link>().factoryUuid = uuid;
}

void OnAppPauseChanged(bool pauseStatus) {
    Engine::Log::Info("The Bluetooth link carries on while the app is {}", pauseStatus ? "paused" : "resumed");
}

ManagerState GetBLEManagerState() {
    return static_cast<ManagerState>(AndroidPlugin::Call(&Bridge::GetBLEManagerState));
}

void SetBLEManagerState(bool active) {
    AndroidPlugin::Call(&Bridge::SetBLEManagerState, active);
}

void RestartBLEManager() {
    AndroidPlugin::Call(&Bridge::RestartBLEManager);
}

PeripheralState GetPeripheralState() {
    return static_cast<PeripheralState>(AndroidPlugin::Call(&Bridge::GetPeripheralState));
}

Session GetVpidSessionState() {
    return static_cast<Session>(AndroidPlugin::Call(&Bridge::GetVpidSessionState));
}

// Null unless a token was read, the radio is on and a device is connected. The pointer leads into
// the global Link, where a link change or a new read replaces the token, so ask again rather than
// keep it.
const VpidToken* GetVpidToken() {
    const std::optional<VpidToken>& token = Global<Link>().token;
    return token && GetBLEManagerState() == ManagerState::PoweredOn && IsLinked() ? &*token : nullptr;
}

void Scan(const std::vector<std::string>& serviceUUIDs, const std::vector<std::string>& names, int scanTimeout) {
    if (GetBLEManagerState() == ManagerState::PoweredOn)
        AndroidPlugin::Call(&Bridge::Scan, names, serviceUUIDs, scanTimeout);
}

void StopScanningForPeripheral() {
    AndroidPlugin::Call(&Bridge::StopScanning);
}

void ConnectTo(const std::string& address) {
    AndroidPlugin::Call(&Bridge::ConnectTo, address);
}

void DisconnectFromPeripheral() {
    AndroidPlugin::Call(&Bridge::Disconnect);
}

// Without a valid session the bytes are dropped, and the caller gets neither an error nor an
// event.
void SendData(const Bytes& bytes, const std::string& characteristicUuid) {
    if (HasSession())
        AndroidPlugin::Call(&Bridge::SendData, bytes, characteristicUuid);
}

void ReadData(const std::string& characteristicUuid) {
    if (HasSession())
        AndroidPlugin::Call(&Bridge::ReadData, characteristicUuid);
}

// A connection is enough here; sending and reading data also need a session.
void ReadRssi() {
    if (IsLinked())
        AndroidPlugin::Call(&Bridge::ReadRssi);
}

void StartOTAWithFile(const std::string& path) {
    AndroidPlugin::Call(&Bridge::StartOTAWithFile, path);
}

// The signature is checked over the whole payload before the plug-in gets anything. A mismatch
// reaches the caller as a posted OnReceiveError event, not as a return value.
void StartSecureOTA(const Bytes& payload, const std::string& signingKey, const Bytes& signature) {
    if (Utils::VerifySignature(payload, Utils::CreatePublicKey(signingKey), Utils::CreateSignatureBytes(signature)))
        AndroidPlugin::Call(&Bridge::StartSecureOTA, payload, signingKey, signature);
    else
        DidReceiveError(Error::INVALID_SIGNATURE_RECEIVED);
}

// Downloads the image first and then passes it to the overload above. The lambda holds a copy of
// the release info, so the caller's object need not outlive the download, which itself lives in
// the global Link.
void StartSecureOTA(const ReleaseInfo& releaseInfo) {
    Global<Link>().download.Start(
        releaseInfo, [=](const Bytes& image) { StartSecureOTA(image, releaseInfo.SigningKey, releaseInfo.Signature); });
}

void CancelPeripheralOTA() {
    AndroidPlugin::Call(&Bridge::CancelOTA);
}

// This and the two functions below let code outside the plug-in raise the same events. They go
// through the queue too, so listeners are not called from inside the caller.
void OTAUpdateProgress(float percent) {
    MainQueue::GetInbox()->Post(Raising(&LinkEvents::OnOTAUpdateProgress, percent));
}

void OTAUpdateDidSucceed() {
    MainQueue::GetInbox()->Post(Raising(&LinkEvents::OnOTAUpdateDidSucceed));
}

void DidReceiveError(Error error) {
    MainQueue::GetInbox()->Post(Raising(&LinkEvents::OnReceiveError, error));
}

} // namespace Kolo::Ble
