/*
 * Keeps per-car figures for one challenge while cars lap the track, and stamps the challenge's id
 * and type on telemetry events raised elsewhere. Construction subscribes the stamping handlers,
 * while StartChallenge subscribes the lap and pump handlers. Lap events pass through Admit, so
 * their figures grow only for scanned cars and stop once Succeed or Fail has run.
 * GetAndClearMetaData turns the figures into stats per car, then ends the stamping and empties the
 * tables, so it belongs at the end of a run.
 */
#include "loopway/challenges/loopway_challenge_tracker.h"

#include "app/analytics/event_dispatch.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_portal_output.h"
#include "loopway/loopway_utils.h"

namespace Loopway {

std::string FailedChallengeText(FailedChallengeReasons reason) {
    switch (reason) {
    case FailedChallengeReasons::TimeOut:
        return Localise(Strings("LW_FAIL_TimeOut"));
    case FailedChallengeReasons::OverPump:
        return Localise(Strings("LW_FAIL_OverPump"));
    case FailedChallengeReasons::EnergyOut:
        return Localise(Strings("LW_FAIL_EnergyOut"));
    case FailedChallengeReasons::RedlineLaunch:
        return Localise(Strings("LW_FAIL_RedlineLaunch"));
    case FailedChallengeReasons::MaxRPMLaunch:
        return Localise(Strings("LW_FAIL_MaxRPMLaunch"));
    case FailedChallengeReasons::LowAvgSpeed:
        return Localise(Strings("LW_FAIL_LowAvgSpeed"));
    case FailedChallengeReasons::LowAvgTime:
        return Localise(Strings("LW_FAIL_LowAvgTime"));
    case FailedChallengeReasons::AvgRPMHigh:
        return Localise(Strings("LW_FAIL_AvgRPMHigh"));
    case FailedChallengeReasons::Debug:
        return Localise(Strings("LW_FAIL_Debug"));
    // Reasons without a case, None among them, give an empty string.
    default:
        return {};
    }
}

LoopwayChallengeTracker::LoopwayChallengeTracker(ChallengeData challenge) : _challenge(std::move(challenge)) {
    if (const Ref<LoopwayPortalOutput> portal = LoopwayPortalOutput::Instance()) {
        portal->LoopwayTrackChangeTelemetry.Add(this, &LoopwayChallengeTracker::OnTrackChangeTelemetry);
        portal->LoopwayCarScanTelemetry.Add(this, &LoopwayChallengeTracker::OnCarScanTelemetry);
    }
    if (const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance())
        manager->LoopwayCarLapTelemetry.Add(this, &LoopwayChallengeTracker::OnCarLapTelemetry);
    // Added during construction, so it is on the event before outside code can subscribe.
    OnChallengeCompleted.Add(this, &LoopwayChallengeTracker::FireChallengeCompletedTelemetry);
}

// The handlers are registered with a raw this pointer, so they have to come off the longer-lived
// manager and portal before the tracker goes away.
LoopwayChallengeTracker::~LoopwayChallengeTracker() {
    if (const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance()) {
        manager->LapComplete.Remove(this, &LoopwayChallengeTracker::OnLapCompleted);
        manager->LapStarted.Remove(this, &LoopwayChallengeTracker::OnLapStarted);
        manager->PumpAction.Remove(this, &LoopwayChallengeTracker::OnPumpAction);
    }
    // Repeats the work when GetAndClearMetaData already ran, but covers a tracker that is dropped
    // without its figures being collected.
    StopStamping();
}

void LoopwayChallengeTracker::StartChallenge() {
    if (const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance()) {
        manager->LapComplete.Add(this, &LoopwayChallengeTracker::OnLapCompleted);
        manager->LapStarted.Add(this, &LoopwayChallengeTracker::OnLapStarted);
        manager->PumpAction.Add(this, &LoopwayChallengeTracker::OnPumpAction);
    }
    _challengeStarted = true;
}

bool LoopwayChallengeTracker::IsCarScanned(const std::string& uid) {
    CarFilterCriteria scanned;
    scanned.States = {CarData::CarState::Scanned};
    return std::ranges::any_of(PlayerInventory::GetAllCarData(scanned),
                               [&](const CarData& car) { return car.Uid() == uid; });
}

// Gate for lap events, with a side effect: an admitted car is also listed in _carsUidsOnTrack,
// which GetAndClearMetaData walks to build its result.
bool LoopwayChallengeTracker::Admit(const std::string& carUid, bool cheat) {
    if (HasCompletedChallenge || cheat)
        return false;
    // Looked up afresh on each event, so a car scanned in mid-challenge starts to count from its
    // next lap event.
    _shouldIgnoreChallengeProgress = !IsCarScanned(carUid);
    if (_shouldIgnoreChallengeProgress)
        return false;
    if (std::ranges::count(_carsUidsOnTrack, carUid) == 0)
        _carsUidsOnTrack.push_back(carUid);
    return true;
}

void LoopwayChallengeTracker::RecordTopSpeed(const std::string& carUid, float speed) {
    // try_emplace leaves an existing entry alone, so added tells a first reading from a later one.
    // Readings of 180, 150 and 210 store 180, keep 180, then store 210.
    const auto [entry, added] = _topSpeedsMPH.try_emplace(carUid, speed);
    if (!added)
        entry->second = std::max(entry->second, speed);
}

void LoopwayChallengeTracker::OnLapStarted(const std::string& carUid, int rpm, float speed, bool cheat) {
    if (!Admit(carUid, cheat))
        return;
    RecordTopSpeed(carUid, speed);
    // A goal of zero or less turns the count off. With a goal of 6000, launches at 5900, 6000 and
    // 7200 count as two, and a car that never reaches the goal gets no entry.
    if (_challenge.RPMGoal() > 0 && rpm >= _challenge.RPMGoal())
        ++_totalLaunchRPM[carUid];
}

void LoopwayChallengeTracker::OnLapCompleted(const std::string& carUid, float, float speed, int, bool cheat) {
    if (!Admit(carUid, cheat))
        return;
    RecordTopSpeed(carUid, speed);
    ++_totalLaps[carUid];
}

void LoopwayChallengeTracker::Succeed() {
    // Set before the event is raised, so listeners already see the challenge as over and Admit
    // refuses further laps.
    HasCompletedChallenge = true;
    OnChallengeCompleted(true, FailedChallengeReasons::None);
}

void LoopwayChallengeTracker::Fail(FailedChallengeReasons reason) {
    HasCompletedChallenge = true;
    OnChallengeCompleted(false, reason);
}

void LoopwayChallengeTracker::FireChallengeCompletedTelemetry(bool success, FailedChallengeReasons) {
    if (auto* analytics = Analytics())
        analytics->PostLoopwayEvent(_challenge, success);
    // Unsubscribes itself after the first completion, so raising the event again posts no second
    // analytics record.
    OnChallengeCompleted.Remove(this, &LoopwayChallengeTracker::FireChallengeCompletedTelemetry);
}

void LoopwayChallengeTracker::OnTrackChangeTelemetry(TrackChangeEvent& telemetry) {
    telemetry.challengeid = _challenge.TelemetryID();
    telemetry.challengedesc = EnumName(_challenge.Type());
}

void LoopwayChallengeTracker::OnCarLapTelemetry(CarLapEvent& telemetry) {
    telemetry.challengeid = _challenge.TelemetryID();
    telemetry.challengedesc = EnumName(_challenge.Type());
}

void LoopwayChallengeTracker::OnCarScanTelemetry(CarScannedEvent& telemetry) {
    telemetry.challengeid = _challenge.TelemetryID();
    telemetry.challengedesc = EnumName(_challenge.Type());
    // The record names the car by its instance id, the figures know it by its tag.
    const auto isTheCar = [&](const std::string& uid) {
        const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(uid);
        // A uid that resolves to no car counts as no match, which leaves the event's own values
        // untouched.
        return car && car->InstanceID() == telemetry.qelvo;
    };
    for (const auto& [uid, launches] : _totalLaunchRPM) {
        if (isTheCar(uid))
            telemetry.rpm = launches;
    }
    for (const auto& [uid, speed] : _topSpeedsMPH) {
        if (isTheCar(uid))
            telemetry.mph = speed;
    }
}

// Kept apart from the lap handlers because GetAndClearMetaData ends the stamping while the tracker
// still exists.
void LoopwayChallengeTracker::StopStamping() {
    if (const Ref<LoopwayPortalOutput> portal = LoopwayPortalOutput::Instance()) {
        portal->LoopwayTrackChangeTelemetry.Remove(this, &LoopwayChallengeTracker::OnTrackChangeTelemetry);
        portal->LoopwayCarScanTelemetry.Remove(this, &LoopwayChallengeTracker::OnCarScanTelemetry);
    }
    if (const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance())
        manager->LoopwayCarLapTelemetry.Remove(this, &LoopwayChallengeTracker::OnCarLapTelemetry);
}

std::map<std::string, OrderedMap<CarStats, float>> LoopwayChallengeTracker::GetAndClearMetaData(bool completedChallenge,
                                                                                                bool completedEvent) {
    std::map<std::string, OrderedMap<CarStats, float>> result;
    const Ref<LoopwayManagerBehaviour> manager = LoopwayManagerBehaviour::Instance();
    for (const std::string& uid : _carsUidsOnTrack) {
        const int laps = _totalLaps.contains(uid) ? _totalLaps.at(uid) : 0;
        const float top = _topSpeedsMPH.contains(uid) ? _topSpeedsMPH.at(uid) : 0;
        const float length = manager ? manager->TrackLengthTotal() : 0;
        // Track totals are read once, here, and multiplied by the car's laps: 2 jumps and 1 loop
        // over 3 laps give 6 jumps and 3 loops. Without a manager, length, jumps and loops are all
        // zero.
        const int jumps = (manager ? manager->TrackNumJumpsTotal() : 0) * laps;
        const int loops = (manager ? manager->TrackNumLoopsTotal() : 0) * laps;

        OrderedMap<CarStats, float> stats;
        stats[CarStats::DistanceDrivenP] = length * static_cast<float>(laps) * LoopwayUtils::SizeConversionToyToInGame;
        stats[CarStats::TopSpeedP] = top * LoopwayUtils::MilesPerHourToMetersPerSecond;
        // The completion marks go to every listed car, even one that started a lap but finished
        // none.
        if (completedChallenge)
            stats[CarStats::ChallengesCompletedP] = 1;
        if (completedEvent)
            stats[CarStats::TracksCompleteP] = 1;
        // Zero counts leave their key out of the stats, whereas distance and top speed are written
        // even when zero.
        if (laps > 0)
            stats[CarStats::TotalLapsP] = static_cast<float>(laps);
        if (jumps > 0)
            stats[CarStats::JumpsCompletedP] = static_cast<float>(jumps);
        if (loops > 0)
            stats[CarStats::LoopsCompletedP] = static_cast<float>(loops);
        // The result is keyed by instance id, not by the uid used in the tables. A car that can't
        // be resolved is left out.
        if (const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(uid))
            result[car->InstanceID()] = std::move(stats);
    }
    // Stamping ends before the tables are emptied, since OnCarScanTelemetry reads two of them. A
    // second call returns an empty map unless cars were admitted in between.
    StopStamping();
    _carsUidsOnTrack.clear();
    _topSpeedsMPH.clear();
    _totalLaps.clear();
    _totalLaunchRPM.clear();
    return result;
}

} // namespace Loopway
