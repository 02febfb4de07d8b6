/*
 * Runs the hub between the device library and the game. Queue appends events to global state, and
 * OnUpdate takes them out in order, updates the hub's own data in HandOut and then calls the
 * handlers registered for the type. OnAwake keeps a single instance and creates the library's
 * services, OnStart configures Bluetooth and builds the helper objects, and OnDestroy takes them
 * down. The remaining methods set the portal's mode, request and translate track data, and look
 * after cached offline races.
 */
#include "devicelink/hub/qxkit_behaviour.h"

#include "app/core/keys.h"
#include "devicelink/firmware/ota_update_manager.h"
#include "devicelink/hub/loopway_sdk_callbacks.h"
#include "devicelink/protocol/service.h"
#include "devicelink/release/downloader.h"
#include "devicelink/release/ota.h"
#include "devicelink/sdk/ble.h"
#include "devicelink/sdk/main_queue.h"
#include "devicelink/sdk/sdk_log.h"
#include "devicelink/sdk/sdk_settings.h"
#include "devicelink/sdk/vpid_token.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_piece.h"

namespace Nimbra {
namespace Ble = Kolo::Ble;
namespace Protocol = Kolo::Qelvo::Service;

REGISTER_COMPONENT(QXKitBehaviour);

namespace {

// Lives outside the component, so events can be queued and handlers registered while no hub
// exists. Such events wait for the first OnUpdate.
struct HubState {
    Ref<QXKitBehaviour> instance;
    std::deque<QXKitEvent> eventList;
    std::array<QXKitBehaviour::Handlers, static_cast<size_t>(QXKitEvent::Type::COUNT)> handlers;
};

void ConfigureBluetooth() {
    constexpr int ManufacturingKeyId = 2;
    static constexpr std::pair<Ble::UUIDKey, const char*> characteristics[] = {
        {Ble::UUIDKey::Tx, "af0a6ec7-0002-000a-84a0-91559fc6f0de"},
        {Ble::UUIDKey::Rx, "af0a6ec7-0002-000a-84a0-91559fc6f0de"},
        {Ble::UUIDKey::Factory, "af0a6ec7-0003-000a-84a0-91559fc6f0de"},
        {Ble::UUIDKey::Session, "af0a6ec7-0004-000a-84a0-91559fc6f0de"},
        {Ble::UUIDKey::OtaCmd, "af0a6ec7-0002-000b-84a0-91559fc6f0de"},
        {Ble::UUIDKey::OtaData, "af0a6ec7-0003-000b-84a0-91559fc6f0de"}};

    Ble::Config();
    Kolo::Log::Enable(false);
    Ble::SetDeviceType(Ble::DeviceType::NXP);
    Ble::SetManufacturingPublicKey(ManufacturingKeyId, Service<Kolo::SdkSettings>().manufacturingPublicKey);
    for (const auto& [key, uuid] : characteristics)
        Ble::SetCharacteristicUuid(key, uuid);
}

} // namespace

Ref<QXKitBehaviour> QXKitBehaviour::Instance() {
    return Global<HubState>().instance;
}

QXKitBehaviour::Handlers& QXKitBehaviour::HandlersOf(QXKitEvent::Type type) {
    // The type is the index, so COUNT or a value above it makes at() throw std::out_of_range.
    return Global<HubState>().handlers.at(static_cast<size_t>(type));
}

void QXKitBehaviour::Queue(QXKitEvent event) {
    Global<HubState>().eventList.push_back(std::move(event));
}

void QXKitBehaviour::OnAwake() {
    if (Instance()) {
        // A second hub is disabled and destroyed before it creates anything. Its OnDestroy then
        // returns early, because the instance is not itself, and leaves the first hub's services
        // running.
        SetEnabled(false);
        return Destroy(Ref<SceneObject>(GetObject()));
    }
    Kolo::MainQueue::Create(false);
    Kolo::Downloader::Create(false);
    // OnDestroy does not remove this client, so a later hub can find it already there.
    if (!Kolo::Ota::Shared())
        Kolo::Ota::Create(false);
    Global<HubState>().instance = this;
    GetObject().SetParent({});
}

void QXKitBehaviour::OnStart() {
    ConfigureBluetooth();
    _portalConnectionManager = std::make_shared<PortalConnectionManager>(*this);
    _pairedPortal = std::make_shared<PairedPortal>();
    // Before the adapter, which hands the device library the subscribers that it has.
    _otaUpdateManager = std::make_shared<OTAUpdateManager>(*this);
    // Comes last because its callbacks reach for the connection manager and the paired portal as
    // soon as they are subscribed.
    _adapter = std::make_shared<LoopwaySDKCallbacks>(*this);
}

void QXKitBehaviour::OnDestroy() {
    if (Instance().Get() != this)
        return;
    // Null if the hub is destroyed before OnStart has run.
    if (_otaUpdateManager)
        _otaUpdateManager->CleanUpOTA();
    // The adapter goes first, ahead of the objects its callbacks work with.
    _adapter.reset();
    _otaUpdateManager.reset();
    _pairedPortal.reset();
    Kolo::MainQueue::Destroy();
    Kolo::Downloader::Destroy();
    Global<HubState>().instance = {};
}

void QXKitBehaviour::OnUpdate() {
    // The ticks come before the queue is emptied, so a startScanning event from a reconnection
    // scan goes out in this same update.
    _portalConnectionManager->OnTick();
    _otaUpdateManager->OnTick();
    for (std::deque<QXKitEvent>& events = Global<HubState>().eventList; !events.empty();) {
        const QXKitEvent event = std::move(events.front());
        // The event is moved out and removed before it is handed out, so a handler may call Queue.
        // What it adds is handled in this same loop.
        events.pop_front();
        HandOut(event);
    }
}

void QXKitBehaviour::HandOut(const QXKitEvent& event) {
    using enum QXKitEvent::Type;
    if (event.type == carOnPortal && event.scannedCarData)
        DataManager::global().Set(Keys::QXKIT_SCANNED_CAR_ID, *event.scannedCarData);
    // The track lists and the telemetry text are updated before the handlers run, so a handler
    // that calls GetTrackConfig gets the new layout.
    if (event.type == trackChange) {
        _aheadPortal = event.aheadPortal;
        _behindPortal = event.behindPortal;
    }
    if (event.type == trackChange || event.type == connect)
        BuildTrackSetupTelemetry();
    HandlersOf(event.type)(event);
}

void QXKitBehaviour::BuildTrackSetupTelemetry() {
    _telemetryTrackSetup = "P";
    // Pieces behind the portal are put in front one by one, so the first of them ends up next to
    // the P. With IDs 3 and 5 behind and 7 and 2 ahead, the text becomes "5_3_P_7_2".
    for (const auto& piece : _behindPortal)
        _telemetryTrackSetup.insert(0, fmt::format("{}_", static_cast<int>(piece->ID())));
    for (const auto& piece : _aheadPortal)
        _telemetryTrackSetup += fmt::format("_{}", static_cast<int>(piece->ID()));
}

void QXKitBehaviour::SetShouldBeInFastMode(bool fast) {
    _shouldBeInFastMode = fast;
    if (fast)
        Protocol::SetFastMode();
    else
        Protocol::SetNormalMode();
}

void QXKitBehaviour::RefreshPortalMode() const {
    // Sends the remembered fast mode again for a new session; when normal mode is wanted, nothing
    // is sent.
    if (_shouldBeInFastMode)
        Protocol::SetFastMode();
}

void QXKitBehaviour::RequestTrackDataCall() {
    Protocol::RequestTrackData();
}

void QXKitBehaviour::RequestTrackDataWaitingCall(float seconds) {
    // A call while a request is pending is dropped and does not restart the delay. Two calls one
    // second apart, each with 2 seconds, give a single request 2 seconds after the first.
    if (!_trackDataRequest.IsRunning())
        _trackDataRequest = StartRoutine(RequestTrackDataAfter(seconds));
}

Routine QXKitBehaviour::RequestTrackDataAfter(float seconds) {
    co_await Seconds{seconds};
    RequestTrackDataCall();
}

void QXKitBehaviour::GetTrackConfig(TrackPieceList& ahead, TrackPieceList& behind) const {
    ahead = _aheadPortal;
    behind = _behindPortal;
}

std::shared_ptr<LoopwayPieceConfiguration> QXKitBehaviour::TranslateTrackData(const Kolo::Qelvo::Track& track) {
    using Type = Kolo::Qelvo::Track::Type;
    using enum LoopwayOrientation;
    // The parity of the address gives the direction, but not alike for all types: at address 3 a
    // finish line or jump is Reversed, while a landing or corner is Forward.
    const bool odd = track.address % 2 == 1;
    const auto piece = [](auto... fields) { return std::make_shared<LoopwayPieceConfiguration>(fields...); };
    switch (track.type) {
    case Type::Pulsebox:
        return nullptr;
    case Type::Track12Inch:
        return piece(LoopwayIDs::LongStraight);
    case Type::Track6Inch:
        return piece(LoopwayIDs::ShortStraight);
    case Type::Loop:
        return piece(LoopwayIDs::Loop);
    case Type::FinishLine:
        return piece(LoopwayIDs::Finish, odd ? Reversed : Forward);
    case Type::JumpLaunch:
        return piece(LoopwayIDs::Jump, odd ? Reversed : Forward);
    case Type::JumpLanding:
        return piece(LoopwayIDs::Landing, odd ? Forward : Reversed);
    case Type::BankedCurve:
        return piece(LoopwayIDs::Corner, odd ? Forward : Reversed);
    default:
        return piece();
    }
}

std::string QXKitBehaviour::GetPortalUID() {
    const Kolo::VpidToken* token = Ble::GetVpidToken();
    return token ? ToText(token->serial.bytes) : "";
}

std::string QXKitBehaviour::ConvertUidToStandardFormat(std::string_view uid) {
    // The two characters are removed without looking at them, so convert a uid only once.
    // "0x04A1B2C3D4E5F6" becomes "04A1B2C3D4E5F6", and a second pass would cut off "04". Two
    // characters or fewer give an empty string.
    return std::string(uid).erase(0, 2);
}

bool QXKitBehaviour::HasOfflineDataToShow() const {
    return std::ranges::any_of(CachedOfflineRaceSessions, [](const auto& entry) {
        const auto& [uid, sessions] = entry;
        // Only the first cached session of a car is judged, so later ones do not help if it has no
        // scans or no playing time. The car must also be found in the player's inventory.
        return !sessions.empty() && sessions.front().scanCount != 0 && sessions.front().secondsPlayed != 0 &&
               PlayerInventory::GetPhysicalCarFromUID(ConvertUidToStandardFormat(uid));
    });
}

void QXKitBehaviour::AddDummyOfflineData() {
    // Replaces what is cached for these two cars. The keys keep the "0x" because
    // HasOfflineDataToShow strips two characters.
    CachedOfflineRaceSessions["0x04A1B2C3D4E5F6"] = {{120, 1.8f, 14}, {45, 2.1f, 6}};
    CachedOfflineRaceSessions["0x04112233445566"] = {{300, 1.4f, 31}};
    Queue({.type = QXKitEvent::Type::offlineDataReceived});
}

} // namespace Nimbra
