/*
 * Times cars around the track and turns their laps into speeds, statistics and analytics events.
 * Portal and gate events open a lap by storing a launch time per car in _carsDoingLaps; a later
 * event closes it through CountLap, which computes the speed and raises LapComplete. On tracks
 * with a finish gate _carsDoingLapsOrdered also keeps the launch order, because the gate doesn't
 * say which car crossed it. The rest watches the portal's rpm for pumps, deals with cars the
 * player has not scanned and loads the preview car.
 */
#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_request.h"
#include "app/core/routine_runner.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/ui/message_box/ui_message_box.h"
#include "audio/audio_manager_sound.h"
#include "carview/factory/car_factory.h"
#include "content/assets/asset_manager_context.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "gamedata/cars/car_data.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/cars/car_instance_data.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_utils.h"
#include "loopway/pieces/loopway_piece_behaviour.h"

namespace Loopway {
namespace {

/// Seconds between two readings of the portal's wrapping millisecond clock.
float LapSeconds(uint32_t end, uint32_t start) {
    // Unsigned subtraction stays right across a wrap of the clock: a start of 4294967000 and an
    // end of 500 give 796 ms, so 0.796 s. Converting to float before subtracting would break this.
    return static_cast<float>(end - start) / 1000;
}

/// The instance id of the player's scanned car with that tag, or none.
std::optional<std::string> ScannedInstanceOf(const std::string& uid) {
    const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(uid);
    if (!car)
        return std::nullopt;
    return car->InstanceID();
}

/// Sounds the refusal of a car that is not the player's and asks whether to leave.
std::shared_ptr<MessageBoxResult> CarNotScannedBefore() {
    AudioManagerUISound::PlayUISound("event:/UI/UI_Shop/UI_InValidScanPrompt");
    return UIMessageBox::Show(MessageBoxType::YesNo, Strings("MESSAGEBOX_CarNotOwned"),
                              Strings("MESSAGEBOX_CarNotOwnedBody"));
}

} // namespace

// False only for a campaign design that is not looped; there a drive-by just starts a run, and the
// finish gate ends it.
bool LoopwayManagerBehaviour::InLapMode() const {
    return _currentGameMode != GameMode::Campaign || !_designedConfiguration || _designedConfiguration->IsLooped;
}

// Returns the speed as reported and whether it was too high to believe. A speed above
// LoopwayMaxSpeed is cut to that limit and flagged: with a limit of 300, 450 would come back as
// 300 and true. The lap is still passed to LapComplete, and the flag lets listeners disregard it.
std::pair<float, bool> LoopwayManagerBehaviour::CountLap(const std::string& CarUID, float lapTime, float length,
                                                         int launchRev, bool finishLineUsed, bool report) {
    CheckForNewTrackConfig(CarUID);
    const float speed = length / lapTime * LoopwayUtils::SpeedConversion;
    const float reported = std::min(speed, static_cast<float>(LoopwayUtils::LoopwayMaxSpeed));
    const bool cheat = speed > static_cast<float>(LoopwayUtils::LoopwayMaxSpeed);
    LapComplete(CarUID, lapTime, reported, launchRev, cheat);
    if (report) {
        CarLapEvent lap;
        lap.rpm = _currentPumpRPM;
        lap.mph = reported;
        lap.laptime = lapTime;
        lap.finishlineused = finishLineUsed;
        LoopwayCarLapTelemetry(lap);
        if (auto* analytics = Analytics())
            analytics->PostCarLapEvent(CarUID, lap);
    }
    return {reported, cheat};
}

// Callers remove a car before appending it again, so it is queued once, at its latest launch, and
// the front is the car that has waited longest.
void LoopwayManagerBehaviour::RemoveFromOrdered(const std::string& uid) {
    std::erase(_carsDoingLapsOrdered, uid);
}

void LoopwayManagerBehaviour::OnCarDriveBy(const std::string& uid, float measuredSpeed, int rpm, uint32_t timeStamp) {
    const LogicTimer timer(*this);
    CarScanned(uid);
    const CarLapData lap{timeStamp, PortalRPM()};
    const float gateSpeed = measuredSpeed * LoopwayUtils::SpeedConversion;
    if (InLapMode()) {
        bool cheat = false;
        if (const auto running = _carsDoingLaps.find(uid); running != _carsDoingLaps.end()) {
            // In lap mode one passage both ends the running lap and starts the next from the same
            // timestamp, so no time is lost between laps. A lap that took too long isn't counted,
            // but the new one starts all the same.
            const float lapTime = LapSeconds(timeStamp, running->second.LaunchTimeStamp);
            if (lapTime < _trackTimeLimit)
                cheat = CountLap(uid, lapTime, _trackLengthTotal, running->second.LaunchRev, false,
                                 _currentGameMode != GameMode::FreePlay)
                            .second;
        }
        // Replaces the old launch only after CountLap has used its time and revs.
        _carsDoingLaps[uid] = lap;
        LapStarted(uid, rpm, std::min(gateSpeed, static_cast<float>(LoopwayUtils::LoopwayMaxSpeed)), cheat);
        if (const std::optional<std::string> instance = ScannedInstanceOf(uid)) {
            float& top = FreePlayCarStats[*instance][CarStats::TopSpeedP];
            top = std::max(top, gateSpeed * LoopwayUtils::MilesPerHourToMetersPerSecond);
        }
    } else if (_designedConfiguration && _designedConfiguration->IsFTUE) {
        // An FTUE run is complete as soon as the car drives by. Nothing is timed, so zeros are
        // passed and no launch is stored.
        LapStarted(uid, 0, 0, false);
        LapComplete(uid, 0, 0, 0, false);
    } else {
        _carsDoingLaps[uid] = lap;
        LapStarted(uid, rpm, std::min(gateSpeed, static_cast<float>(LoopwayUtils::LoopwayMaxSpeed)), false);
        RemoveFromOrdered(uid);
        // Queued for OnCarPassedFinish, which takes launches from the front.
        _carsDoingLapsOrdered.push_back(uid);
    }
    PlayAgilePortalEffect();
}

void LoopwayManagerBehaviour::OnCarOffPortal(const std::string& uid, uint32_t timestamp) {
    const LogicTimer timer(*this);
    CarScanned(uid);
    _carOnPortalUID.clear();
    float speed = 0;
    bool cheat = false;
    // Leaving the portal ends a lap only where the portal is also the finish: on a looped design,
    // or in Agile mode when the track is looped or has no finish gate.
    const bool endsLap = (_designedConfiguration && _trackIsLooped) ||
                         (_currentGameMode == GameMode::Agile && (!_trackIsUsingFinish || _trackIsLooped));
    if (const auto running = _carsDoingLaps.find(uid); endsLap && running != _carsDoingLaps.end()) {
        const float lapTime = LapSeconds(timestamp, running->second.LaunchTimeStamp);
        if (lapTime < _trackTimeLimit)
            std::tie(speed, cheat) = CountLap(uid, lapTime, _trackLengthTotal, running->second.LaunchRev, false, true);
    }
    // Carries the result of the lap just ended; speed is 0 and cheat false if none was counted.
    LapStarted(uid, PortalRPM(), speed, cheat);
    _carsDoingLaps[uid] = {timestamp, PortalRPM()};
    RemoveFromOrdered(uid);
    _carsDoingLapsOrdered.push_back(uid);
    PlayAgilePortalEffect();
}

void LoopwayManagerBehaviour::OnCarOnPortal(const std::string& uid, int64_t, uint32_t) {
    CarScanned(uid);
    _carOnPortalUID = uid;
    // A car back on the portal of an open track has abandoned its run. Its entry in the ordered
    // queue stays behind until a gate event or a new launch removes it.
    if (_designedConfiguration && !_designedConfiguration->IsLooped)
        _carsDoingLaps.erase(uid);
}

// The gate reports a time but no car, so the crossing is credited to the car that launched first.
// If A launched 40 s ago, B 5 s ago and the limit is 30 s, A's run is dropped and B gets the lap.
void LoopwayManagerBehaviour::OnCarPassedFinish(uint32_t timeStamp) {
    const LogicTimer timer(*this);
    const bool gateCounts =
        _currentGameMode == GameMode::Agile || (_currentGameMode == GameMode::Campaign && _designedConfiguration);
    if (_carsDoingLapsOrdered.empty() || _trackIsLooped || !gateCounts)
        return;
    std::string uid = _carsDoingLapsOrdered.front();
    _carsDoingLapsOrdered.erase(_carsDoingLapsOrdered.begin());
    if (!_carsDoingLaps.contains(uid))
        return;
    while (true) {
        // Copied, because the entry is erased on the next line while its launch data is still
        // needed.
        const CarLapData lap = _carsDoingLaps.at(uid);
        _carsDoingLaps.erase(uid);
        const float lapTime = LapSeconds(timeStamp, lap.LaunchTimeStamp);
        if (lapTime <= _trackTimeLimit) {
            // The distance here runs to the gate, unlike the full track length used for laps that
            // end at the portal.
            CountLap(uid, lapTime, _trackLengthToFinish, lap.LaunchRev, true, true);
            AudioManagerUISound::PlayUISound(SFX_FinishLineCrossed);
            return;
        }
        // Older laps over the limit are dropped on the way to the first that is within it.
        do {
            // When either collection runs out, no launch can be matched any more, so both are
            // emptied together to keep them in step.
            if (_carsDoingLaps.empty() || _carsDoingLapsOrdered.empty()) {
                _carsDoingLaps.clear();
                _carsDoingLapsOrdered.clear();
                return;
            }
            uid = _carsDoingLapsOrdered.front();
            _carsDoingLapsOrdered.erase(_carsDoingLapsOrdered.begin());
        } while (!_carsDoingLaps.contains(uid));
    }
}

void LoopwayManagerBehaviour::PlayAgilePortalEffect() {
    if (_currentGameMode != GameMode::Agile || !_portal || !IsBoosterConnected())
        return;
    if (const Ref<AgilePortalLoopwayPieceBehaviour> agile = _portal.As<AgilePortalLoopwayPieceBehaviour>())
        agile->PlayCarPassedVFX();
}

// Laps flagged as cheated add nothing to the statistics, and neither do laps in Agile mode.
void LoopwayManagerBehaviour::OnLapCompleted(const std::string& CarUID, float, float, int, bool CheatDetected) {
    if (!CheatDetected && _currentGameMode != GameMode::Agile)
        CollectStats(CarUID);
}

// Detects pumps as rises of more than 100 rpm above the last low. From 500, a reading of 650
// reports a pump of 150; 700 then only raises the peak. A fall to 580 is more than 100 below that
// peak and rearms detection, after which 560 becomes the new low and 670 reports a pump of 110.
void LoopwayManagerBehaviour::CheckForPumps() {
    const int r = PortalRPM();
    // A reference, so each assignment below updates _currentPumpRPM, which CountLap also reports.
    int& t = _currentPumpRPM;
    if (!_increasingRPM && r > t + 100) {
        PumpAction(r - t);
        _increasingRPM = true;
        t = r;
    } else if (t > r + 100) {
        _increasingRPM = false;
        t = r;
    } else {
        t = _increasingRPM ? std::max(t, r) : std::min(t, r);
    }

    const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
    const bool redlining = hub && hub->redlining;
    // The loop sound starts and stops only when the state changes, not on each call. A missing hub
    // counts as not redlining, so the sound ends if the hub goes away.
    if (redlining && !lastFrameRedlining)
        _redlineLoop = AudioManagerUISound::StartUILoopSound(SFX_Redlining);
    else if (!redlining && lastFrameRedlining)
        AudioManagerUISound::StopUILoopSound(_redlineLoop);
    lastFrameRedlining = redlining;
}

// A car that is not in the player's inventory adds nothing, not even to the session totals. Laps
// in free play add distance, loops and jumps but no lap count.
void LoopwayManagerBehaviour::CollectStats(const std::string& CarUID) {
    const float distance = _trackLengthTotal * LoopwayUtils::SizeConversionToyToInGame;
    const std::optional<std::string> instance = ScannedInstanceOf(CarUID);
    if (!instance)
        return;
    FreePlayCarStats[*instance][CarStats::DistanceDrivenP] += distance;
    if (_currentGameMode != GameMode::FreePlay)
        SessionPlayerStats[PlayerStats::PlayerLapsP] += 1;
    if (distance > 0)
        SessionPlayerStats[PlayerStats::PlayerDistanceP] += distance;
    if (_trackNumLoopsTotal > 0)
        SessionPlayerStats[PlayerStats::PlayerLoopsP] += static_cast<float>(_trackNumLoopsTotal);
    if (_trackNumJumpsTotal > 0)
        SessionPlayerStats[PlayerStats::PlayerJumpsP] += static_cast<float>(_trackNumJumpsTotal);
}

// Counts a layout the first time it is driven. The key joins the piece names in build order, such
// as ShortStraightCorner, so layouts that differ only in orientation are the same one.
void LoopwayManagerBehaviour::CheckForNewTrackConfig(const std::string& CarUID) {
    std::string layout;
    for (const int index : _currentPieces.BuildIndices())
        layout += EnumName(_currentPieces[index]->ID());
    if (!_trackConfigs.insert(layout).second)
        return;
    const std::optional<std::string> instance = ScannedInstanceOf(CarUID);
    if (!instance)
        return;
    FreePlayCarStats[*instance][CarStats::FreeplayCompleteP] += 1;
    if (_currentGameMode == GameMode::FreePlay || _currentGameMode == GameMode::Agile)
        SessionPlayerStats[PlayerStats::PlayerFreeplayCompleteP] += 1;
}

void LoopwayManagerBehaviour::AddLap(const std::string& CarUID) {
    if (_currentGameMode != GameMode::Agile)
        CollectStats(CarUID);
}

// Layouts driven before count as new again afterwards. The per-car figures go too, while
// SessionPlayerStats is kept.
void LoopwayManagerBehaviour::ClearTrackConfigs() {
    _trackConfigs.clear();
    FreePlayCarStats.clear();
}

void LoopwayManagerBehaviour::ResetCarsDoingLaps() {
    _carsDoingLaps.clear();
    _carsDoingLapsOrdered.clear();
}

bool LoopwayManagerBehaviour::IsCarScanned(const std::string& uid) {
    CarFilterCriteria scanned;
    scanned.States = {CarData::CarState::Scanned};
    const std::vector<CarData> cars = PlayerInventory::GetAllCarData(scanned);
    return std::ranges::any_of(cars, [&](const CarData& car) { return car.Uid() == uid; });
}

// Returns true whenever the car is not scanned, even if no message box can be shown; in that case
// neither handler is called.
bool LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(const std::string& CarUid, std::function<void()> YesHandler,
                                                            std::function<void()> NoHandler) {
    if (IsCarScanned(CarUid))
        return false;
    if (auto* analytics = Analytics())
        analytics->PostCarScannedEvent("InvalidPortal", CarUid, 0, 0, true);
    if (UIMessageBox::CanShowMessageBox())
        RoutineRunner::StartRoutine(CarNotScannedBeforeWithHandlers(std::move(YesHandler), std::move(NoHandler)));
    return true;
}

// The handlers are taken by value so that they live in the coroutine while it waits for the
// answer. A reply that did not succeed calls neither.
Routine LoopwayManagerBehaviour::CarNotScannedBeforeWithHandlers(std::function<void()> YesHandler,
                                                                 std::function<void()> NoHandler) {
    const std::shared_ptr<MessageBoxResult> reply = CarNotScannedBefore();
    co_await reply;
    if (!reply->DidSucceed)
        co_return;
    switch (reply->Data) {
    case MessageBoxButton::Yes:
        if (YesHandler)
            YesHandler();
        break;
    case MessageBoxButton::No:
        if (NoHandler)
            NoHandler();
        break;
    default:
        throw std::out_of_range("messageBoxButton: Unexpected button reply in Car-Scan MessageBox!");
    }
}

Routine LoopwayManagerBehaviour::LoadSelectedCar(std::shared_ptr<DataRequest> request, CarInstanceData car) {
    const Ref<CarFactory> factory = ApplicationBehaviour::CarFactory();
    if (factory) {
        const auto load = factory->LoadCarAsync(assetManagerContext.get(), car.APN, _portalParent);
        co_await load;
        // A failed load leaves no preview car; the factory has sent the game back already.
        if (load->DidSucceed && load->Data.CarInstance) {
            // The former car is destroyed only now that its successor has arrived.
            if (_previewCar)
                Destroy(_previewCar);
            _previewCar = load->Data.CarInstance;
            if (load->Data.EngineSound)
                load->Data.EngineSound->Release();
            // StartCarAnimation does nothing without an Animator, so one is ensured first. The car
            // then stays hidden unless a celebration is already under way.
            _previewCar->GetOrAddComponent<Animator>();
            _previewCar->SetActive(false);
            if (carShouldAnimate)
                StartCarAnimation(true);
        }
    }
    // Set whatever the outcome, so that a caller waiting on the request isn't held up by a failed
    // load.
    request->isDone = true;
}

} // namespace Loopway
