#pragma once

#include "audio/audio_manager_sound.h"
#include "engine/ui/ui_component.h"
#include "game.h"

namespace Engine {
class Animator;
class Text;
} // namespace Engine

namespace Loopway {
using namespace Nimbra;

/// Walks a player through agile mode with three prompts, each an animation and a voice line: plug the track into
/// the portal, build a track, launch a car. The more often the mode has been played, the longer it waits to prompt.
class AgileCTA : public Component {
public:
    NESTED_NAMED_ENUM(Flow, Start, PortalCTA, TrackCTA, WaitToHideTrackCTA, LaunchCTA, End);
    NESTED_NAMED_ENUM(AnimState, None, Portal, Track, Launch);

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void SetFlowAndTrigger(Flow flow);
    bool IsTriggered() const { return _triggerLeft <= 0; }
    void UpdateTrigger() { _triggerLeft -= Time::Delta(); }

    Flow CurrentFlow() const { return _flow; }
    float TriggerLeft() const { return _triggerLeft; }
    float PortalTrigger() const { return Trigger(_portalTriggerPerGame, _portalTriggerMax); }
    float TrackTrigger() const { return Trigger(_trackTriggerPerGame, _trackTriggerMax); }
    float LaunchTrigger() const { return Trigger(_launchTriggerPerGame, _launchTriggerMax); }
    AnimState ShownState() const;

    bool IsAgileModeInitialised = false;
    bool IsCarLaunched = false;
    static constexpr float kMinTrigger = 0.001f;

private:
    float Trigger(float perGame, float maximum) const;
    /// The stage's trigger, at once in the first-time experience.
    float StageTrigger(float trigger) const { return _firstTimeExperience ? kMinTrigger : trigger; }
    void Hide();
    void Reset();
    void ShowObjects(bool shown);
    /// Shows the stage's animation once its trigger has run out.
    void CountDown(AnimState state);
    void SetAnimStateAndPlayVO(AnimState state);
    Routine PlayVOAfter(float delay, VOSoundGroup line);

    float _afterFirstTrackTrigger = 60;
    float _portalTriggerPerGame = 60;
    float _portalTriggerMax = 300;
    float _trackTriggerPerGame = 60;
    float _trackTriggerMax = 300;
    float _launchTriggerPerGame = 60;
    float _launchTriggerMax = 300;
    float _voDelay = 0.5f;
    VOSoundGroup _voPortalCTA{"event:/VO/VO_E_11", 0};
    VOSoundGroup _voTrackCTA{"event:/VO/VO_E_44", 0};
    VOSoundGroup _voLaunchCTA{"event:/VO/VO_E_73_a", 0};
    std::vector<Ref<SceneObject>> _objects;
    Ref<Animator> _animator;
    bool _firstTimeExperience = false;
    int _gamesPlayed = -1;
    float _triggerLeft = 0;
    Flow _flow = Flow::PortalCTA;
};

/// Plays a named animation after a few seconds whenever it is asked to.
class CTA_AttractAnim : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    /// "ShouldPlayAttract" with "true" or "false", from an animation.
    void OnMessage(std::string_view method, const std::string& argument) override;

    void ShouldPlayAttract(bool play) { _shouldPlay = play; }
    bool IsPlaying() const { return _playing; }

private:
    Routine PlayAfterDelay(float delay);

    Ref<Animator> _animator;
    std::string _animationState;
    int _minDelay = 0;
    int _maxDelay = 0;
    bool _shouldPlay = false;
    bool _playing = false;
};

/// A column of numbers that scrolls upward for ever, each number reappearing below with the next value. Heights and
/// speed are measured in the dial's own space, so that it turns alike wherever its prompt stands and at any size.
class CTA_DialCounter : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;
    /// "Initialise" with the target, from an animation.
    void OnMessage(std::string_view method, const std::string& argument) override;

    void Initialise(int target);
    int CurrentValue() const { return _currentValue; }

private:
    int _targetValue = 0;
    int _currentValue = 0;
    std::vector<Ref<Text>> _values;
    float _speed = 5;
    float _endHeight = 0;
    float _startHeight = 0;
    bool _spinning = true;
};

/// Slides a picture from where it starts to an end, waits, and slides again.
class CTA_MovingSprite : public UIComponent {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    Routine Delay();

    Vec2 _startLocation{0};
    float _currentTime = 0;
    bool _inDelay = false;
    Vec2 _endLocation{0};
    float _timeToMove = 1;
    float _delay = 1;
    RoutineHandle _delayRoutine;
};

} // namespace Loopway
