/*
 * Brings small background motion to a scene. AnimLauncher plays one hidden object's animation at a
 * time, with a random pause in between; PylexAdditiveTransformBehaviour drifts an object at a
 * constant local velocity and can put it back; the state machine behaviour reports entering and
 * leaving a named state as a hash. The launcher's two indices decide its flow: one marks what is
 * playing, the other what played last.
 */
#include "pylex/garage/pylex_ambient_animations.h"

#include "audio/scene_audio.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "pylex/garage/pylex_animator_controller.h"

namespace Pylex {

REGISTER_COMPONENT(AnimLauncher);
REGISTER_COMPONENT(PylexAdditiveTransformBehaviour);
REGISTER_ASSET(PylexAnimationStateMachineEventsBehaviour);

void AnimLauncher::Bind(Fields& fields) {
    fields.Required("_animationObjects", _animationObjects);
    fields.Optional("_playAnimationAfterMin", _playAnimationAfterMin);
    fields.Optional("_playAnimationAfterMax", _playAnimationAfterMax);
    fields.Optional("_enableAudioEmitters", _enableAudioEmitters);
}

void AnimLauncher::OnStart() {
    for (const Gameplay::AnimHolder& holder : _animationObjects) {
        if (!holder.animatedObject)
            continue;
        // Objects start hidden and are shown only while their animation plays. A holder without an
        // object is skipped here and in the later show and hide steps.
        holder.animatedObject->SetActive(false);
        SetObjectEmittersEnabled(*holder.animatedObject, _enableAudioEmitters);
    }
    SetPlayAnimationAfter();
}

void AnimLauncher::SetPlayAnimationAfter() {
    _playerNextAnimationAfter = Engine::Random::Range(_playAnimationAfterMin, _playAnimationAfterMax);
}

void AnimLauncher::OnUpdate() {
    // While an animation plays the timer stands still, so the pause counts from its end. With a
    // drawn pause of 5 seconds and an animation of 3, the next launch comes at least 8 seconds
    // after the last.
    if (_playingAnimationIndex != InvalidAnimationIndex) {
        if (!_animationObjects.at(_playingAnimationIndex).IsPlayingAnimation())
            HideLastPlayerAnimationAndReset();
        return;
    }
    // Stops new launches only; an animation already playing is still watched and hidden above.
    if (!_allowLaunchAnims)
        return;
    _nextAnimationTimer += Time::Delta();
    if (_nextAnimationTimer >= _playerNextAnimationAfter) {
        PlayRandomAnimation();
        _nextAnimationTimer = 0;
        SetPlayAnimationAfter();
    }
}

void AnimLauncher::PlayRandomAnimation() {
    const int count = static_cast<int>(_animationObjects.size());
    if (count == 0)
        return;
    int index = 0;
    if (count > 1) {
        // Draws again while the result equals the last animation, but at most MaxDraws times, so a
        // repeat is unlikely rather than ruled out. With a single holder index 0 is used each
        // time.
        for (int draw = 0; draw < MaxDraws; ++draw) {
            index = Engine::Random::Range(0, count);
            if (index != _lastAnimationIndex)
                break;
        }
    }
    const Gameplay::AnimHolder& holder = _animationObjects[index];
    // The object was hidden by OnStart or after its last run, so it is shown before its animation
    // starts.
    if (holder.animatedObject)
        holder.animatedObject->SetActive(true);
    holder.PlayAnimation();
    _playingAnimationIndex = index;
}

void AnimLauncher::HideLastPlayerAnimationAndReset() {
    if (_playingAnimationIndex == InvalidAnimationIndex)
        return;
    if (const Ref<SceneObject> object = _animationObjects.at(_playingAnimationIndex).animatedObject)
        object->SetActive(false);
    // Remembered before the playing index is cleared, as the next draw compares against it.
    _lastAnimationIndex = _playingAnimationIndex;
    _playingAnimationIndex = InvalidAnimationIndex;
}

void PylexAdditiveTransformBehaviour::Bind(Fields& fields) {
    fields.Optional("_rootObject", _rootObject);
    fields.Optional("_localTranslationVeclocity", _localTranslationVeclocity);
}

// Stores the starting object, position and velocity for Reset; without an object the position is
// zero.
void PylexAdditiveTransformBehaviour::OnAwake() {
    _initialRootObject = _rootObject;
    _intialTranslation = _rootObject ? _rootObject->LocalPosition() : Vec3(0);
    _intialLocalTranslationVeclocity = _localTranslationVeclocity;
    _initialParametersStored = true;
}

void PylexAdditiveTransformBehaviour::OnLateUpdate() {
    // Scaled by frame time, so the speed does not depend on frame rate: a velocity of 2 over 0.5
    // seconds moves 1 unit. It adds to the current position, so moves made elsewhere are kept.
    if (_rootObject)
        _rootObject->SetLocalPosition(_rootObject->LocalPosition() + _localTranslationVeclocity * Time::Delta());
}

void PylexAdditiveTransformBehaviour::Reset() {
    // Before OnAwake nothing has been stored, and a reset would put the object at default values.
    if (!_rootObject || !_initialParametersStored)
        return;
    _rootObject = _initialRootObject;
    if (_rootObject)
        _rootObject->SetLocalPosition(_intialTranslation);
    _localTranslationVeclocity = _intialLocalTranslationVeclocity;
}

void PylexAnimationStateMachineEventsBehaviour::OnStateEnter(Animator&) {
    // The state is identified by the hash of _stateName, not by the Animator passed in, and both
    // arguments of the event carry that same hash.
    const int32_t hash = PylexAnimatorController::StateNameHash(_stateName);
    StateEntered(hash, hash);
}

void PylexAnimationStateMachineEventsBehaviour::OnStateExit(Animator&) {
    const int32_t hash = PylexAnimatorController::StateNameHash(_stateName);
    StateExited(hash, hash);
}

} // namespace Pylex
