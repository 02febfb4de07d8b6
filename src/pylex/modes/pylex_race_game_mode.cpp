/*
 * Runs the race from drive-bys to cars on screen. OnCarDriveBy numbers and queues the cars it
 * accepts, OnUpdate takes one at a time from the queue to be loaded, and OnCarLoaded sends the
 * loaded car to the next slot with the speed and position kept in _loadingCarDriveByData. Once the
 * three slots are used, a waiting car leads to the outros, after which the slots are emptied and
 * filled again from the first. OnUpdate also ends the race on idle time, and OnFinished puts the
 * counters back so that the next race numbers its cars from 1.
 */
#include "pylex/modes/pylex_race_game_mode.h"

#include "engine/animation/timeline.h"
#include "engine/rendering/particles.h"
#include "engine/ui/graphics.h"
#include "loopway/loopway_utils.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/garage/pylex_ambient_animations.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"
#include "pylex/ui/pylex_timeline_utils.h"

namespace Pylex {

REGISTER_COMPONENT(PylexRaceGameModeBehaviour);

// The directors and car roots are required because the race dereferences them without a null
// check. The texts, the image and the additive transform are tested before use, so a slot may
// leave them out.
void PylexRaceGameModeBehaviour::CarCrossLineAnimation::Bind(Fields& fields) {
    fields.Required("PlayableDirector", PlayableDirector);
    fields.Required("CarRootReplaceBehaviour", CarRootReplaceBehaviour);
    fields.Optional("AdditiveTransformBehaviour", AdditiveTransformBehaviour);
    fields.Optional("SpeedText", SpeedText);
    fields.Optional("PositionText", PositionText);
    fields.Optional("TheRestImage", TheRestImage);
    fields.Required("OutroPlayableDirector", OutroPlayableDirector);
    fields.Required("OutroCarRootReplaceBehaviour", OutroCarRootReplaceBehaviour);
    fields.Optional("TrailRendererList", TrailRendererList);
}

void PylexRaceGameModeBehaviour::Bind(Fields& fields) {
    PylexGameModeBehaviour::Bind(fields);
    fields.Required("_carCrossLineAnimationList", _carCrossLineAnimationList);
    fields.Required("_introIdlePlayableDirector", _introIdlePlayableDirector);
    fields.Required("_introFinishPlayableDirector", _introFinishPlayableDirector);
    fields.Required("_introResetPlayableDirector", _introResetPlayableDirector);
    fields.Optional("_carPositionVOIdListList", _carPositionVOIdListList);
    fields.Optional("_raceFollowersVOIdList", _raceFollowersVOIdList);
    fields.Optional("_enterModeVOIdList", _enterModeVOIdList);
    fields.Optional("_instructionsVOIdList", _instructionsVOIdList);
    fields.Optional("_exitModeVOIdList", _exitModeVOIdList);
    fields.Optional("_promptPlayVOIdList", _promptPlayVOIdList);
    // The race steps through MaxAnimationSlots entries from the start of this list, so a shorter
    // one has to fail at load. A longer list is accepted, but only its first three slots receive
    // cars.
    if (_carCrossLineAnimationList.size() < PylexRaceGameMode::MaxAnimationSlots)
        throw LoadError(fmt::format("the race needs {} crossing slots, not {}", PylexRaceGameMode::MaxAnimationSlots,
                                    _carCrossLineAnimationList.size()));
}

// With the default limit of 5 seconds, 2 idle seconds give 1 - 2 / 5 = 0.6. The idle time can pass
// the limit while a car is loading or queued; 6 seconds would give -0.2, which the clamp turns
// into 0.
float PylexRaceGameMode::PercentageTimeLeftUI() const {
    return std::clamp(1 - IdleTimer() / _finishAfterNoDriveByTime, 0.f, 1.f);
}

void PylexRaceGameMode::OnInit() {
    _behaviour = Behaviour().As<PylexRaceGameModeBehaviour>();
    _carDriveByDataQueue.clear();
    PylexVOManager* vo = VOManager();
    _carPositionVOListList.clear();
    // One list is built for each finishing place, in order: index 0 speaks for the first car. The
    // clear above keeps a second OnInit from appending a second set behind the first.
    for (const PylexVOIdList& ids : _behaviour->CarPositionVOIdListList())
        _carPositionVOListList.emplace_back().Init(ids.IdList, false, vo);
    _raceFollowersVOList.Init(_behaviour->RaceFollowersVOIdList().IdList, false, vo);
    _enterModeVOList.Init(_behaviour->EnterModeVOIdList().IdList, false, vo);
    _exitModeVOList.Init(_behaviour->ExitModeVOIdList().IdList, false, vo);
    _promptPlayVOAfterTime.Init(_behaviour->PromptPlayVOIdList().IdList, PlayPromptAfterSeconds, true, true, vo);
    _instructionVOAfterTime.Init(_behaviour->InstructionsVOIdList().IdList, PlayInstructionsAfterSeconds, false, true,
                                 vo);
}

void PylexRaceGameMode::OnDeInit() {
    _promptPlayVOAfterTime.DeInit();
    _instructionVOAfterTime.DeInit();
    _exitModeVOList.DeInit();
    _enterModeVOList.DeInit();
    _raceFollowersVOList.DeInit();
    for (PylexVOList& list : _carPositionVOListList)
        list.DeInit();
    _carPositionVOListList.clear();
    // From here on BoardOfLane reports hidden lanes, as it tests _behaviour; the other methods
    // that use it don't, so they must not run between OnDeInit and the next OnInit.
    _behaviour = {};
    _carDriveByDataQueue.clear();
}

// Clip 0 plays until the first car is loaded, clip 1 while cars race and clip 2 once at the end.
// Without an active music list the call does nothing.
void PylexRaceGameMode::PlayMusic(int clip, bool syncTime, bool loop) {
    if (PylexAudioBlendList* music = ActiveMusicAudioBlendList())
        music->TryPlay(clip, syncTime, loop);
}

void PylexRaceGameMode::OnStart(const std::string& reason) {
    PylexUIUtils::PlayPlayableDirector(*_behaviour->IntroResetPlayableDirector(), true);
    PylexUIUtils::PlayPlayableDirector(*_behaviour->IntroIdlePlayableDirector(), true);
    PlayMusic(0, false, true);
    _carDriveByDataQueue.clear();
    // The welcome is only requested here and spoken by the first OnUpdate in which the mode is
    // active. A car driving by before that withdraws the request.
    _playEnterVO = true;
    _exitHomeButton = false;
    _holdCarsCountdown = HoldCarsTime;
    if (PylexTelemetryTracker* telemetry = TelemetryTracker()) {
        telemetry->StartGame("Race", reason);
        telemetry->StartGameRound();
    }
    SetReadyToHideLoadingScreen(true);
}

void PylexRaceGameMode::OnCarOnPortal(PylexCarEvent car) {
    // The count is compared with 1 and not 0, so the records must already include this scan when
    // the event arrives. A car that is not supported, or a lack of records, leaves the race
    // running.
    if (car.IsSupported && CarRecords() && CarRecords()->GetCarSeenCount(car.Apn) == 1)
        BeginFinish(FinishingTimeHomeButton, FinishReasonUserScanNewCar);
}

void PylexRaceGameMode::OnHomeButtonPressed() {
    // Set before BeginFinish, because OnBeginFinish reads it to leave out the exit voice-over.
    _exitHomeButton = true;
    BeginFinish(FinishingTimeHomeButton, FinishReasonUserExit);
}

void PylexRaceGameMode::OnCarDriveBy(PylexCarEvent car) {
    _playEnterVO = false;
    // With five cars already waiting, a further one is dropped before it is counted. Positions
    // therefore have no gaps: the next accepted car gets the number the dropped one would have
    // had.
    if (static_cast<int>(_carDriveByDataQueue.size()) >= MaxCarDriveByQueueSize)
        return;
    // The position is fixed on arrival, not on loading, so it is the count before the increment
    // plus one. The cast cuts off the fraction of the converted speed: 212.9 becomes 212.
    _carDriveByDataQueue.push_back(
        {car.GetUsableAPN(), static_cast<int>(car.Speed * LoopwayUtils::SpeedConversion), _carDriveByCount + 1});
    ++_carDriveByCount;
    if (PylexTelemetryTracker* telemetry = TelemetryTracker())
        telemetry->IncrementInteractions();
}

void PylexRaceGameMode::OnUpdate(float dt) {
    if (Finishing() || !IsActive())
        return;
    if (_playEnterVO) {
        _enterModeVOList.PlayNext(true, true);
        _playEnterVO = false;
    }
    // Only one car may load at a time, because _loadingCarDriveByData has room for the speed and
    // position of just one.
    if (!CarLoading()) {
        if (!_carDriveByDataQueue.empty()) {
            // The index goes from 0 to 3. At 3 every slot has been used, so a fourth car stays in
            // the queue and starts the hold countdown instead of being loaded.
            if (_nextAnimationSlotIndex < MaxAnimationSlots) {
                _loadingCarDriveByData = _carDriveByDataQueue.front();
                _carDriveByDataQueue.pop_front();
                QueueCarToLoad(_loadingCarDriveByData.APN);
                _promptPlayVOAfterTime.DisableTimer();
                _instructionVOAfterTime.DisableTimer();
            } else if (!_outroAnimationsPlaying) {
                // The countdown runs only while a car is waiting for a slot, and may go below zero
                // until the animation check passes too. It is set back to HoldCarsTime for the
                // next group of three.
                _holdCarsCountdown -= dt;
                if (_holdCarsCountdown <= 0 && AreAllHitAnimationsFinished()) {
                    for (int slot = 0; slot < MaxAnimationSlots; ++slot)
                        SwapToOutroAnimation(slot);
                    _outroAnimationsPlaying = true;
                    _holdCarsCountdown = HoldCarsTime;
                }
            }
        }
        // This comes after the loading step, so a waiting car is taken from the queue on the next
        // update, when the index is 0 again.
        if (_outroAnimationsPlaying && AreAllOutroAnimationsFinished()) {
            ResetAllAnimations();
            _nextAnimationSlotIndex = 0;
            _outroAnimationsPlaying = false;
        }
        // CarLoading() is asked again because the step above may have just queued a car, and the
        // race must not end with one on its way.
        if (!CarLoading() && _carDriveByDataQueue.empty()) {
            // Once a car has been loaded the short limit applies, 5 seconds by default; before
            // that only the 180 seconds count. If the short limit is set above 180, the second
            // test ends the race first, with the idling reason.
            if (IdleTimer() >= _finishAfterNoDriveByTime && CarLoadedCount() > 0)
                BeginFinish(FinishingTimeOutro, FinishReasonComplete);
            else if (IdleTimer() >= FinishAfterIdleTime)
                BeginFinish(FinishingTimeHomeButton, FinishReasonUserIdling);
        }
    }
    _promptPlayVOAfterTime.Update(dt);
    _instructionVOAfterTime.Update(dt);
}

void PylexRaceGameMode::OnCarLoaded(int64_t, Ref<SceneObject> car) {
    if (Finishing()) {
        // The car of a drive-by accepted before the race began to finish has no slot to go to.
        if (car)
            Destroy(car);
        return;
    }
    // The idle time counts from the moment a car appears, so a slow load doesn't use up the time
    // left for the next driver.
    ResetIdleTimer();
    PlayCrossLineAnimation(car, _loadingCarDriveByData.Speed, _loadingCarDriveByData.Position, _nextAnimationSlotIndex);
    _loadingCarDriveByData = {};
    ++_nextAnimationSlotIndex;
    const int loaded = CarLoadedCount();
    // The first car ends the start scene: the intro's finish timeline plays and the music changes
    // to clip 1, started with syncTime set.
    if (loaded == 1) {
        PylexUIUtils::ResetPlayableDirector(*_behaviour->IntroResetPlayableDirector(), true);
        PylexUIUtils::PlayPlayableDirector(*_behaviour->IntroFinishPlayableDirector(), true);
        PlayMusic(1, true, true);
    }
    // With three position lists, cars 1 to 3 get the line of their place, cars 4 to 15 a general
    // follower line, and later cars none.
    if (loaded <= static_cast<int>(_carPositionVOListList.size()))
        _carPositionVOListList[static_cast<size_t>(loaded - 1)].PlayNext(true, true);
    else if (loaded <= DontPlayGenericVOAfterCarCount)
        _raceFollowersVOList.PlayNext(false, true);
}

// Takes over the car: it ends up in the slot's car root or is destroyed, as no caller keeps it.
// The texts are set before the timeline starts, so the previous car's numbers don't show.
void PylexRaceGameMode::PlayCrossLineAnimation(Ref<SceneObject> car, int speed, int position, int slotIndex) {
    const auto& slots = _behaviour->CarCrossLineAnimationList();
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) {
        if (car)
            Destroy(car);
        return;
    }
    const PylexRaceGameModeBehaviour::CarCrossLineAnimation& slot = slots[static_cast<size_t>(slotIndex)];
    // The slot list may be longer than _laneDriveBys, which has exactly MaxAnimationSlots entries.
    // The APN stays 0, since the lane board uses only speed and position.
    if (slotIndex < MaxAnimationSlots)
        _laneDriveBys[static_cast<size_t>(slotIndex)] = {0, speed, position};
    if (slot.SpeedText)
        slot.SpeedText->SetText(std::to_string(speed));
    // Position 9 is still shown as a number; from 10 on the text is emptied and the image takes
    // its place.
    const bool showNumber = position <= ShowTheRestImageAfterCarCount;
    if (slot.PositionText)
        slot.PositionText->SetText(showNumber ? std::to_string(position) : std::string());
    if (slot.TheRestImage)
        slot.TheRestImage->SetEnabled(!showNumber);
    if (!slot.CarRootReplaceBehaviour->TrySwapInCarObject(car) && car)
        Destroy(car);
    PylexUIUtils::PlayPlayableDirector(*slot.PlayableDirector, true);
}

PylexRaceGameMode::LaneBoard PylexRaceGameMode::BoardOfLane(int slotIndex) const {
    if (!_behaviour || slotIndex < 0 || slotIndex >= MaxAnimationSlots)
        return {};
    const auto& slots = _behaviour->CarCrossLineAnimationList();
    if (slotIndex >= static_cast<int>(slots.size()))
        return {};
    const auto& director = slots[static_cast<size_t>(slotIndex)].PlayableDirector;
    const CarDriveByData& car = _laneDriveBys[static_cast<size_t>(slotIndex)];
    // Shown follows the timeline's object and not the stored data. Speed and position of an
    // earlier car stay in _laneDriveBys and are still returned while Shown is false.
    return {director && director->GetObject().ActiveInHierarchy(), car.Speed, car.Position};
}

void PylexRaceGameMode::SwapToOutroAnimation(int slotIndex) {
    const PylexRaceGameModeBehaviour::CarCrossLineAnimation& slot =
        _behaviour->CarCrossLineAnimationList().at(static_cast<size_t>(slotIndex));
    // The car is fetched before Reset empties the root. Plain Reset is used here, not
    // DestroyCarObjectsAndReset, because the same car goes on into the outro.
    const Ref<SceneObject> car = slot.CarRootReplaceBehaviour->GetCarObject();
    slot.CarRootReplaceBehaviour->Reset();
    PylexUIUtils::ResetPlayableDirector(*slot.PlayableDirector, true);
    if (!slot.OutroCarRootReplaceBehaviour->TrySwapInCarObject(car) && car)
        Destroy(car);
    PylexUIUtils::PlayPlayableDirector(*slot.OutroPlayableDirector, true);
}

// Goes through every authored slot, used or not, so it can be called in any phase of the race.
// Cars in both the crossing and the outro root are destroyed.
void PylexRaceGameMode::ResetAllAnimations() {
    for (const PylexRaceGameModeBehaviour::CarCrossLineAnimation& slot : _behaviour->CarCrossLineAnimationList()) {
        PylexUIUtils::ResetPlayableDirector(*slot.PlayableDirector, true);
        slot.CarRootReplaceBehaviour->DestroyCarObjectsAndReset();
        if (slot.AdditiveTransformBehaviour)
            slot.AdditiveTransformBehaviour->Reset();
        PylexUIUtils::ResetPlayableDirector(*slot.OutroPlayableDirector, true);
        slot.OutroCarRootReplaceBehaviour->DestroyCarObjectsAndReset();
        // Trails are cleared so that nothing drawn behind the old car remains when the slot is
        // used again.
        for (const Ref<TrailRenderer>& trail : slot.TrailRendererList) {
            if (trail)
                trail->Clear();
        }
    }
    PylexUIUtils::ResetPlayableDirector(*_behaviour->IntroIdlePlayableDirector(), true);
    PylexUIUtils::ResetPlayableDirector(*_behaviour->IntroFinishPlayableDirector(), true);
}

bool PylexRaceGameMode::AreAllHitAnimationsFinished() const {
    const auto& slots = _behaviour->CarCrossLineAnimationList();
    return std::any_of(slots.begin(), slots.begin() + MaxAnimationSlots, [](const auto& slot) {
        return PylexUIUtils::HasPlayableDirectorFinished(*slot.PlayableDirector);
    });
}

bool PylexRaceGameMode::AreAllOutroAnimationsFinished() const {
    const auto& slots = _behaviour->CarCrossLineAnimationList();
    return std::any_of(slots.begin(), slots.begin() + MaxAnimationSlots, [](const auto& slot) {
        return PylexUIUtils::HasPlayableDirectorFinished(*slot.OutroPlayableDirector);
    });
}

void PylexRaceGameMode::OnBeginFinish() {
    if (PylexAudioBlendList* music = ActiveMusicAudioBlendList()) {
        // Clip 1 playing means that a car has started the race, so the closing clip follows once.
        // Otherwise the intro music just stops.
        if (music->IsPlaying(1))
            music->TryPlay(2, false, false);
        else
            music->Stop();
    }
    if (CarLoadedCount() > 0 && !_exitHomeButton)
        _exitModeVOList.PlayNext(true, true);
}

void PylexRaceGameMode::OnFinished() {
    if (PylexTelemetryTracker* telemetry = TelemetryTracker()) {
        telemetry->EndGameRound();
        telemetry->EndGame();
    }
    ResetAllAnimations();
    _loadingCarDriveByData = {};
    _carDriveByDataQueue.clear();
    _outroAnimationsPlaying = false;
    // OnStart doesn't touch these counters, so they have to return to zero here; otherwise the
    // next race would go on counting positions and could begin with its slots already used up.
    _carDriveByCount = 0;
    _nextAnimationSlotIndex = 0;
    for (PylexVOList& list : _carPositionVOListList)
        list.Reset();
    _raceFollowersVOList.StopAnyInListAndReset();
    _enterModeVOList.StopAnyInListAndReset();
    _promptPlayVOAfterTime.StopAnyInListAndReset();
    _instructionVOAfterTime.StopAnyInListAndReset();
    _promptPlayVOAfterTime.Reset();
    _instructionVOAfterTime.Reset();
    _exitModeVOList.Reset();
}

} // namespace Pylex
