/*
 * Splits the dino battle into a component that binds the editor's data and a game mode that reads
 * it and runs the battle. The mode fetches the component in OnInit and drops it in OnDeInit, and
 * the hooks in between use it without a check. A drive-by goes through _carDriveByDataQueue to the
 * base class's car loading and returns in OnCarLoaded. Alongside, _lastDriveByCarApnQueue
 * remembers the latest cars for the outro.
 */
#pragma once

#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/modes/pylex_game_mode.h"

#include <deque>

namespace Engine {
class PlayableDirector;
}

namespace Pylex {

class PylexCarRootReplaceBehaviour;
class PylexRandomPlayablesBehaviour;

/// The editor data of the dino battle: its idle and outro timelines, the hit timelines with their car slots and the
/// voice-over of each moment.
class PylexDinoBattleGameModeBehaviour : public PylexGameModeBehaviour {
public:
    // One way to show a hit: a timeline to play and the slot that takes the car. The game mode
    // skips a missing timeline but needs the slot.
    struct CarHitAnimation {
        void Bind(Fields& fields);

        Ref<Engine::PlayableDirector> PlayableDirector;
        Ref<PylexCarRootReplaceBehaviour> CarRootReplaceBehaviour;
        /// A waiting drive-by is not shown before this hit has been held this long, in seconds.
        float MinHoldTime = 0;
    };

    void Bind(Fields& fields) override;

    const Ref<PylexRandomPlayablesBehaviour>& IntroRandomPlayablesBehaviour() const {
        return _introRandomPlayablesBehaviour;
    }
    const Ref<PylexRandomPlayablesBehaviour>& OutroRandomPlayablesBehaviour() const {
        return _outroRandomPlayablesBehaviour;
    }
    const std::vector<CarHitAnimation>& CarHitAnimationList() const { return _carHitAnimationList; }
    const PylexVOIdList& HitDinoPlayVOIdList() const { return _hitDinoPlayVOIdList; }
    const PylexVOIdList& MultipleHitDinoPlayVOIdList() const { return _multipleHitDinoPlayVOIdList; }
    const PylexVOIdList& DefeatDinoPlayVOIdList() const { return _defeatDinoPlayVOIdList; }
    const PylexVOIdList& EnterModeVOIdList() const { return _enterModeVOIdList; }
    const PylexVOIdList& InstructionsVOIdList() const { return _instructionsVOIdList; }
    const PylexVOIdList& ExitModeVOIdList() const { return _exitModeVOIdList; }
    const PylexVOIdList& OrDidHeExitModeVOIdList() const { return _orDidHeExitModeVOIdList; }
    const PylexVOIdList& PromptPlayVOIdList() const { return _promptPlayVOIdList; }
    int UseOrDidHeVOForOutroAnimationIndex() const { return _useOrDidHeVOForOutroAnimationIndex; }

private:
    Ref<PylexRandomPlayablesBehaviour> _introRandomPlayablesBehaviour;
    Ref<PylexRandomPlayablesBehaviour> _outroRandomPlayablesBehaviour;
    std::vector<CarHitAnimation> _carHitAnimationList;
    PylexVOIdList _hitDinoPlayVOIdList;
    PylexVOIdList _multipleHitDinoPlayVOIdList;
    PylexVOIdList _defeatDinoPlayVOIdList;
    PylexVOIdList _enterModeVOIdList;
    PylexVOIdList _instructionsVOIdList;
    PylexVOIdList _exitModeVOIdList;
    PylexVOIdList _orDidHeExitModeVOIdList;
    PylexVOIdList _promptPlayVOIdList;
    // The index in the outro list whose outro gets its own exit lines and the longer finishing
    // time. The default of -1 matches no entry.
    int _useOrDidHeVOForOutroAnimationIndex = -1;
};

/// The dino battle: every car driven through the portal hits the dinosaur for as much damage as its speed, and is
/// shown doing so; a while after the last hit the last three cars defeat it in an outro.
class PylexDinoBattleGameMode : public PylexGameMode {
public:
    // Also the number of car places an outro slot has filled or emptied.
    static constexpr int MaxLastDriveByQueueSize = 3;
    static constexpr int MaxCarDriveByQueueSize = 5;
    // In seconds. The two outro times serve twice: as the time left on the timeline at which
    // finishing begins, and as the minimum that finishing then lasts.
    static constexpr float FinishingTimeOutro = 2.0f;
    static constexpr float FinishingTimeOrDidHeOutro = 5.0f;
    // Used for a newly scanned car and for idling as well as for the home button.
    static constexpr float FinishingTimeHomeButton = 0.2f;
    // Applies while no hit has been shown; after the first, _finishAfterNoDriveByTime takes over.
    static constexpr float FinishAfterIdleTime = 180.0f;
    static constexpr float PlayPromptAfterSeconds = 30.0f;
    static constexpr float PlayInstructionsAfterSeconds = 15.0f;

    // A full battle goes from Playing through PreparingOutro and Outro to Finishing. The home
    // button or a new car can lead to Finishing early, and idling without a hit goes there
    // straight from Playing. Finishing lasts until the next OnStart.
    NESTED_NAMED_ENUM(GameState, Invalid, Playing, PreparingOutro, Outro, Finishing);

    struct CarDriveByData {
        int64_t APN = 0;
        // Filled with the damage, which is the converted speed cut to a whole number.
        int Speed = 0;
    };

    // These reasons go to BeginFinish, which keeps the first it is given in a game.
    const std::string FinishReasonUserIdling = "DinoBattleUserIdling";
    const std::string FinishReasonUserExit = "DinoBattleUserExit";
    const std::string FinishReasonUserScanNewCar = "DinoBattleUserScanNewCar";
    const std::string FinishReasonComplete = "DinoBattleComplete";

    std::string GetGameName() const override { return "DinoBattle"; }

    // Includes the damage of drive-bys whose cars are still waiting to be shown.
    int GetScore() const { return _score; }
    float PercentageTimeLeftUI() const;
    // Before the first hit the short limit does not apply, so there is no countdown to show.
    bool ShouldShowUITimer() const { return _hitAnimCount > 0 && _gameState == GameState::Playing; }
    // Must be above 0, as PercentageTimeLeftUI divides by it.
    void SetFinishAfterNoDriveByTime(float seconds) { _finishAfterNoDriveByTime = seconds; }
    GameState State() const { return _gameState; }
    int HitAnimCount() const { return _hitAnimCount; }
    const PylexVOList& HitDinoPlayVOList() const { return _hitDinoPlayVOList; }
    const PylexVOList& MultipleHitDinoPlayVOList() const { return _multipleHitDinoPlayVOList; }
    const PylexVOList& ExitModeVOList() const { return _exitModeVOList; }

    // Both callbacks start as functions that do nothing, because they are called without a check;
    // an empty std::function would throw.
    std::function<void()> OnGameModeStartOutro = [] {};
    std::function<void()> OnGameModeBeginFinish = [] {};

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnStart(const std::string& reason) override;
    void OnBeginFinish() override;
    void OnFinished() override;
    void OnUpdate(float dt) override;
    void OnCarOnPortal(PylexCarEvent car) override;
    void OnCarDriveBy(PylexCarEvent car) override;
    void OnCarLoaded(int64_t apn, Ref<SceneObject> car) override;
    void OnHomeButtonPressed() override;

private:
    void UpdatePlaying(float dt);
    void PlayHitAnimation(Ref<SceneObject> car);
    void StopHitAnimation();
    void PrepareOutro();
    void StartOutro();
    Ref<PylexCarRootReplaceBehaviour> OutroCarSlot(int outroIndex) const;
    void PlayMusic(int clip, bool syncTime, bool loop);

    Ref<PylexDinoBattleGameModeBehaviour> _behaviour;
    GameState _gameState = GameState::Invalid;
    int _score = 0;
    // Oldest first. An entry leaves when its car is requested.
    std::deque<CarDriveByData> _carDriveByDataQueue;
    PylexFriendlyRandomSelection _carHitAnimationRandomSelection;
    int _playingCarHitAnimationIndex = 0;
    bool _playingCarHitAnimation = false;
    float _playingCarHitTime = 0;
    // Refers to the car while its hit plays; the slot is what destroys it.
    Ref<SceneObject> _playingCarHitObject;
    // Showing a car does not remove it here, since the outro loads it again.
    std::deque<int64_t> _lastDriveByCarApnQueue;
    int _outroCarLoadingCount = 0;
    // Counts answers, failed loads included; the outro starts when it reaches
    // _outroCarLoadingCount.
    int _outroCarsLoadedCount = 0;
    int _hitAnimCount = 0;
    float _finishAfterNoDriveByTime = 5.0f;
    bool _exitHomeButton = false;
    bool _orDidHeOutro = false;
    PylexVOList _hitDinoPlayVOList;
    PylexVOList _multipleHitDinoPlayVOList;
    PylexVOList _defeatDinoPlayVOList;
    PylexVOList _enterModeVOList;
    PylexVOList _exitModeVOList;
    PylexVOList _orDidHeExitModeVOList;
    PylexPlayVOAfterTime _promptPlayVOAfterTime;
    PylexPlayVOAfterTime _instructionVOAfterTime;
};

} // namespace Pylex
