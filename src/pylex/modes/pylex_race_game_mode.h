/*
 * Declares the race in two halves: a component that holds what was authored in the scene, and the
 * mode that plays it. The mode takes the component in OnInit and reads timelines, slots and
 * voice-over ids through its const getters. A drive-by passes from _carDriveByDataQueue to
 * _loadingCarDriveByData and then to an entry of _laneDriveBys, which BoardOfLane shows to the
 * outside. The protected hooks drive this; the public getters only report it.
 */
#pragma once

#include "pylex/audio/pylex_vo_manager.h"
#include "pylex/modes/pylex_game_mode.h"

#include <deque>

namespace Engine {
class Image;
class PlayableDirector;
class Text;
class TrailRenderer;
} // namespace Engine

namespace Pylex {

class PylexAdditiveTransformBehaviour;
class PylexCarRootReplaceBehaviour;

/// The editor data of the race: its three crossing slots with their outros, the start scene's timelines and the
/// voice-over of each moment.
class PylexRaceGameModeBehaviour : public PylexGameModeBehaviour {
public:
    struct CarCrossLineAnimation {
        void Bind(Fields& fields);

        // Engine:: is spelled out because the member has the same name as its type, and the bare
        // name would change its meaning within the struct.
        Ref<Engine::PlayableDirector> PlayableDirector;
        Ref<PylexCarRootReplaceBehaviour> CarRootReplaceBehaviour;
        Ref<PylexAdditiveTransformBehaviour> AdditiveTransformBehaviour;
        Ref<Engine::Text> SpeedText;
        Ref<Engine::Text> PositionText;
        Ref<Engine::Image> TheRestImage;
        Ref<Engine::PlayableDirector> OutroPlayableDirector;
        Ref<PylexCarRootReplaceBehaviour> OutroCarRootReplaceBehaviour;
        std::vector<Ref<Engine::TrailRenderer>> TrailRendererList;
    };

    void Bind(Fields& fields) override;

    const std::vector<CarCrossLineAnimation>& CarCrossLineAnimationList() const { return _carCrossLineAnimationList; }
    const Ref<Engine::PlayableDirector>& IntroIdlePlayableDirector() const { return _introIdlePlayableDirector; }
    const Ref<Engine::PlayableDirector>& IntroFinishPlayableDirector() const { return _introFinishPlayableDirector; }
    const Ref<Engine::PlayableDirector>& IntroResetPlayableDirector() const { return _introResetPlayableDirector; }
    // One list of ids for each place, the first car's at index 0. Its length decides up to which
    // car a place has a line of its own.
    const std::vector<PylexVOIdList>& CarPositionVOIdListList() const { return _carPositionVOIdListList; }
    const PylexVOIdList& RaceFollowersVOIdList() const { return _raceFollowersVOIdList; }
    const PylexVOIdList& EnterModeVOIdList() const { return _enterModeVOIdList; }
    const PylexVOIdList& InstructionsVOIdList() const { return _instructionsVOIdList; }
    const PylexVOIdList& ExitModeVOIdList() const { return _exitModeVOIdList; }
    const PylexVOIdList& PromptPlayVOIdList() const { return _promptPlayVOIdList; }

private:
    std::vector<CarCrossLineAnimation> _carCrossLineAnimationList;
    Ref<Engine::PlayableDirector> _introIdlePlayableDirector;
    Ref<Engine::PlayableDirector> _introFinishPlayableDirector;
    Ref<Engine::PlayableDirector> _introResetPlayableDirector;
    std::vector<PylexVOIdList> _carPositionVOIdListList;
    PylexVOIdList _raceFollowersVOIdList;
    PylexVOIdList _enterModeVOIdList;
    PylexVOIdList _instructionsVOIdList;
    PylexVOIdList _exitModeVOIdList;
    PylexVOIdList _promptPlayVOIdList;
};

/// The race: every car driven through the portal crosses the finish line on screen with its speed and position, three
/// side by side; more cars send the three to their outro. The race ends a while after the last car, after three
/// minutes without any, by the home button, or when a car is scanned for the first time.
class PylexRaceGameMode : public PylexGameMode {
public:
    // Counts waiting cars only; the one being loaded has already left the queue.
    static constexpr int MaxCarDriveByQueueSize = 5;
    // Also the size of _laneDriveBys and the least number of slots that Bind accepts.
    static constexpr int MaxAnimationSlots = 3;
    // Seconds a waiting car leaves the three before it on screen, counted from when it finds the
    // slots used up.
    static constexpr float HoldCarsTime = 0.5f;
    static constexpr int ShowTheRestImageAfterCarCount = 9;
    // Compared with the number of cars loaded, so the 15th car is the last that can get a follower
    // line.
    static constexpr int DontPlayGenericVOAfterCarCount = 15;
    static constexpr float FinishingTimeOutro = 0.5f;
    static constexpr float FinishingTimeHomeButton = 0.2f;
    static constexpr float FinishAfterIdleTime = 180.0f;
    static constexpr float PlayPromptAfterSeconds = 30.0f;
    static constexpr float PlayInstructionsAfterSeconds = 15.0f;

    // One accepted drive-by. Speed is already converted and cut to a whole number, and Position
    // starts at 1, so 0 means no car.
    struct CarDriveByData {
        int64_t APN = 0;
        int Speed = 0;
        int Position = 0;
    };

    /// What the board above a lane shows: the car that crossed the line there last, while it is on the line.
    struct LaneBoard {
        bool Shown = false;
        int Speed = 0;
        int Position = 0;
    };

    // These are const members of each object, not static ones, so a mode can't be assigned to
    // another.
    const std::string FinishReasonUserIdling = "RaceUserIdling";
    const std::string FinishReasonUserExit = "RaceUserExit";
    const std::string FinishReasonUserScanNewCar = "RaceUserScanNewCar";
    const std::string FinishReasonComplete = "RaceComplete";

    std::string GetGameName() const override { return "Race"; }

    float PercentageTimeLeftUI() const;
    // The timer is hidden until a car has been loaded, because before that the short limit behind
    // PercentageTimeLeftUI doesn't end the race.
    bool ShouldShowUITimer() const { return !Finishing() && CarLoadedCount() > 0; }
    // Replaces the limit in seconds, also during a race: the next update compares the idle time
    // with the new value.
    void FinishAfterNoDriveByTime(float seconds) { _finishAfterNoDriveByTime = seconds; }

    int CarDriveByCount() const { return _carDriveByCount; }
    int WaitingDriveByCount() const { return static_cast<int>(_carDriveByDataQueue.size()); }
    // Ranges from 0 to MaxAnimationSlots; the top value means that no slot is left until the
    // outros are over.
    int NextAnimationSlotIndex() const { return _nextAnimationSlotIndex; }
    bool OutroAnimationsPlaying() const { return _outroAnimationsPlaying; }
    const PylexVOList& EnterModeVOList() const { return _enterModeVOList; }
    const PylexVOList& ExitModeVOList() const { return _exitModeVOList; }
    const PylexVOList& RaceFollowersVOList() const { return _raceFollowersVOList; }
    const std::vector<PylexVOList>& CarPositionVOListList() const { return _carPositionVOListList; }
    /// Hidden for a lane outside the race's slots.
    LaneBoard BoardOfLane(int slotIndex) const;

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
    // Owns the car from the call on, and destroys it if the slot doesn't exist or refuses it.
    void PlayCrossLineAnimation(Ref<SceneObject> car, int speed, int position, int slotIndex);
    void SwapToOutroAnimation(int slotIndex);
    void ResetAllAnimations();
    bool AreAllHitAnimationsFinished() const;
    bool AreAllOutroAnimationsFinished() const;
    void PlayMusic(int clip, bool syncTime, bool loop);

    Ref<PylexRaceGameModeBehaviour> _behaviour;
    // First in, first out, so cars appear in the order of their positions.
    std::deque<CarDriveByData> _carDriveByDataQueue;
    // Written when a car enters a slot and not emptied with the slot; BoardOfLane tells by the
    // timeline's object whether an entry is current.
    std::array<CarDriveByData, MaxAnimationSlots> _laneDriveBys{};
    // Speed and position wait here because OnCarLoaded is handed only the APN and the car object.
    CarDriveByData _loadingCarDriveByData;
    // Counts accepted drive-bys, including those still queued, so it can be ahead of the number of
    // cars loaded.
    int _carDriveByCount = 0;
    int _nextAnimationSlotIndex = 0;
    // Keeps the outros from being started again on each update while a car goes on waiting.
    bool _outroAnimationsPlaying = false;
    float _finishAfterNoDriveByTime = 5.0f;
    float _holdCarsCountdown = 0;
    bool _playEnterVO = true;
    // Tells OnBeginFinish that the player chose to leave, which skips the exit line.
    bool _exitHomeButton = false;
    std::vector<PylexVOList> _carPositionVOListList;
    PylexVOList _raceFollowersVOList;
    PylexVOList _enterModeVOList;
    PylexVOList _exitModeVOList;
    PylexPlayVOAfterTime _promptPlayVOAfterTime;
    PylexPlayVOAfterTime _instructionVOAfterTime;
};

} // namespace Pylex
