/*
 * Runs the dino battle as a small state machine on top of the hooks of PylexGameMode. A drive-by
 * scores at once and waits in a queue; UpdatePlaying takes one at a time and asks for its car, and
 * OnCarLoaded turns the answer into a hit animation. When no car has come for a while,
 * PrepareOutro loads the latest cars again, and the last answer starts the outro, which leads to
 * BeginFinish as it nears its end. _gameState decides what a loaded car is used for, so it must be
 * set before cars are queued.
 */
#include "pylex/modes/pylex_dino_battle_game_mode.h"

#include "engine/animation/timeline.h"
#include "loopway/loopway_utils.h"
#include "pylex/analytics/pylex_analytics_manager.h"
#include "pylex/core/pylex_car_records.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"
#include "pylex/modes/pylex_random_playables_behaviour.h"
#include "pylex/ui/pylex_timeline_utils.h"

namespace Pylex {

REGISTER_COMPONENT(PylexDinoBattleGameModeBehaviour);

void PylexDinoBattleGameModeBehaviour::CarHitAnimation::Bind(Fields& fields) {
    fields.Required("PlayableDirector", PlayableDirector);
    fields.Required("CarRootReplaceBehaviour", CarRootReplaceBehaviour);
    // Left out, it stays 0, and a waiting drive-by may replace the hit at the next update.
    fields.Optional("MinHoldTime", MinHoldTime);
}

void PylexDinoBattleGameModeBehaviour::Bind(Fields& fields) {
    PylexGameModeBehaviour::Bind(fields);
    fields.Required("_introRandomPlayablesBehaviour", _introRandomPlayablesBehaviour);
    fields.Required("_outroRandomPlayablesBehaviour", _outroRandomPlayablesBehaviour);
    fields.Required("_carHitAnimationList", _carHitAnimationList);
    fields.Optional("_hitDinoPlayVOIdList", _hitDinoPlayVOIdList);
    fields.Optional("_multipleHitDinoPlayVOIdList", _multipleHitDinoPlayVOIdList);
    fields.Optional("_defeatDinoPlayVOIdList", _defeatDinoPlayVOIdList);
    fields.Optional("_enterModeVOIdList", _enterModeVOIdList);
    fields.Optional("_instructionsVOIdList", _instructionsVOIdList);
    fields.Optional("_exitModeVOIdList", _exitModeVOIdList);
    fields.Optional("_orDidHeExitModeVOIdList", _orDidHeExitModeVOIdList);
    fields.Optional("_promptPlayVOIdList", _promptPlayVOIdList);
    fields.Optional("_useOrDidHeVOForOutroAnimationIndex", _useOrDidHeVOForOutroAnimationIndex);
}

// The share of the no-drive-by time still left: 0.6 after 2 idle seconds of the default 5. The
// clamp holds it at 0 when the idle timer runs past the limit, as it can while a car loads.
float PylexDinoBattleGameMode::PercentageTimeLeftUI() const {
    return std::clamp(1 - IdleTimer() / _finishAfterNoDriveByTime, 0.f, 1.f);
}

void PylexDinoBattleGameMode::OnInit() {
    _behaviour = Behaviour().As<PylexDinoBattleGameModeBehaviour>();
    _carDriveByDataQueue.clear();
    _lastDriveByCarApnQueue.clear();
    // Takes the highest index, not the count: four hit animations give 3.
    _carHitAnimationRandomSelection.Init(static_cast<int>(_behaviour->CarHitAnimationList().size()) - 1);
    PylexVOManager* vo = VOManager();
    _hitDinoPlayVOList.Init(_behaviour->HitDinoPlayVOIdList().IdList, false, vo);
    _multipleHitDinoPlayVOList.Init(_behaviour->MultipleHitDinoPlayVOIdList().IdList, false, vo);
    _defeatDinoPlayVOList.Init(_behaviour->DefeatDinoPlayVOIdList().IdList, false, vo);
    _enterModeVOList.Init(_behaviour->EnterModeVOIdList().IdList, false, vo);
    _exitModeVOList.Init(_behaviour->ExitModeVOIdList().IdList, false, vo);
    _orDidHeExitModeVOList.Init(_behaviour->OrDidHeExitModeVOIdList().IdList, false, vo);
    _promptPlayVOAfterTime.Init(_behaviour->PromptPlayVOIdList().IdList, PlayPromptAfterSeconds, true, true, vo);
    _instructionVOAfterTime.Init(_behaviour->InstructionsVOIdList().IdList, PlayInstructionsAfterSeconds, false, true,
                                 vo);
}

// PylexGameMode::DeInit calls this before it clears its own pointers.
void PylexDinoBattleGameMode::OnDeInit() {
    _promptPlayVOAfterTime.DeInit();
    _instructionVOAfterTime.DeInit();
    for (PylexVOList* list : {&_hitDinoPlayVOList, &_multipleHitDinoPlayVOList, &_defeatDinoPlayVOList,
                              &_enterModeVOList, &_exitModeVOList, &_orDidHeExitModeVOList})
        list->DeInit();
    _lastDriveByCarApnQueue.clear();
    _behaviour = {};
    _carDriveByDataQueue.clear();
    _carHitAnimationRandomSelection.DeInit();
}

// Clips are numbered in the order BuildMusic lists them: 0 intro, 1 main, 2 ending. Without an
// active blend list nothing happens.
void PylexDinoBattleGameMode::PlayMusic(int clip, bool syncTime, bool loop) {
    if (PylexAudioBlendList* music = ActiveMusicAudioBlendList())
        music->TryPlay(clip, syncTime, loop);
}

// The base class has just run Reset, so the idle timer and the count of loaded cars start at 0.
// The score is cleared in OnFinished instead.
void PylexDinoBattleGameMode::OnStart(const std::string& reason) {
    _gameState = GameState::Playing;
    _hitAnimCount = 0;
    _exitHomeButton = false;
    _orDidHeOutro = false;
    _behaviour->IntroRandomPlayablesBehaviour()->PlayNext();
    _outroCarLoadingCount = _outroCarsLoadedCount = 0;
    _carDriveByDataQueue.clear();
    _lastDriveByCarApnQueue.clear();
    PlayMusic(0, false, true);
    _enterModeVOList.PlayNext(true, true);
    if (PylexTelemetryTracker* telemetry = TelemetryTracker()) {
        telemetry->StartGame("DinoBattle", reason);
        telemetry->StartGameRound();
    }
    SetReadyToHideLoadingScreen(true);
}

// A supported car with a seen count of exactly 1 ends the battle, without an outro if none has
// begun.
void PylexDinoBattleGameMode::OnCarOnPortal(PylexCarEvent car) {
    if (car.IsSupported && CarRecords() && CarRecords()->GetCarSeenCount(car.Apn) == 1)
        BeginFinish(FinishingTimeHomeButton, FinishReasonUserScanNewCar);
}

void PylexDinoBattleGameMode::OnHomeButtonPressed() {
    // Must be set before BeginFinish, which calls OnBeginFinish at once; the flag keeps the exit
    // voice-over from playing there.
    _exitHomeButton = true;
    BeginFinish(FinishingTimeHomeButton, FinishReasonUserExit);
}

// Damage counts before the car is loaded or shown. With five drive-bys waiting, a further one is
// dropped whole: no damage, no telemetry and no place in the outro.
void PylexDinoBattleGameMode::OnCarDriveBy(PylexCarEvent car) {
    if (_gameState != GameState::Playing || static_cast<int>(_carDriveByDataQueue.size()) >= MaxCarDriveByQueueSize)
        return;
    // Trims to two entries so that the push makes three: A, B, C followed by D leaves B, C, D. A
    // car driven through twice takes two places.
    while (static_cast<int>(_lastDriveByCarApnQueue.size()) > MaxLastDriveByQueueSize - 1)
        _lastDriveByCarApnQueue.pop_front();
    _lastDriveByCarApnQueue.push_back(car.GetUsableAPN());
    // The cast cuts off the fraction: a converted speed of 87.9 does 87 damage.
    const int damage = static_cast<int>(car.Speed * LoopwayUtils::SpeedConversion);
    _carDriveByDataQueue.push_back({car.GetUsableAPN(), damage});
    _score += damage;
    if (PylexTelemetryTracker* telemetry = TelemetryTracker())
        telemetry->IncrementInteractions();
}

void PylexDinoBattleGameMode::OnUpdate(float dt) {
    if (_gameState == GameState::Outro) {
        const float finishing = _orDidHeOutro ? FinishingTimeOrDidHeOutro : FinishingTimeOutro;
        // Finishing begins while the timeline still has this much left, so the countdown covers
        // its tail and the exit voice-over is heard over it.
        if (_behaviour->OutroRandomPlayablesBehaviour()->TimeLeft() <= finishing)
            BeginFinish(finishing, FinishReasonComplete);
    } else if (_gameState == GameState::Playing) {
        UpdatePlaying(dt);
    }
}

// Does nothing but update the voice-over timers while a car loads, so cars are requested one by
// one. Waiting drive-bys go first. With none left, a battle with hits moves on to the outro after
// _finishAfterNoDriveByTime, and one without hits ends after the far longer FinishAfterIdleTime.
void PylexDinoBattleGameMode::UpdatePlaying(float dt) {
    if (!CarLoading()) {
        if (!_carDriveByDataQueue.empty()) {
            // The hold time advances inside the condition, so it counts the updates in which a
            // drive-by waits and no car loads. With a MinHoldTime of 2 and steps of 0.5, the
            // fourth such update lets the next car in.
            const bool held = _playingCarHitAnimation &&
                              (_playingCarHitTime += dt) >=
                                  _behaviour->CarHitAnimationList().at(_playingCarHitAnimationIndex).MinHoldTime;
            if (!_playingCarHitAnimation || held) {
                const CarDriveByData next = _carDriveByDataQueue.front();
                _carDriveByDataQueue.pop_front();
                QueueCarToLoad(next.APN);
                _promptPlayVOAfterTime.DisableTimer();
                _instructionVOAfterTime.DisableTimer();
            }
        } else if (_hitAnimCount > 0) {
            if (IdleTimer() >= _finishAfterNoDriveByTime)
                PrepareOutro();
        } else if (IdleTimer() >= FinishAfterIdleTime) {
            BeginFinish(FinishingTimeHomeButton, FinishReasonUserIdling);
        }
    }
    _promptPlayVOAfterTime.Update(dt);
    _instructionVOAfterTime.Update(dt);
}

void PylexDinoBattleGameMode::OnCarLoaded(int64_t, Ref<SceneObject> car) {
    if (_gameState == GameState::Playing) {
        // The old hit must end first: PlayHitAnimation returns at once while one is playing, and
        // the new car would be left without a slot.
        StopHitAnimation();
        PlayHitAnimation(car);
        ResetIdleTimer();
        // The base class counts the car before this call, so 1 means the first car of this game.
        if (CarLoadedCount() == 1)
            PlayMusic(1, true, true);
    } else if (_gameState == GameState::PreparingOutro) {
        // PlayNext is not called before StartOutro, so the cars loaded in this state go to the
        // outro that is about to play.
        const Ref<PylexCarRootReplaceBehaviour> slot =
            OutroCarSlot(_behaviour->OutroRandomPlayablesBehaviour()->NextPlayIndex());
        // A car that finds no place is destroyed but still counted below, as is a failed load;
        // otherwise the outro would wait for it forever.
        if (!slot || !slot->TrySwapInCarObject(car, _outroCarsLoadedCount)) {
            if (car)
                Destroy(car);
        }
        if (++_outroCarsLoadedCount >= _outroCarLoadingCount) {
            // Empties the places no car was loaded for: after two cars, place 2 gets null.
            for (int index = _outroCarsLoadedCount; slot && index < MaxLastDriveByQueueSize; ++index)
                slot->TrySwapInCarObject(nullptr, index);
            StartOutro();
        }
    } else if (car) {
        // Finishing has begun since the request, so nothing else would take the car.
        Destroy(car);
    }
}

// Gives null for an index outside the list or an empty entry, so callers must check.
Ref<PylexCarRootReplaceBehaviour> PylexDinoBattleGameMode::OutroCarSlot(int outroIndex) const {
    const auto& outros = _behaviour->OutroRandomPlayablesBehaviour()->PlayableDirectorList();
    if (outroIndex < 0 || outroIndex >= static_cast<int>(outros.size()) || !outros[outroIndex])
        return nullptr;
    return outros[outroIndex]->GetObject().GetComponent<PylexCarRootReplaceBehaviour>();
}

void PylexDinoBattleGameMode::PlayHitAnimation(Ref<SceneObject> car) {
    if (_playingCarHitAnimation)
        return;
    // _hitAnimCount still holds the hits before this one: the first hit gets its own line, the
    // third, fifth and so on the multiple-hit line, and the second none.
    if (_hitAnimCount == 0)
        _hitDinoPlayVOList.PlayNext(true, true);
    else if (_hitAnimCount % 2 == 0)
        _multipleHitDinoPlayVOList.PlayNext(true, true);
    _behaviour->IntroRandomPlayablesBehaviour()->StopAndReset();
    const int index = _carHitAnimationRandomSelection.SelectNext();
    const PylexDinoBattleGameModeBehaviour::CarHitAnimation& hit = _behaviour->CarHitAnimationList().at(index);
    hit.CarRootReplaceBehaviour->TrySwapInCarObject(car, 0);
    if (hit.PlayableDirector)
        PylexUIUtils::PlayPlayableDirector(*hit.PlayableDirector, true);
    _playingCarHitObject = car;
    _playingCarHitAnimationIndex = index;
    _playingCarHitAnimation = true;
    _playingCarHitTime = 0;
    ++_hitAnimCount;
}

// Undoes PlayHitAnimation and has the slot destroy the car. Without a playing hit it does nothing,
// so callers need not check.
void PylexDinoBattleGameMode::StopHitAnimation() {
    if (!_playingCarHitAnimation)
        return;
    const PylexDinoBattleGameModeBehaviour::CarHitAnimation& hit =
        _behaviour->CarHitAnimationList().at(_playingCarHitAnimationIndex);
    if (hit.PlayableDirector)
        PylexUIUtils::ResetPlayableDirector(*hit.PlayableDirector, true);
    hit.CarRootReplaceBehaviour->DestroyCarObjectsAndReset();
    _playingCarHitObject = {};
    _playingCarHitAnimation = false;
    _playingCarHitTime = 0;
}

// Reached after at least one hit, so one to three cars are queued and their answers start the
// outro. The last hit stays on screen until then.
void PylexDinoBattleGameMode::PrepareOutro() {
    _gameState = GameState::PreparingOutro;
    // Set before the first request, so that even an immediate answer is compared with the full
    // count.
    _outroCarLoadingCount = static_cast<int>(_lastDriveByCarApnQueue.size());
    _outroCarsLoadedCount = 0;
    for (const int64_t apn : _lastDriveByCarApnQueue)
        QueueCarToLoad(apn);
}

void PylexDinoBattleGameMode::StartOutro() {
    _gameState = GameState::Outro;
    StopHitAnimation();
    const Ref<PylexRandomPlayablesBehaviour> outro = _behaviour->OutroRandomPlayablesBehaviour();
    _behaviour->IntroRandomPlayablesBehaviour()->StopAndReset();
    // Read before PlayNext, while NextPlayIndex still names the outro about to play.
    _orDidHeOutro = outro->NextPlayIndex() == _behaviour->UseOrDidHeVOForOutroAnimationIndex();
    outro->PlayNext();
    _defeatDinoPlayVOList.PlayNext(true, true);
    OnGameModeStartOutro();
}

void PylexDinoBattleGameMode::OnBeginFinish() {
    _gameState = GameState::Finishing;
    if (PylexAudioBlendList* music = ActiveMusicAudioBlendList()) {
        // The ending follows the main clip; if no car has started that clip, the music just stops.
        if (music->IsPlaying(1))
            music->TryPlay(2, false, false);
        else
            music->Stop();
    }
    if (CarLoadedCount() > 0 && !_exitHomeButton)
        (_orDidHeOutro ? _orDidHeExitModeVOList : _exitModeVOList).PlayNext(true, true);
    OnGameModeBeginFinish();
}

// Runs before the base class resets its state. The car slots of all outros are emptied, whichever
// one was played.
void PylexDinoBattleGameMode::OnFinished() {
    if (PylexTelemetryTracker* telemetry = TelemetryTracker()) {
        telemetry->EndGameRound();
        telemetry->EndGame();
    }
    StopHitAnimation();
    _behaviour->IntroRandomPlayablesBehaviour()->StopAndReset();
    _behaviour->OutroRandomPlayablesBehaviour()->StopAndReset();
    for (int index = 0;
         index < static_cast<int>(_behaviour->OutroRandomPlayablesBehaviour()->PlayableDirectorList().size());
         ++index) {
        if (const Ref<PylexCarRootReplaceBehaviour> slot = OutroCarSlot(index))
            slot->DestroyCarObjectsAndReset();
    }
    _carDriveByDataQueue.clear();
    _score = 0;
    for (PylexVOList* list : {&_hitDinoPlayVOList, &_multipleHitDinoPlayVOList, &_defeatDinoPlayVOList,
                              &_orDidHeExitModeVOList, &_enterModeVOList})
        list->StopAnyInListAndReset();
    _promptPlayVOAfterTime.StopAnyInListAndReset();
    _instructionVOAfterTime.StopAnyInListAndReset();
    _promptPlayVOAfterTime.Reset();
    _instructionVOAfterTime.Reset();
    // Reset without the stop the other lists get, so an exit line still under way is not asked to
    // end.
    _exitModeVOList.Reset();
}

} // namespace Pylex
