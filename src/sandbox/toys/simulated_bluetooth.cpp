/*
 * Carries scans, connections, messages and firmware transfers between the game and the simulated
 * portal. Delays run on the toy clock, each tied to `_scan`, `_link` or `_transfer`, so resetting
 * one of these cancels its next step. Answers to the game go through `Report` to the callback
 * thread and wait there for `Flush`. A connection runs from `ConnectTo` through `OnLinked` to the
 * portal's `OpenSession`, and `Disconnect` undoes it from either stage.
 */
#include "sandbox/toys/simulated_bluetooth.h"

#include "devicelink/sdk/vpid_token.h"

namespace Sandbox {
using namespace std::chrono_literals;
using Callback = Platform::BleKitBridgeCallback;
using Kolo::Error;
using Kolo::Ble::UUIDKey;
using enum Kolo::Ble::PeripheralState;

namespace {

constexpr const char* ServiceUuid = "af0a6ec7-0001-000a-84a0-91559fc6f0de";
constexpr const char* DataUuid = "af0a6ec7-0002-000a-84a0-91559fc6f0de";
constexpr const char* FactoryUuid = "af0a6ec7-0003-000a-84a0-91559fc6f0de";
constexpr int Rssi = -48;
constexpr auto AdvertisingInterval = 300ms;
constexpr auto ConnectionStep = 200ms;
constexpr auto TimePerPercent = 50ms;

bool Admits(const std::vector<std::string>& filter, const char* value) {
    return filter.empty() || std::ranges::count(filter, value) > 0;
}

} // namespace

// The arguments are taken by value and bound together with the shared callback, so they are still
// there when the other thread makes the call. Without a callback nothing is posted.
void SimulatedBluetooth::Report(auto method, auto... arguments) {
    if (_callback)
        _thread.Post(std::bind(method, _callback, arguments...));
}

void SimulatedBluetooth::ReportError(Error error) {
    Report(&Callback::DidReceiveErrorCallback, static_cast<int>(error));
}

SimulatedBluetooth::SimulatedBluetooth(ToyClock& clock, Portal& portal) : _clock(clock), _portal(portal) {
    portal.OnLinkLost.Add(this, &SimulatedBluetooth::Disconnect);
    portal.OnNotification.Add(this, [this](const Bytes& bytes) {
        // Notifications get through only while the game has the Rx characteristic set to the data
        // one.
        if (_characteristics[UUIDKey::Rx] == DataUuid)
            Report(&Callback::DidReceiveDataCallback, bytes);
    });
}

void SimulatedBluetooth::Initialise(std::shared_ptr<Callback> callback) {
    _callback = std::move(callback);
    Report(&Callback::DidBLEManagerStateChangeCallback, GetBLEManagerState());
}

void SimulatedBluetooth::Dispose() {
    // The callback goes first, so that `Disconnect` below reports nothing. `Cancel` then waits for
    // calls already let go, which is why `Dispose` must not be called from a callback.
    _callback.reset();
    _thread.Cancel();
    StopScanning();
    Disconnect();
}

void SimulatedBluetooth::SetCharacteristicUuid(int key, const std::string& uuid) {
    // Lower case like the constants above, with which it is compared.
    _characteristics[static_cast<UUIDKey>(key)] = Engine::ToLower(uuid);
}

int SimulatedBluetooth::GetBLEManagerState() {
    return static_cast<int>(_switchedOn ? Kolo::Ble::ManagerState::PoweredOn : Kolo::Ble::ManagerState::PoweredOff);
}

void SimulatedBluetooth::SetSwitchedOn(bool on) {
    if (std::exchange(_switchedOn, on) == on)
        return;
    StopScanning();
    Disconnect();
    Report(&Callback::DidBLEManagerStateChangeCallback, GetBLEManagerState());
}

// If it was on, the game hears of both changes; if it was off already, just of the second.
void SimulatedBluetooth::RestartBLEManager() {
    SetSwitchedOn(false);
    SetSwitchedOn(true);
}

void SimulatedBluetooth::Scan(const std::vector<std::string>& names, const std::vector<std::string>& serviceUuids,
                              int timeoutMilliseconds) {
    if (!Admits(names, Portal::Name) || !Admits(serviceUuids, ServiceUuid))
        return StopScanning();
    // A scan that is already running only gets a new end and keeps its rhythm. With a timeout of
    // 200 ms the first look, after 300, comes too late, and the scan ends without a callback.
    _scanEnds = _clock.Now() + Engine::TimeSpan(timeoutMilliseconds);
    if (!_scan)
        _clock.After(AdvertisingInterval, _scan.emplace(), [this] { LookForPortal(); });
}

void SimulatedBluetooth::LookForPortal() {
    if (_clock.Now() > _scanEnds)
        return StopScanning();
    // While the portal is away or a connection exists, the scan goes on silently until its time is
    // up.
    if (!_portal.IsInReach() || _state != Disconnected)
        return _clock.After(AdvertisingInterval, *_scan, [this] { LookForPortal(); });
    Report(&Callback::DidDiscoverPeripheralCallback, Portal::Address, Portal::Name, Rssi, ServiceUuid, Bytes());
    StopScanning();
}

void SimulatedBluetooth::ConnectTo(const std::string& address) {
    // A request made while connecting or connected is ignored, without an error.
    if (_state != Disconnected)
        return;
    if (!_switchedOn || address != Portal::Address || !_portal.IsInReach())
        return ReportError(Error::PERIPHERAL_NOT_FOUND);
    _state = Connecting;
    _clock.After(ConnectionStep, _link.emplace(), [this] { OnLinked(); });
}

void SimulatedBluetooth::OnLinked() {
    _state = Connected;
    Report(&Callback::DidConnectToPeripheralCallback);
    for (const char* uuid : {DataUuid, FactoryUuid})
        Report(&Callback::DidDiscoverCharacteristicCallback, Engine::ToUpper(uuid));
    ReadData(_characteristics[UUIDKey::Factory]);

    // The token is checked one step later, some 400 ms after `ConnectTo`, and a link lost before
    // then cancels the check. A token that fails leaves the state at Connected, but without a
    // session.
    _clock.After(ConnectionStep, *_link, [this] {
        if (!IsGenuine(_portal.factoryToken)) {
            Report(&Callback::DidConnectToNonVpidPeripheralCallback);
            return ReportError(Error::INVALID_VPID_SESSION);
        }
        _portal.OpenSession();
        Report(&Callback::DidSetVPIDSessionCallback);
    });
}

bool SimulatedBluetooth::IsGenuine(const Bytes& factoryToken) {
    const Kolo::VpidToken token(factoryToken);
    // The key is looked up by the id in the token, which `MakeFactoryToken` sets to 2, so
    // `SetManufacturingPublicKey` has to have stored the matching key under that id by now.
    return VerifySignature(token.mfgToken, _manufacturingKeys[token.keyID], token.signature);
}

void SimulatedBluetooth::Disconnect() {
    // This also runs when the portal drops the link. A second call finds the state already changed
    // and reports nothing.
    if (std::exchange(_state, Disconnected) == Disconnected)
        return;
    // Has to come before the reset, which forgets that a transfer was running.
    if (_transfer && reportsCutTransfers)
        ReportError(Error::FAILED_OTA);
    _transfer.reset();
    _link.reset();
    _portal.CloseSession();
    Report(&Callback::DidDisconnectFromPeripheralCallback);
}

void SimulatedBluetooth::SendData(const Bytes& bytes, const std::string& characteristicUuid) {
    const std::string uuid =
        characteristicUuid.empty() ? _characteristics[UUIDKey::Tx] : Engine::ToLower(characteristicUuid);
    if (_portal.HasSession() && uuid == DataUuid)
        _portal.Receive(bytes);
    else
        ReportError(Error::FAILED_SEND_MESSAGE);
}

void SimulatedBluetooth::ReadData(const std::string& characteristicUuid) {
    if (Engine::ToLower(characteristicUuid) == FactoryUuid)
        Report(&Callback::DidReadValueFromCharacteristicCallback, Engine::ToUpper(FactoryUuid), _portal.factoryToken);
}

void SimulatedBluetooth::ReadRssi() {
    Report(&Callback::DidReceiveRssiCallback, Rssi);
}

void SimulatedBluetooth::StartOTAWithFile(const std::string& path) {
    // This portal takes signed firmware only, and a file comes without a signature.
    std::error_code ignored;
    // With the error code, a path that cannot be examined counts as missing instead of throwing.
    ReportError(std::filesystem::exists(path, ignored) ? Error::INVALID_SECURE_OTA_DATA : Error::INVALID_PATH);
}

void SimulatedBluetooth::StartSecureOTA(const Bytes& payload, const std::string& signingKeyPem,
                                        const Bytes& signature) {
    if (!_portal.HasSession())
        return ReportError(Error::FAILED_OTA);
    // Replaces a transfer that is still running, whose next step is dropped with it.
    Transfer& transfer = _transfer.emplace();
    transfer.image = payload;
    transfer.publicKey = CreatePublicKey(signingKeyPem);
    transfer.signature = CreateSignatureBytes(signature);
    transfer.fails = transfersToFail > 0;
    // The bool counts as 0 or 1: 2 goes down to 1, and 0 stays 0.
    transfersToFail -= transfer.fails;
    ContinueTransfer(0);
}

void SimulatedBluetooth::ContinueTransfer(int percent) {
    Report(&Callback::OTAUpdateProgressCallback, static_cast<float>(percent));
    // One percent per 50 ms: a full transfer reports 0 to 100 in about 5 s, and a failing one
    // stops after reporting 50, at about 2.5 s.
    if (percent < (_transfer->fails ? 50 : 100))
        return _clock.After(TimePerPercent, *_transfer, [=, this] { ContinueTransfer(percent + 1); });

    const bool installed =
        !_transfer->fails && _portal.InstallFirmware(_transfer->image, _transfer->publicKey, _transfer->signature);
    // Cleared before `Restart`, which drops the link and so runs `Disconnect`: a transfer still
    // present there would be reported as FAILED_OTA right after the success.
    _transfer.reset();
    if (!installed)
        return ReportError(Error::FAILED_OTA);
    Report(&Callback::OTAUpdateDidSucceedCallback);
    _portal.Restart();
}

// Gives no bytes for an unreadable PEM, nor for a key that is not on P-256.
Bytes SimulatedBluetooth::CreatePublicKey(const std::string& pem) {
    const std::optional<SigningKey> key = SigningKey::FromPem(pem);
    return key ? key->PublicPoint() : Bytes();
}

bool SimulatedBluetooth::VerifySignature(const Bytes& payload, const Bytes& publicKey, const Bytes& signature) {
    const std::optional<SigningKey> key = SigningKey::FromPoint(publicKey);
    // The signature arrives as two 32-byte numbers, while `Verify` takes DER for a P-256 key.
    return key && key->Verify(payload, SignatureToDer(signature));
}

} // namespace Sandbox
