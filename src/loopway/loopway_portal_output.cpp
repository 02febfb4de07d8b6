/*
 * Translates the hub's events into this component's own events and into analytics records. Simple
 * events are passed straight on from their handlers, while track reports are compared with the
 * cached lists, held back by a timed routine and only then published and copied to the current
 * lists. Three pairs of lists carry that state: cached for the last accepted report, current for
 * the last published layout, and saved deltas for what subscribers will be handed. A reset empties
 * all of them, so whatever the hub reports next counts as new track. RPM is stored as it arrives
 * and read by later drive-bys and scans.
 */
#include "loopway/loopway_portal_output.h"

#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_utils.h"

namespace Loopway {
namespace {

/// The bridge that woke last, of the running game.
struct LatestBridge {
    Ref<LoopwayPortalOutput> bridge;
};

using Type = QXKitEvent::Type;

// The mode falls back to an empty text without a manager, so records are still posted then.
std::string GameModeText() {
    const Ref<NimbraMetaStateContextManager> contexts = ApplicationBehaviour::NimbraMetaStateManager();
    return contexts ? contexts->GetCurrentGameModeSrting() : "";
}

std::string SelectedRaceId() {
    return DataManager::global().Get(Keys::SELECTED_RACE);
}

std::string TrackSetup() {
    const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
    return hub ? hub->TelemetryTrackSetup() : "";
}

// Compares the tag with each scanned car in turn; the first match wins, and a tag that no scanned
// car has gives nullopt.
std::optional<CarData> ScannedCarWithTag(const std::string& uid) {
    CarFilterCriteria scanned;
    scanned.States = {CarData::CarState::Scanned};
    for (CarData& car : PlayerInventory::GetAllCarData(scanned)) {
        if (car.Uid() == uid)
            return std::move(car);
    }
    return std::nullopt;
}

/// A new scan record of the player's car with that tag, or a blank one.
CarScannedEvent ScanRecordOf(const std::string& uid) {
    // An empty tag skips the lookup and gives the blank record. The pointer passed below refers to
    // this local, so it is good only until the function returns.
    const std::optional<CarData> car = uid.empty() ? std::nullopt : PlayerInventory::GetPhysicalCarFromUID(uid);
    return AnalyticsManager::EventDispatch::PartialInitCarscannedEvent(car ? &*car : nullptr);
}

} // namespace

Ref<LoopwayPortalOutput> LoopwayPortalOutput::Instance() {
    return Global<LatestBridge>().bridge;
}

void LoopwayPortalOutput::Bind(Fields& fields) {
    fields.Optional("_showDebugTTY", _showDebugTTY);
    fields.Optional("_waitTime", _waitTime);
}

void LoopwayPortalOutput::OnAwake() {
    Global<LatestBridge>().bridge = this;
    // This sets capacity only; longer deltas still fit.
    _savedDeltaForward.reserve(20);
    _savedDeltaBehind.reserve(20);
}

void LoopwayPortalOutput::OnStart() {
    // The reset comes before Subscribe, so no hub handler registered here can fill the lists and
    // then have them emptied by the start-up reset.
    ResetLoopwayStreams();
    LoopwayReset();
    Subscribe();
}

void LoopwayPortalOutput::OnDestroy() {
    // The routine uses this component's lists and events, so it is stopped before anything else is
    // taken down.
    _accumulateTrackChangeRoutine.Stop();
    Unsubscribe();
    _currentConfigAheadPortal.clear();
    _currentConfigBehindPortal.clear();
}

// Every registration here has its counterpart in Unsubscribe; a handler added to one must be added
// to the other, or the hub keeps calling a destroyed component.
void LoopwayPortalOutput::Subscribe() {
    QXKitBehaviour::Register(Type::carOnPortal, this, &LoopwayPortalOutput::OnCarOnPortal);
    QXKitBehaviour::Register(Type::carOffPortal, this, &LoopwayPortalOutput::OnCarOffPortal);
    QXKitBehaviour::Register(Type::carDriveBy, this, &LoopwayPortalOutput::OnCarDriveBy);
    QXKitBehaviour::Register(Type::finishLine, this, &LoopwayPortalOutput::OnFinishLine);
    QXKitBehaviour::Register(Type::trackChange, this, &LoopwayPortalOutput::OnTrackChanged);
    QXKitBehaviour::Register(Type::boosterRPM, this, &LoopwayPortalOutput::ReadRPM);
    QXKitBehaviour::Register(Type::boosterAttached, this, &LoopwayPortalOutput::OnBoosterAttached);
    QXKitBehaviour::Register(Type::boosterDetached, this, &LoopwayPortalOutput::OnBoosterDetached);
    QXKitBehaviour::Register(Type::connect, this, &LoopwayPortalOutput::OnDeviceConnect);
}

void LoopwayPortalOutput::Unsubscribe() {
    QXKitBehaviour::DeRegister(Type::carOnPortal, this, &LoopwayPortalOutput::OnCarOnPortal);
    QXKitBehaviour::DeRegister(Type::carOffPortal, this, &LoopwayPortalOutput::OnCarOffPortal);
    QXKitBehaviour::DeRegister(Type::carDriveBy, this, &LoopwayPortalOutput::OnCarDriveBy);
    QXKitBehaviour::DeRegister(Type::finishLine, this, &LoopwayPortalOutput::OnFinishLine);
    QXKitBehaviour::DeRegister(Type::trackChange, this, &LoopwayPortalOutput::OnTrackChanged);
    QXKitBehaviour::DeRegister(Type::boosterRPM, this, &LoopwayPortalOutput::ReadRPM);
    QXKitBehaviour::DeRegister(Type::boosterAttached, this, &LoopwayPortalOutput::OnBoosterAttached);
    QXKitBehaviour::DeRegister(Type::boosterDetached, this, &LoopwayPortalOutput::OnBoosterDetached);
    QXKitBehaviour::DeRegister(Type::connect, this, &LoopwayPortalOutput::OnDeviceConnect);
}

void LoopwayPortalOutput::ReadRPM(const QXKitEvent& event) {
    RPM = event.boosterRpm;
}

void LoopwayPortalOutput::OnFinishLine(const QXKitEvent& event) {
    CarPassedFinish(event.timeStamp);
}

void LoopwayPortalOutput::OnCarOffPortal(const QXKitEvent& event) {
    CarOffPortal(event.id, event.timeStamp);
}

void LoopwayPortalOutput::OnCarDriveBy(const QXKitEvent& event) {
    // The drive-by event brings no engine speed of its own into this call: RPM is whatever the
    // last boosterRPM event left, 0 before the first. Subscribers get the raw speed reading, and
    // only the telemetry record converts it.
    CarDriveBy(event.id, event.speed, RPM, event.timeStamp);
    FireShortCarScannedTelemetry(event.id, event.speed, RPM);
}

void LoopwayPortalOutput::OnCarOnPortal(const QXKitEvent& event) {
    int64_t apn = event.apn;
    // A model number of 0 counts as unknown and is looked up by tag among the scanned cars. If
    // that gives no car, or again 0, neither the event nor the telemetry goes out, so CarOnPortal
    // subscribers never receive 0 from here.
    if (apn == 0) {
        const std::optional<CarData> car = ScannedCarWithTag(event.id);
        if (!car || car->APN() == 0)
            return;
        apn = car->APN();
    }
    CarOnPortal(event.id, apn, event.timeStamp);
    FireLongCarScannedTelemetry(event.id);
}

void LoopwayPortalOutput::OnBoosterAttached(const QXKitEvent&) {
    // Attaching is announced before the reset and detaching after it. A BoosterAttached subscriber
    // can therefore still read the old layout, while a BoosterDetached subscriber finds the lists
    // empty.
    BoosterAttached();
    ResetLoopwayStreams();
}

void LoopwayPortalOutput::OnBoosterDetached(const QXKitEvent&) {
    ResetLoopwayStreams();
    BoosterDetached();
}

void LoopwayPortalOutput::OnDeviceConnect(const QXKitEvent&) {
    ResetLoopwayStreams();
}

void LoopwayPortalOutput::RebuildFromPortal() {
    const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
    if (!hub || !hub->BoosterConnected)
        return;
    // The made-up event takes the same path as a real report, including the comparison and the
    // wait. If the hub's lists equal the cached ones, nothing follows from it.
    QXKitEvent event;
    event.type = Type::trackChange;
    hub->GetTrackConfig(event.aheadPortal, event.behindPortal);
    OnTrackChanged(event);
}

void LoopwayPortalOutput::ResetLoopwayStreams() {
    // LoopwayTrackChanged is not raised for the emptying; LoopwayReset is the only sign that the
    // old layout is gone. A wait in progress is not stopped: when it ends it finds cached and
    // current both empty, and publishes nothing unless a new report was accepted meanwhile.
    for (PieceConfigList* list : {&_currentConfigAheadPortal, &_currentConfigBehindPortal, &_cachedConfigAheadPortal,
                                  &_cachedConfigBehindPortal, &_savedDeltaForward, &_savedDeltaBehind})
        list->clear();
    LoopwayReset();
    TrackChangeEvent reset;
    reset.context = "Reset";
    reset.gamemode = GameModeText();
    reset.eventid = SelectedRaceId();
    PostTrackChange(reset);
}

void LoopwayPortalOutput::OnTrackChanged(const QXKitEvent& event) {
    if (!IsBoosterConnected())
        return;
    // Every report that gets this far restarts the wait, even one that turns out to hold no
    // change. With a wait of 1 second, reports at 0 and 0.6 seconds lead to publication at about
    // 1.6.
    _timer = _waitTime;
    PieceConfigList behindDeltas, aheadDeltas;
    if (!HasChanged(&event.behindPortal, &event.aheadPortal, &_cachedConfigBehindPortal, &_cachedConfigAheadPortal,
                    behindDeltas, aheadDeltas))
        return;
    // With no routine running, a change is stored and a wait begins. During a wait it only
    // replaces the stored lists, which the routine reads when the time is up. The remaining case,
    // running but no longer waiting, arises when a LoopwayTrackChanged subscriber causes a report,
    // since the routine does not suspend after its wait.
    if (!_accumulateTrackChangeRoutine.IsRunning() || _waiting) {
        _savedDeltaBehind = behindDeltas;
        _savedDeltaForward = aheadDeltas;
        _cachedConfigAheadPortal = event.aheadPortal;
        _cachedConfigBehindPortal = event.behindPortal;
        if (!_accumulateTrackChangeRoutine.IsRunning())
            _accumulateTrackChangeRoutine = RoutineRunner::StartRoutine(AccumulateTrackChanges());
        return;
    }
    // A report that arrives while a published change is being handed out starts the streams over.
    _accumulateTrackChangeRoutine.Stop();
    _accumulateTrackChangeRoutine = {};
    // The reset must come before the rebuild. Otherwise the hub's lists could equal the cached
    // ones, HasChanged would answer false and the track would not be published again.
    ResetLoopwayStreams();
    RebuildFromPortal();
}

bool LoopwayPortalOutput::HasChanged(const PieceConfigList* receivedBehind, const PieceConfigList* receivedAhead,
                                     const PieceConfigList* cachedBehind, const PieceConfigList* cachedAhead,
                                     PieceConfigList& behindDeltas, PieceConfigList& aheadDeltas) {
    behindDeltas.clear();
    aheadDeltas.clear();
    // A missing list means no change, and the deltas stay empty.
    if (!receivedBehind || !receivedAhead || !cachedBehind || !cachedAhead)
        return false;
    const bool sameBehind = AreConfigurationsTheSame(*receivedBehind, *cachedBehind);
    // FindDelta posts telemetry as it compares, so it runs just once for each side; another call
    // would post the same records again.
    behindDeltas = FindDelta(*cachedBehind, *receivedBehind);
    const bool sameAhead = AreConfigurationsTheSame(*receivedAhead, *cachedAhead);
    aheadDeltas = FindDelta(*cachedAhead, *receivedAhead);
    if (sameBehind && sameAhead)
        return false;
    // Without a manager the track is treated as open, and a difference on either side is enough.
    const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance();
    if (!manager || !manager->TrackIsLooped())
        return true;
    // Around a ring, a new split between the two sides is no change.
    const auto combine = [](PieceConfigList& combined, const PieceConfigList& ahead, const PieceConfigList& behind) {
        combined.clear();
        combined.insert(combined.end(), ahead.begin(), ahead.end());
        combined.insert(combined.end(), behind.rbegin(), behind.rend());
    };
    // Both sides are listed outward from the portal, so the behind side is reversed to make one
    // walk round the ring. Ahead [Loop, Corner, Jump] with behind [Finish] gives Loop, Corner,
    // Jump, Finish; ahead [Loop, Corner] with behind [Finish, Jump] gives the same, provided the
    // orientations match too.
    combine(combinedReceivedConfig, *receivedAhead, *receivedBehind);
    combine(combinedCurrentConfig, *cachedAhead, *cachedBehind);
    return !AreConfigurationsTheSame(combinedReceivedConfig, combinedCurrentConfig);
}

// A null entry equals nothing, not even another null, so a list that holds one differs even from
// itself. Two empty lists are equal.
bool LoopwayPortalOutput::AreConfigurationsTheSame(const PieceConfigList& newConfig, const PieceConfigList& oldConfig) {
    return std::ranges::equal(newConfig, oldConfig, [](const auto& a, const auto& b) {
        return a && b && a->ID() == b->ID() && a->Orientation() == b->Orientation();
    });
}

bool LoopwayPortalOutput::AreConfigurationsTheSame(const PieceConfigList& newConfig, const PieceConfigList& oldConfig,
                                                   PieceConfigList& delta) {
    // The old list goes first here, the reverse of this method's own parameters. The call also
    // posts a telemetry record for each difference it finds.
    delta = FindDelta(oldConfig, newConfig);
    return AreConfigurationsTheSame(newConfig, oldConfig);
}

// Compares by position and does not look for shifted pieces. With equal orientations, old [Loop,
// Corner, Jump] and new [Loop, Jump] give the old Loop, the new Jump and null: an Add for Jump at
// 1 and a Remove for Jump at 2, but no record for the Corner.
PieceConfigList LoopwayPortalOutput::FindDelta(const PieceConfigList& oldConfig, const PieceConfigList& newConfig) {
    const size_t length = std::max(oldConfig.size(), newConfig.size());
    PieceConfigList delta;
    delta.reserve(length);
    const auto adjacent = [](const PieceConfigList& list, size_t position) {
        // The neighbour is the piece one step nearer the portal; at position 0, or beside a null
        // entry, the portal itself stands in.
        return position == 0 || !list[position - 1] ? LoopwayIDs::Portal : list[position - 1]->ID();
    };
    for (size_t p = 0; p < length; ++p) {
        // This test must come first, as it keeps the later branches from indexing past the new
        // list. Here the old list is the longer one, so its index is valid.
        if (p >= newConfig.size()) {
            delta.push_back(nullptr);
            if (oldConfig[p])
                TrackChangeTelemetry(*oldConfig[p], adjacent(oldConfig, p), static_cast<int>(p), true);
        } else if (p < oldConfig.size() && oldConfig[p] && newConfig[p] &&
                   LoopwayUtils::IsPieceConsideredSame(*oldConfig[p], *newConfig[p])) {
            delta.push_back(oldConfig[p]);
        } else {
            delta.push_back(newConfig[p]);
            if (newConfig[p])
                TrackChangeTelemetry(*newConfig[p], adjacent(newConfig, p), static_cast<int>(p), false);
        }
    }
    return delta;
}

void LoopwayPortalOutput::TrackChangeTelemetry(const LoopwayPieceConfiguration& piece, LoopwayIDs adjacent,
                                               int position, bool removed) {
    TrackChangeEvent change;
    change.tracksetup = TrackSetup();
    change.context = removed ? "Remove" : "Add";
    change.piecetype = EnumName(piece.ID());
    change.trackorientation = EnumName(piece.Orientation());
    change.gamemode = GameModeText();
    change.launchdistance = position;
    change.adjacentpiece = EnumName(adjacent);
    // Counts the last published layout, so the change being recorded is not in it yet. Adding a
    // third piece ahead of two published ones, with none behind, gives a size of 2 and a launch
    // distance of 2.
    change.circuitsize = static_cast<int>(_currentConfigAheadPortal.size() + _currentConfigBehindPortal.size());
    change.eventid = SelectedRaceId();
    PostTrackChange(change);
}

Routine LoopwayPortalOutput::AccumulateTrackChanges() {
    _waiting = true;
    // OnTrackChanged can raise the timer again between frames, which prolongs this loop instead of
    // starting a second routine.
    while (_timer > 0) {
        co_await NextFrame{};
        _timer -= Time::Delta();
    }
    // Cleared before publishing, so that OnTrackChanged can tell a report caused by a subscriber
    // from one that arrives during the wait.
    _waiting = false;
    // Compares with the published layout, not the previous report: a corner pulled off and put
    // back within the wait publishes nothing.
    if (!AreConfigurationsTheSame(_cachedConfigBehindPortal, _currentConfigBehindPortal) ||
        !AreConfigurationsTheSame(_cachedConfigAheadPortal, _currentConfigAheadPortal)) {
        // Subscribers are handed copies, because one of them may trigger a reset that clears the
        // saved lists while they are being read.
        const PieceConfigList behind = _savedDeltaBehind;
        const PieceConfigList ahead = _savedDeltaForward;
        LoopwayTrackChanged(behind, ahead);
        // Updated after the event, so a subscriber that reads the current lists during it still
        // sees the previous layout.
        _currentConfigBehindPortal = _cachedConfigBehindPortal;
        _currentConfigAheadPortal = _cachedConfigAheadPortal;
    }
    _accumulateTrackChangeRoutine = {};
}

void LoopwayPortalOutput::FireShortCarScannedTelemetry(const std::string& uid, float speed, int rpm) {
    CarScannedEvent scan = ScanRecordOf(uid);
    scan.scantype = "Short";
    scan.rpm = rpm;
    // The factor is 2.23694 * 64 * 0.5, about 71.58, so a reading of 2 is recorded as roughly 143
    // mph.
    scan.mph = speed * LoopwayUtils::SpeedConversion;
    PostCarScan(scan);
}

void LoopwayPortalOutput::FireLongCarScannedTelemetry(const std::string& uid) {
    CarScannedEvent scan = ScanRecordOf(uid);
    const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
    // Without a hub the scan counts as a long one.
    scan.scantype = hub && hub->ShouldBeInFastMode() ? "FastMode" : "LONG";
    scan.rpm = RPM;
    scan.mph = 0;
    PostCarScan(scan);
}

void LoopwayPortalOutput::PostTrackChange(TrackChangeEvent& change) {
    // Subscribers get the record by reference before analytics does, so anything they change in it
    // is sent too. Without analytics they are the only receivers.
    LoopwayTrackChangeTelemetry(change);
    if (auto* analytics = Analytics())
        analytics->PostTrackChangeEvent(change);
}

void LoopwayPortalOutput::PostCarScan(CarScannedEvent& scan) {
    // The shared fields are filled in first, so subscribers and analytics both see a complete
    // record.
    scan.eventid = SelectedRaceId();
    scan.gamemode = GameModeText();
    scan.tracksetup = TrackSetup();
    LoopwayCarScanTelemetry(scan);
    if (auto* analytics = Analytics())
        analytics->PostCarScannedEvent(scan);
}

REGISTER_COMPONENT(LoopwayPortalOutput);

} // namespace Loopway
