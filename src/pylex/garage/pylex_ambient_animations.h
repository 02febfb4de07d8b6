#pragma once

#include "engine/animation/animator.h"
#include "pylex/pylex.h"
#include "race/track/track_animation.h"

namespace Pylex {

/// Plays one of its ambient animations now and then, a random wait apart, never the same twice in a row when it can
/// help it.
class AnimLauncher : public Component {
public:
    static constexpr int InvalidAnimationIndex = -1;
    static constexpr int MaxDraws = 50;

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;

    void SetAllowLaunchAnims(bool allow) { _allowLaunchAnims = allow; }
    void SetNextAnimationTimer(float seconds) { _nextAnimationTimer = seconds; }
    void SetPlayAnimationAfter();
    void PlayRandomAnimation();
    void HideLastPlayerAnimationAndReset();
    int PlayingAnimationIndex() const { return _playingAnimationIndex; }
    int LastAnimationIndex() const { return _lastAnimationIndex; }

private:
    std::vector<Gameplay::AnimHolder> _animationObjects;
    float _playAnimationAfterMin = 1;
    float _playAnimationAfterMax = 1;
    bool _enableAudioEmitters = true;
    float _nextAnimationTimer = 0;
    float _playerNextAnimationAfter = 0;
    int _playingAnimationIndex = InvalidAnimationIndex;
    int _lastAnimationIndex = InvalidAnimationIndex;
    bool _allowLaunchAnims = true;
};

/// Moves an object along at a steady local velocity, which animations may change, and puts it back on `Reset`.
class PylexAdditiveTransformBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnLateUpdate() override;

    void SetRootObject(Ref<SceneObject> root) { _rootObject = root; }
    void Reset();

private:
    Ref<SceneObject> _rootObject;
    /// Local units a second.
    Vec3 _localTranslationVeclocity{0};
    bool _initialParametersStored = false;
    Ref<SceneObject> _initialRootObject;
    Vec3 _intialTranslation{0};
    Vec3 _intialLocalTranslationVeclocity{0};
};

/// Tells when the animator enters and leaves the state that carries it, by the state's name hashes.
class PylexAnimationStateMachineEventsBehaviour : public StateBehaviour {
public:
    void Bind(Fields& fields) override { fields.Optional("_stateName", _stateName); }
    void OnStateEnter(Animator&) override;
    void OnStateExit(Animator&) override;

    /// With the state's short-name hash and full-path hash.
    Event<int32_t, int32_t> StateEntered;
    Event<int32_t, int32_t> StateExited;

private:
    std::string _stateName;
};

} // namespace Pylex
