/*
 * Brings cars into the garage, out of it and onto the jack through named transitions. The
 * controller's Update compares the wanted car with the present one and picks a transition by
 * state. The animations class then loads the car, queues the timelines and holds the queue until
 * the car can be swapped in. Both parts advance only through Update, and Init must come first.
 */
#include "pylex/garage/pylex_garage_car_controller.h"

#include "app/core/util.h"
#include "pylex/core/pylex_car_loader.h"
#include "pylex/garage/pylex_car_root_replace_behaviour.h"
#include "pylex/modes/pylex_garage_game_mode_behaviour.h"

namespace Pylex {

void PylexGarageCarAnimations::Init(Ref<PylexGarageGameModeBehaviour> behaviour, PylexCarLoader* carLoader,
                                    const PylexAudioSwapList* combustionToElectricCarAudioSwapList, int renderLayer,
                                    std::function<void()> onAnimationAboutToStart) {
    _behaviour = behaviour;
    _carLoader = carLoader;
    _combustionToElectricCarAudioSwapList = combustionToElectricCarAudioSwapList;
    _renderLayer = renderLayer;
    _onAnimationAboutToStart = std::move(onAnimationAboutToStart);
    _playableDirectorQueue = std::make_unique<PylexPlayableDirectorQueue>();
    _playableDirectorQueue->Init();
    _carTransitionDataList.clear();
    if (_behaviour) {
        for (const auto& record : _behaviour->CarTransitionAnimationList())
            _carTransitionDataList.push_back({record.Name, record.SwapInCarAnimationIndex, record.RequestHideUI,
                                              PylexGarageGameModeBehaviour::CreateRandomPlayableDirectorData(record)});
    }
    // Load callbacks hold this weakly. Once DeInit has dropped it, a car that arrives late is
    // destroyed instead of reaching an object that is shut down.
    _alive = std::make_shared<PylexGarageCarAnimations*>(this);
    _inited = true;
}

void PylexGarageCarAnimations::DeInit() {
    _inited = false;
    _alive.reset();
    _onAnimationAboutToStart = {};
    _carTransitionDataList.clear();
    _reusableQueueData.clear();
    if (_playableDirectorQueue) {
        _playableDirectorQueue->DeInit();
        _playableDirectorQueue.reset();
    }
    _behaviour = {};
}

// The pointer leads into the transition list, which Init and DeInit clear, so it must not be kept
// beyond them.
bool PylexGarageCarAnimations::TryGetCarTransitionData(std::string_view transitionName, CarTransitionData*& out) {
    for (CarTransitionData& data : _carTransitionDataList) {
        if (EqualsIgnoreCase(data.Name, transitionName)) {
            out = &data;
            return true;
        }
    }
    out = nullptr;
    return false;
}

// Refuses when a transition is running or the name is unknown, before any field has changed, so a
// refusal leaves the running transition alone. An apnToLoad of 0 plays the timelines without
// loading a car.
bool PylexGarageCarAnimations::TryPlayCarTransition(int64_t apnToLoad, bool removeCarAtEnd,
                                                    std::string_view transitionName) {
    CarTransitionData* transition = nullptr;
    if (!_inited || _playableDirectorQueue->IsPlaying() || !TryGetCarTransitionData(transitionName, transition))
        return false;
    // Set before the load is requested, because OnCarLoaded compares the arriving car with it.
    _carApnLoadRequest = apnToLoad;
    _removeCarAtEnd = removeCarAtEnd;
    _animationRequestedHideUI = transition->RequestHideUI;
    if (apnToLoad > 0 && _carLoader) {
        ++_openLoadRequestCount;
        _carLoader->RequestLoadCar(
            apnToLoad, [alive = std::weak_ptr<PylexGarageCarAnimations*>(_alive)](int64_t apn, Ref<SceneObject> car) {
                if (const auto self = alive.lock())
                    (*self)->OnCarLoaded(apn, car);
                else if (car)
                    Destroy(car);
            });
    }
    _reusableQueueData.clear();
    const int swapIndex = transition->SwapInCarAnimationIndex;
    for (int i = 0; i < static_cast<int>(transition->AnimationList.size()); ++i) {
        // Steps before the swap sound like the car that leaves, later ones like the car that
        // enters. With a swap index of 2 and four steps, steps 0 and 1 use the present car and
        // steps 2 and 3 the requested one. A negative index means no swap, so the present car
        // counts throughout.
        const int64_t stepApn = swapIndex < 0 || i < swapIndex ? _carInstanceApn : _carApnLoadRequest;
        const bool electric = stepApn >= 1 && _carLoader && _carLoader->IsCarElectric(stepApn);
        const PylexPlayableDirectorData& pick =
            transition->AnimationList[static_cast<size_t>(i)].GetNextPlayableDirector();
        PylexAudioList* audio =
            pick.AudioListBehaviourToPlayOnStart ? &pick.AudioListBehaviourToPlayOnStart->AudioList() : nullptr;
        // The step just before the swap is flagged to wait: for a swap index of 2 that is step 1.
        // Update lets the queue go on once the car is there.
        _reusableQueueData.emplace_back(pick.PlayableDirector, i == swapIndex - 1, pick.ControlActiveOfObject,
                                        pick.ControlActiveOfObject, audio, _combustionToElectricCarAudioSwapList,
                                        electric ? 1 : 0, nullptr, "", nullptr, "");
    }
    // Called before Play, so the listener can stop its own timelines before the new ones begin.
    if (_onAnimationAboutToStart)
        _onAnimationAboutToStart();
    _playableDirectorQueue->Play(_reusableQueueData);
    // A swap at the first step has no earlier step to wait on, so the whole queue is paused
    // instead.
    if (swapIndex == 0)
        _playableDirectorQueue->Pause();
    _reusableQueueData.clear();
    return true;
}

// The stop comes first and isn't undone: if the name turns out to be unknown, the running
// transition has ended all the same.
bool PylexGarageCarAnimations::TryForcePlayCarTransition(int64_t apnToLoad, bool removeCarAtEnd,
                                                         std::string_view transitionName) {
    ForceStopAnimations();
    return TryPlayCarTransition(apnToLoad, removeCarAtEnd, transitionName);
}

void PylexGarageCarAnimations::RemoveCar() {
    if (_behaviour && _behaviour->MainCarRootReplaceBehaviour())
        _behaviour->MainCarRootReplaceBehaviour()->DestroyCarObjectsAndReset();
    _carInstanceApn = 0;
    _carInstance = {};
}

void PylexGarageCarAnimations::Update(float) {
    if (!_inited)
        return;
    _playableDirectorQueue->Update();
    if (_playableDirectorQueue->IsWaitingOnProgressNext() || _playableDirectorQueue->IsPaused()) {
        // The requested car is still loading, so the queue stays held. A transition without a car
        // has a request of 0 and passes straight on.
        if (_carApnLoadRequest != 0 && _queuedCarInstanceApn < 1)
            return;
        if (_queuedCarInstanceApn > 0) {
            if (const Ref<PylexCarRootReplaceBehaviour> slot =
                    _behaviour ? _behaviour->MainCarRootReplaceBehaviour() : nullptr) {
                // TrySwapInCarObject refuses an occupied slot, so the old car has to go first.
                slot->DestroyCarObjectsAndReset();
                slot->TrySwapInCarObject(_queuedCarInstance, 0);
                slot->GetObject().SetActive(true);
            }
            // OnCarLoaded hid the car so it wouldn't show before its turn.
            if (_queuedCarInstance)
                _queuedCarInstance->SetActive(true);
            // Moves the car from queued to present, so that ForceStopAnimations no longer destroys
            // it as a waiting one.
            _carInstanceApn = std::exchange(_queuedCarInstanceApn, 0);
            _carInstance = std::exchange(_queuedCarInstance, {});
        }
        // Read before Resume ends the pause. The rebind that depends on it comes after the swap,
        // when the new car already sits in the slot.
        const bool paused = _playableDirectorQueue->IsPaused();
        _playableDirectorQueue->ProgressNextIfWaiting();
        _playableDirectorQueue->Resume();
        if (paused)
            _playableDirectorQueue->Rebind();
    } else if (!_playableDirectorQueue->IsPlaying()) {
        // Waits for the queue to finish, so the car stays in the scene for the whole exit.
        if (_removeCarAtEnd) {
            RemoveCar();
            _removeCarAtEnd = false;
        }
        _animationRequestedHideUI = false;
        _carApnLoadRequest = 0;
    }
}

// Keeps a car only if it is still the one asked for. If 7 is requested and a forced transition
// then asks for 9, car 7 is destroyed on arrival and car 9 is queued.
void PylexGarageCarAnimations::OnCarLoaded(int64_t apn, Ref<SceneObject> car) {
    --_openLoadRequestCount;
    if (car && apn == _carApnLoadRequest && IsPlaying()) {
        car->SetActive(false);
        if (_renderLayer > 0)
            Util::SetObjectAndChildrensLayer(*car, _renderLayer);
        if (_queuedCarInstance)
            Destroy(_queuedCarInstance);
        _queuedCarInstanceApn = apn;
        _queuedCarInstance = car;
        // Marks the request as met; Update now goes by the queued car's number.
        _carApnLoadRequest = 0;
    } else if (car) {
        Destroy(car);
    }
}

// Destroys a car that is waiting but leaves the one in the slot. Clearing the request makes a load
// still under way fail the check in OnCarLoaded, which then destroys that car.
void PylexGarageCarAnimations::ForceStopAnimations() {
    if (_queuedCarInstance)
        Destroy(_queuedCarInstance);
    _queuedCarInstance = {};
    _queuedCarInstanceApn = 0;
    if (_playableDirectorQueue)
        _playableDirectorQueue->Stop();
    _removeCarAtEnd = false;
    _animationRequestedHideUI = false;
    _carApnLoadRequest = 0;
}

void PylexGarageCarAnimations::Reset() {
    ForceStopAnimations();
    RemoveCar();
    // Stopped with a car raised on it, as when a race takes over the garage, the jack would stay up for the next car.
    if (_behaviour && _behaviour->JackLift())
        _behaviour->JackLift()->SetLocalPosition(Vec3(0));
}

void PylexGarageCarController::Init(Ref<PylexGarageGameModeBehaviour> behaviour, PylexCarLoader* carLoader,
                                    const PylexAudioSwapList* combustionToElectricCarAudioSwapList, int renderLayer,
                                    std::function<void()> onAnimationAboutToStart) {
    _onAnimationAboutToStart = std::move(onAnimationAboutToStart);
    _animations = std::make_unique<PylexGarageCarAnimations>();
    // The callback captures this controller by address, so the controller must stay in place until
    // DeInit destroys the animations.
    _animations->Init(behaviour, carLoader, combustionToElectricCarAudioSwapList, renderLayer,
                      [this] { CarAnimationAboutToStart(); });
    _inited = true;
}

void PylexGarageCarController::DeInit() {
    _inited = false;
    if (_animations) {
        _animations->DeInit();
        _animations.reset();
    }
    _onAnimationAboutToStart = {};
}

void PylexGarageCarController::Reset() {
    if (_animations)
        _animations->Reset();
    _state = State::NoCar;
    _desiredAPN = 0;
    _useJack = false;
    _canCarDriveAway = true;
    _inCollectionHub = false;
    _useFancyAnimations = false;
    _firstUpdate = true;
}

void PylexGarageCarController::CarAnimationAboutToStart() {
    // The garage stops its attract timelines here; the notice is passed on at every transition, not used up by the
    // first.
    if (_onAnimationAboutToStart)
        _onAnimationAboutToStart();
}

// Without stopFirst the request is dropped if a transition is running. Update asks that way only
// from CarInCentre, after checking that nothing is moving.
void PylexGarageCarController::Play(int64_t apnToLoad, bool removeCarAtEnd, std::string_view name, bool stopFirst) {
    if (stopFirst)
        _animations->TryForcePlayCarTransition(apnToLoad, removeCarAtEnd, name);
    else
        _animations->TryPlayCarTransition(apnToLoad, removeCarAtEnd, name);
}

void PylexGarageCarController::Update(float dt) {
    if (!_inited)
        return;
    // These values are read once, before any transition starts, so every decision below rests on
    // the same moment.
    const int64_t wanted = _desiredAPN;
    const bool valid = IsAPNValid(wanted);
    const bool present = valid && _animations->IsCarRequestQueuedOrActive(wanted);
    const bool moving = _animations->IsCarTransitioning();
    const bool holding = _animations->IsHoldingAtEndOfAnimationQueue();
    const int64_t current = _animations->CarInstanceApn();
    // Takes precedence over the state machine: in the collection hub a newly wanted car interrupts
    // whatever is playing, in any state.
    if (_inCollectionHub && _useFancyAnimations && valid && !present) {
        Play(wanted, false, "FancyExitEntry", true);
        _state = State::EnteringToCentre;
    } else {
        switch (_state) {
        case State::NoCar:
            if (valid) {
                // The first-time entry needs a car to be wanted on the very first update; from the
                // second one on, the hub decides between the other two.
                Play(wanted, false, _firstUpdate ? "FirstTimeEntry" : _inCollectionHub ? "SimpleEntry" : "Enter", true);
                _state = State::EnteringToCentre;
            }
            break;
        case State::EnteringToCentre:
            if (!moving)
                _state = State::CarInCentre;
            break;
        case State::EnteringToJack:
            break;
        case State::CarInCentre:
            if (moving)
                break;
            // Order matters: leaving comes before changing cars, and both before the jack, so only
            // the wanted car gets raised.
            if (!valid) {
                Play(0, true, _inCollectionHub ? "SimpleExit" : "Exit", false);
                _state = State::Exiting;
            } else if (!present) {
                Play(wanted, false, "ExitEnter", false);
                _state = State::EnteringToCentre;
            } else if (_useJack) {
                Play(0, false, "RaiseJack", false);
                _state = State::RaisingJack;
            }
            break;
        case State::CarOnJack:
            // The raise is still held at its end in this state, so each transition from here stops
            // it first.
            if (!valid) {
                Play(0, true, _canCarDriveAway ? "JackLowerAndExit" : "JackThrowAndLower", true);
                _state = _canCarDriveAway ? State::Exiting : State::LoweringJack;
            } else if (!present) {
                Play(wanted, false, _canCarDriveAway ? "JackLowerAndExitEnter" : "JackThrowAndLowerAndEnter", true);
                _state = _canCarDriveAway ? State::EnteringToCentre : State::LoweringJack;
            } else if (!_useJack) {
                if (_canCarDriveAway)
                    Play(0, false, "LowerJack", true);
                else
                    Play(0, true, "JackThrowAndLower", true);
                _state = State::LoweringJack;
            }
            break;
        case State::RaisingJack:
            // The raise counts as done when the queue holds at its end, not when it stops, which
            // keeps the car up.
            if (holding)
                _state = State::CarOnJack;
            break;
        case State::LoweringJack:
            // The same state serves lowering with and without removal, so the present car's number
            // decides: below 1 the place is empty and a wanted car enters from NoCar.
            if (!moving)
                _state = current < 1 ? State::NoCar : State::CarInCentre;
            break;
        case State::Exiting:
            if (!moving)
                _state = State::NoCar;
            break;
        }
    }
    // Cleared even if no car was wanted, so a car chosen later gets a normal entry.
    _firstUpdate = false;
    // Runs last, so a transition started above is already advanced in this frame.
    _animations->Update(dt);
}

} // namespace Pylex
