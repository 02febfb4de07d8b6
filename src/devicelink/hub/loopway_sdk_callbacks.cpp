/*
 * Subscribes to the device library's Bluetooth, release and portal events and translates them for
 * the game. Car, track, booster and link reports become a QXKitEvent in a shared queue that
 * QXKitBehaviour::OnUpdate empties, so handlers do not run inside the library's callback. The
 * booster flag, the redlining flag and the cached offline races are written to the hub at once
 * instead. Errors, release information, transfer progress, firmware versions and device
 * information go on through the static Forwarded events. The hub needs its connection manager and
 * paired portal before the adapter exists, because the link callbacks use them without a null
 * check.
 */
#include "devicelink/hub/loopway_sdk_callbacks.h"

#include "app/analytics/event_dispatch.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "devicelink/protocol/service.h"
#include "devicelink/release/ota.h"
#include "devicelink/sdk/ble.h"
#include "devicelink/sdk/sdk_log.h"
#include "loopway/loopway_piece.h"

#include <Qelvo.pb.h>

namespace Nimbra {
namespace Ble = Kolo::Ble;
namespace Protocol = Kolo::Qelvo::Service;
using Kolo::Qelvo::Track;
using enum QXKitEvent::Type;

namespace {

void OnReceiveData(const Bytes& notification) {
    // ConfigureBluetooth selects NXP; under another device type the bytes are dropped unparsed.
    if (Ble::GetDeviceType() != Ble::DeviceType::NXP)
        return;
    try {
        Protocol::ParseData(notification);
    } catch (const std::exception& failure) {
        // A std::exception from parsing ends here, so one bad notification does not throw back
        // into the link event that called this handler.
        Kolo::Log::PrintException(failure);
    }
}

/// A car whose tag the portal could not read is of no use to the game.
void QueueCarEvent(const std::string& uid, QXKitEvent event) {
    if (uid.empty())
        return;
    // The first two characters are cut off here, so "0x04A1" is queued as "04A1". Callers pass the
    // uid as the library reported it.
    event.id = QXKitBehaviour::ConvertUidToStandardFormat(uid);
    QXKitBehaviour::Queue(std::move(event));
}

void OnCarOnPortal(const std::string& uid, const std::optional<Kolo::Qelvo::TagInfo>& tag, uint32_t timeStamp) {
    QXKitEvent event{.type = carOnPortal, .timeStamp = timeStamp};
    // Without a tag the event still goes out, but scannedCarData stays null and HandOut leaves the
    // stored scanned car as it is.
    if (tag) {
        event.scannedCarData =
            std::make_shared<ScannedCarData>(Platform::ToBase64(tag->data), Platform::ToBase64(tag->signature));
        event.apn = event.scannedCarData->Apn;
        event.url = tag->uri;
    }
    QueueCarEvent(uid, std::move(event));
}

void OnInfraredGateEvent(Kolo::Qelvo::Event::EventType type) {
    using Portal = Kolo::Qelvo::Event;
    static constexpr std::pair<Portal::EventType, QXKitEvent::Type> gates[] = {
        {Portal::InfraredGateABlocked, InfraredGateABlocked},
        {Portal::InfraredGateBBlocked, InfraredGateBBlocked},
        {Portal::InfraredGateAUnblocked, InfraredGateAUnblocked},
        {Portal::InfraredGateBUnblocked, InfraredGateBUnblocked}};
    // A type with no row in the table queues nothing.
    for (const auto& [reported, queued] : gates) {
        if (reported == type)
            QXKitBehaviour::Queue({.type = queued});
    }
}

TrackPieceList Translate(const std::vector<Track>& tracks, LoopwayStreamType stream) {
    TrackPieceList pieces;
    for (const Track& track : tracks) {
        // A Pulsebox translates to null, while an unknown type yields a blank piece, so both tests
        // are needed. A Pulsebox, a Loop and an Unknown track together give a list with just the
        // loop.
        if (const auto piece = QXKitBehaviour::TranslateTrackData(track); piece && track.type != Track::Type::Unknown)
            pieces.emplace_back(piece)->SetStreamType(stream);
    }
    return pieces;
}

void OnReceivedAccessoryData(const std::vector<Track>& upstream, const std::vector<Track>& downstream,
                             uint32_t timeStamp) {
    QXKitBehaviour::Queue({.type = trackChange,
                           .timeStamp = timeStamp,
                           .aheadPortal = Translate(upstream, LoopwayStreamType::AheadPortal),
                           .behindPortal = Translate(downstream, LoopwayStreamType::BehindPortal)});
}

} // namespace

LoopwaySDKCallbacks::LoopwaySDKCallbacks(QXKitBehaviour& hub) : _hub(hub) {
    SubscribeToLink();
    SubscribeToReleases();
    SubscribeToCars();
    SubscribeToAccessories();
}

void LoopwaySDKCallbacks::SubscribeToLink() {
    Ble::LinkEvents& link = Ble::Events();
    link.OnSetVPIDSession.Add(this, &LoopwaySDKCallbacks::OnSetVPIDSession);
    link.OnDisconnectFromPeripheral.Add(this, &LoopwaySDKCallbacks::OnPeripheralDisconnect);
    link.OnReceiveData.Add(this, OnReceiveData);
    link.OnReceiveError.Add(this, [](Kolo::Error error) { Events().OnSDKError(error, std::nullopt, ""); });
    // std::cref passes the forwarded event by reference, so that event has to outlive this
    // subscription.
    link.OnOTAUpdateProgress.Add(this, std::cref(Events().OnOTAUpdateProgress));
    link.OnOTAUpdateDidSucceed.Add(this, std::cref(Events().OnOTAUpdateDidSucceed));
    link.OnDiscoverPeripheral.Add(this, [this](const Ble::Peripheral& portal) {
        // During a reconnection attempt a discovered portal is connected straight away and no
        // foundPeripheral event is queued. Otherwise the choice is left to the handlers of that
        // event.
        if (const auto connection = _hub.GetPortalConnectionManager(); connection->TryingToAutoReconnect())
            connection->ConnectTo(portal.address);
        else
            QXKitBehaviour::Queue(
                {.type = foundPeripheral, .portalName = portal.name, .portalAddress = portal.address});
    });
    Protocol::Events().OnReceivedDeviceInfo.Add(this, &LoopwaySDKCallbacks::OnReceivedDeviceInfo);
}

void LoopwaySDKCallbacks::SubscribeToReleases() {
    // The hub creates the client in OnAwake, before OnStart builds this adapter. With no client
    // there is nothing to subscribe to.
    if (const Ref<Kolo::Ota> client = Kolo::Ota::Shared()) {
        client->OnReceiveReleaseInfo.Add(this, std::cref(Events().OnReceiveReleaseInfo));
        client->OnReceiveError.Add(this, std::cref(Events().OnSDKError));
    }
}

void LoopwaySDKCallbacks::SubscribeToCars() {
    Protocol::PortalEvents& portal = Protocol::Events();
    portal.OnCarOnPortal.Add(this, OnCarOnPortal);
    portal.OnInfraredGateEvent.Add(this, OnInfraredGateEvent);
    portal.OnCarOffPortal.Add(this, [](const std::string& uid, uint32_t timeStamp) {
        QueueCarEvent(uid, {.type = carOffPortal, .timeStamp = timeStamp});
    });
    portal.OnCarDrivenByPortal.Add(this, [](const std::string& uid, const auto& measurement, uint32_t timeStamp) {
        QueueCarEvent(uid, {.type = carDriveBy, .speed = measurement.speed(), .timeStamp = timeStamp});
    });
    portal.OnReceivedCarHistory.Add(this, [this](const std::string& uid, const auto& sessions, uint32_t timeStamp) {
        if (uid.empty())
            return;
        // The key is the uid as reported, not the converted form used in car events;
        // HasOfflineDataToShow converts it when reading. Further reports for the same car are
        // appended.
        auto& cached = _hub.CachedOfflineRaceSessions[uid];
        for (const Kolo::Qelvo::OfflineRaceSession& session : sessions)
            cached.push_back({session.time_played(), session.top_speed(), session.scan_count()});
        QXKitBehaviour::Queue({.type = offlineDataReceived, .timeStamp = timeStamp});
    });
}

void LoopwaySDKCallbacks::SubscribeToAccessories() {
    Protocol::PortalEvents& portal = Protocol::Events();
    portal.OnBoosterAttached.Add(this, &LoopwaySDKCallbacks::OnBoosterAttached);
    portal.OnBoosterDetached.Add(this, &LoopwaySDKCallbacks::OnBoosterDetached);
    portal.OnReceivedAccessoryData.Add(this, OnReceivedAccessoryData);
    portal.OnReceivedAccessoryFirmware.Add(this, std::cref(Events().OnReceivedAccessoryFirmware));
    portal.OnFinishLineEvent.Add(
        this, [](int, uint32_t timeStamp) { QXKitBehaviour::Queue({.type = finishLine, .timeStamp = timeStamp}); });
    portal.OnReceivedBoosterRPM.Add(this, [this](int rpm, uint32_t timeStamp) {
        QXKitBehaviour::Queue({.type = boosterRPM, .boosterRpm = rpm, .timeStamp = timeStamp});
        // Takes effect at once, while the event waits for the next update. A speed equal to the
        // threshold does not count as redlining.
        _hub.redlining = rpm > QXKitBehaviour::redlineTreshhold;
    });
}

void LoopwaySDKCallbacks::OnSetVPIDSession() {
    // The event is only queued, so OnConnected below has already run when the handlers of connect
    // are called.
    QXKitBehaviour::Queue({.type = connect});
    _hub.GetPortalConnectionManager()->OnConnected();
}

void LoopwaySDKCallbacks::OnPeripheralDisconnect() {
    _hub.GetPortalConnectionManager()->HandlePortalDisconnect();
    _hub.GetPortalConnectionManager()->TryToReconnect();
}

void LoopwaySDKCallbacks::OnReceivedDeviceInfo(const Kolo::Qelvo::DeviceInfo& info) {
    // The booster state is settled before the information is forwarded, because the first battery
    // report after connecting posts an analytics event that includes BoosterConnected. Device
    // information has no time stamp here, so 0 is passed.
    if (info.accessory_attached())
        OnBoosterAttached(0);
    else
        OnBoosterDetached(0);
    Events().OnSDKReceivedDeviceInfo(info);
}

void LoopwaySDKCallbacks::OnBoosterAttached(uint32_t timeStamp) {
    // std::exchange returns the previous flag, so only a change from detached to attached gets
    // past this line. Repeated device information with the accessory still attached queues and
    // posts nothing more.
    if (std::exchange(_hub.BoosterConnected, true))
        return;
    QXKitBehaviour::Queue({.type = boosterAttached, .timeStamp = timeStamp});
    if (auto* analytics = Analytics())
        analytics->PostBoosterEvent(QXKitBehaviour::GetPortalUID());
}

void LoopwaySDKCallbacks::OnBoosterDetached(uint32_t timeStamp) {
    if (std::exchange(_hub.BoosterConnected, false))
        QXKitBehaviour::Queue({.type = boosterDetached, .timeStamp = timeStamp});
}

} // namespace Nimbra
