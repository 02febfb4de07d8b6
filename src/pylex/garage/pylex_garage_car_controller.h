#pragma once

#include "pylex/modes/pylex_playable_director_queue.h"
#include "pylex/pylex.h"

#include <functional>
#include <memory>

namespace Pylex {

class PylexCarLoader;
class PylexGarageGameModeBehaviour;
struct PylexAudioSwapList;

/// Carries out the garage car's movements: each is a named transition of one to three timeline steps, each step picked
/// at random from its alternatives. A transition loads the new car, holds its queue at the step before the new car is
/// shown until the model has arrived, swaps the model into the garage's car slot and removes the old car when asked.
class PylexGarageCarAnimations {
public:
    struct CarTransitionData {
        std::string Name;
        int SwapInCarAnimationIndex = -1;
        bool RequestHideUI = false;
        std::vector<PylexRandomPlayableDirectorData> AnimationList;
    };

    void Init(Ref<PylexGarageGameModeBehaviour> behaviour, PylexCarLoader* carLoader,
              const PylexAudioSwapList* combustionToElectricCarAudioSwapList, int renderLayer,
              std::function<void()> onAnimationAboutToStart);
    void DeInit();
    void Update(float dt);
    void Reset();
    void ForceStopAnimations();

    bool TryPlayCarTransition(int64_t apnToLoad, bool removeCarAtEnd, std::string_view transitionName);
    bool TryForcePlayCarTransition(int64_t apnToLoad, bool removeCarAtEnd, std::string_view transitionName);
    bool TryGetCarTransitionData(std::string_view transitionName, CarTransitionData*& out);

    bool IsCarRequestQueuedOrActive(int64_t apn) const {
        return apn == _carApnLoadRequest || apn == _queuedCarInstanceApn || apn == _carInstanceApn;
    }
    bool HasCarRequestQueuedOrActive() const {
        return _carApnLoadRequest > 0 || _queuedCarInstanceApn > 0 || _carInstanceApn > 0;
    }
    bool IsPlaying() const { return _inited && _playableDirectorQueue && _playableDirectorQueue->IsPlaying(); }
    bool HasCarInstance() const { return static_cast<bool>(_carInstance); }
    int64_t CarInstanceApn() const { return _carInstanceApn; }
    int64_t CarApnLoadRequest() const { return _carApnLoadRequest; }
    const Ref<SceneObject>& CarInstance() const { return _carInstance; }
    bool IsCarTransitioning() const { return IsPlaying(); }
    bool RequestingHideUI() const { return _animationRequestedHideUI; }
    bool IsHoldingAtEndOfAnimationQueue() const {
        return _playableDirectorQueue && _playableDirectorQueue->IsHoldingAtEndOfQueue();
    }
    int OpenLoadRequestCount() const { return _openLoadRequestCount; }

private:
    void OnCarLoaded(int64_t apn, Ref<SceneObject> car);
    void RemoveCar();

    Ref<PylexGarageGameModeBehaviour> _behaviour;
    PylexCarLoader* _carLoader = nullptr;
    const PylexAudioSwapList* _combustionToElectricCarAudioSwapList = nullptr;
    int _renderLayer = 0;
    std::unique_ptr<PylexPlayableDirectorQueue> _playableDirectorQueue;
    int64_t _carInstanceApn = 0;
    Ref<SceneObject> _carInstance;
    int64_t _carApnLoadRequest = 0;
    int _openLoadRequestCount = 0;
    bool _removeCarAtEnd = false;
    bool _animationRequestedHideUI = false;
    int64_t _queuedCarInstanceApn = 0;
    Ref<SceneObject> _queuedCarInstance;
    std::vector<PylexPlayableDirectorQueue::QueueData> _reusableQueueData;
    std::vector<CarTransitionData> _carTransitionDataList;
    std::function<void()> _onAnimationAboutToStart;
    bool _inited = false;
    /// Load answers check it, so that an answer that comes after `DeInit` or destruction is dropped.
    std::shared_ptr<PylexGarageCarAnimations*> _alive;
};

/// Which car stands in the middle of the garage and how it gets there: drive in, drive out, swap one car for another,
/// raise it on the jack, lower it or throw it off.
class PylexGarageCarController {
public:
    NESTED_NAMED_ENUM(State, NoCar, EnteringToCentre, EnteringToJack, CarInCentre, CarOnJack, RaisingJack, LoweringJack,
                      Exiting);

    void Init(Ref<PylexGarageGameModeBehaviour> behaviour, PylexCarLoader* carLoader,
              const PylexAudioSwapList* combustionToElectricCarAudioSwapList, int renderLayer,
              std::function<void()> onAnimationAboutToStart);
    void DeInit();
    void Reset();
    void Update(float dt);

    void DesiredAPN(int64_t apn) { _desiredAPN = apn; }
    void UseJack(bool use) { _useJack = use; }
    void CanCarDriveAway(bool can) { _canCarDriveAway = can; }
    void InCollectionHub(bool in) { _inCollectionHub = in; }
    void UseFancyAnimations(bool use) { _useFancyAnimations = use; }

    int64_t CurrentAPN() const { return _animations ? _animations->CarInstanceApn() : 0; }
    int64_t LoadRequestAPN() const { return _animations ? _animations->CarApnLoadRequest() : 0; }
    bool IsTransitioning() const { return _animations && _animations->IsCarTransitioning(); }
    bool RequestingHideUI() const { return _animations && _animations->RequestingHideUI(); }
    bool IsHoldingAtEndOfAnimationQueue() const { return _animations && _animations->IsHoldingAtEndOfAnimationQueue(); }
    bool FirstUpdate() const { return _firstUpdate; }
    Ref<SceneObject> GetCarInstance() const { return _animations ? _animations->CarInstance() : Ref<SceneObject>(); }
    bool IsCarOnFullyOnJack() const { return _state == State::CarOnJack; }
    static bool IsAPNValid(int64_t apn) { return apn > 0; }
    State GetState() const { return _state; }
    PylexGarageCarAnimations* Animations() const { return _animations.get(); }

private:
    void CarAnimationAboutToStart();
    void Play(int64_t apnToLoad, bool removeCarAtEnd, std::string_view name, bool stopFirst);

    bool _inited = false;
    State _state = State::NoCar;
    std::unique_ptr<PylexGarageCarAnimations> _animations;
    int64_t _desiredAPN = 0;
    bool _useJack = false;
    bool _canCarDriveAway = true;
    bool _inCollectionHub = false;
    bool _useFancyAnimations = false;
    bool _firstUpdate = true;
    std::function<void()> _onAnimationAboutToStart;
};

} // namespace Pylex
