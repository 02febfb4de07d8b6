/*
 * Prompts the player through connecting a booster, building track and launching a car, and
 * animates the pieces of such prompts. AgileCTA is a state machine run on each update: it reads
 * the portal, booster and track, picks a stage, and lets that stage's countdown run out before it
 * shows a prompt and speaks its line. The animator's State integer holds which prompt is up, so
 * hiding and showing both go through it. The other three components work alone: one replays an
 * animation at random intervals, one rolls numbers up a dial, and one slides a sprite between two
 * points.
 */
#include "loopway/agile/agile_cta.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/metastate/ftue_manager.h"
#include "backend/save/general_save.h"
#include "devicelink/hub/portal_connection_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/data/fields.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect_transform.h"
#include "loopway/loopway_manager_behaviour.h"

#include <charconv>
#include <limits>

namespace Loopway {

REGISTER_COMPONENT(AgileCTA);
REGISTER_COMPONENT(CTA_AttractAnim);
REGISTER_COMPONENT(CTA_DialCounter);
REGISTER_COMPONENT(CTA_MovingSprite);

namespace {
constexpr std::string_view StateParameter = "State";
}

void AgileCTA::Bind(Fields& fields) {
    fields.Optional("_afterFirstTrackTrigger", _afterFirstTrackTrigger);
    fields.Optional("_portalTriggerPerGame", _portalTriggerPerGame);
    fields.Optional("_portalTriggerMax", _portalTriggerMax);
    fields.Optional("_trackTriggerPerGame", _trackTriggerPerGame);
    fields.Optional("_trackTriggerMax", _trackTriggerMax);
    fields.Optional("_launchTriggerPerGame", _launchTriggerPerGame);
    fields.Optional("_launchTriggerMax", _launchTriggerMax);
    fields.Optional("_voDelay", _voDelay);
    fields.Optional("VOPortalCTA", _voPortalCTA);
    fields.Optional("VOTrackCTA", _voTrackCTA);
    fields.Optional("VOLaunchCTA", _voLaunchCTA);
    fields.Optional("_objects", _objects);
    fields.Optional("_animator", _animator);
}

void AgileCTA::OnStart() {
    const auto save = ApplicationBehaviour::GeneralSave();
    _gamesPlayed = save ? save->NumberOfAgileModePlayed() : 0;
    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    // With no save the count is 0, so the player is treated as new.
    _firstTimeExperience = (ftue && ftue->IsInFtue()) || _gamesPlayed == 0;
    if (_animator)
        _animator->SetInteger(std::string(StateParameter), 0);
    _triggerLeft = 0;
    _flow = Flow::Start;
}

// Counts this visit by writing back the number read in OnStart plus one. At the largest int it
// stays put, since adding one would overflow.
void AgileCTA::OnDestroy() {
    const auto save = ApplicationBehaviour::GeneralSave();
    if (save && _gamesPlayed >= 0)
        save->SetNumberOfAgileModePlayed(_gamesPlayed == std::numeric_limits<int>::max() ? _gamesPlayed
                                                                                         : _gamesPlayed + 1);
}

// The wait grows with the games played, so experienced players are prompted later. With perGame 10
// and maximum 60, 3 games give 30 seconds and 8 games give 60, while a new player gets
// kMinTrigger. std::clamp needs maximum to be no lower than kMinTrigger.
float AgileCTA::Trigger(float perGame, float maximum) const {
    return std::clamp(perGame * static_cast<float>(std::max(_gamesPlayed, 0)), kMinTrigger, maximum);
}

// Entering a stage restarts its countdown, even if it is the current one, so call this on a change
// of stage and not on each update.
void AgileCTA::SetFlowAndTrigger(Flow flow) {
    _flow = flow;
    switch (flow) {
    case Flow::PortalCTA:
        _triggerLeft = StageTrigger(PortalTrigger());
        break;
    case Flow::TrackCTA:
        _triggerLeft = StageTrigger(TrackTrigger());
        break;
    case Flow::LaunchCTA:
        _triggerLeft = StageTrigger(LaunchTrigger());
        break;
    case Flow::WaitToHideTrackCTA:
        // A fixed time that does not grow with the games played.
        _triggerLeft = _afterFirstTrackTrigger;
        break;
    default:
        _triggerLeft = 0;
    }
}

AgileCTA::AnimState AgileCTA::ShownState() const {
    return _animator ? static_cast<AnimState>(_animator->GetInteger(std::string(StateParameter))) : AnimState::None;
}

void AgileCTA::Hide() {
    if (_animator)
        _animator->SetInteger(std::string(StateParameter), 0);
}

void AgileCTA::ShowObjects(bool shown) {
    for (const Ref<SceneObject>& object : _objects) {
        if (object)
            object->SetActive(shown);
    }
}

void AgileCTA::Reset() {
    Hide();
    _triggerLeft = 0;
    ShowObjects(true);
    SetFlowAndTrigger(Flow::PortalCTA);
}

// The timer is tested before it is lowered, so the prompt comes on the update after it runs out:
// with 0.05 left and updates of 0.03 it falls to 0.02, then -0.01, and the third update shows the
// prompt. Later updates call SetAnimStateAndPlayVO again, which ignores a state already shown.
void AgileCTA::CountDown(AnimState state) {
    if (_triggerLeft <= 0)
        SetAnimStateAndPlayVO(state);
    else
        _triggerLeft -= Time::Delta();
}

void AgileCTA::SetAnimStateAndPlayVO(AnimState state) {
    if (!_animator || ShownState() == state)
        return;
    // Read before State changes, because it asks whether the animator is still away from its
    // default state. If so, the line waits twice as long.
    const bool busy = _animator->CurrentState(0).name != "Default";
    _animator->SetInteger(std::string(StateParameter), static_cast<int>(state));
    const VOSoundGroup& line = state == AnimState::Portal  ? _voPortalCTA
                               : state == AnimState::Track ? _voTrackCTA
                                                           : _voLaunchCTA;
    StartRoutine(PlayVOAfter(busy ? _voDelay * 2 : _voDelay, line));
}

// The line is taken by value so that the routine holds its own copy through the wait.
Routine AgileCTA::PlayVOAfter(float delay, VOSoundGroup line) {
    co_await Seconds{delay};
    AudioManagerSound::PlayVO(line);
}

void AgileCTA::OnUpdate() {
    if (!IsAgileModeInitialised)
        return;
    const Ref<QXKitBehaviour> hub = QXKitBehaviour::Instance();
    const Ref<PortalConnectionManager> portal = hub ? hub->GetPortalConnectionManager() : nullptr;
    const bool booster = hub && hub->BoosterConnected;
    const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance();
    const int pieces = track ? track->TrackTotalPieces() : 0;
    const bool looped = track && track->TrackIsLooped();

    // The order of these checks matters: a lost portal overrides everything, then a lost booster,
    // then a launched car, and only after those does the stage decide.
    if (!portal || !portal->IsConnected()) {
        Hide();
        _triggerLeft = 0;
        _flow = Flow::Start;
        return;
    }
    // This also catches the Start stage, so without a booster the flow goes straight to PortalCTA,
    // and the Start case below runs only when one is connected.
    if (_flow != Flow::PortalCTA && !booster) {
        Reset();
        return;
    }
    // While the car is out the objects stay hidden; once it no longer counts as launched, the
    // prompts begin again from PortalCTA.
    if (_flow == Flow::End) {
        if (IsCarLaunched)
            ShowObjects(false);
        else
            Reset();
        return;
    }
    if (IsCarLaunched) {
        Hide();
        _triggerLeft = 0;
        _flow = Flow::End;
        ShowObjects(false);
        return;
    }
    switch (_flow) {
    case Flow::Start:
        ShowObjects(true);
        SetFlowAndTrigger(Flow::PortalCTA);
        break;
    case Flow::PortalCTA:
        if (!booster) {
            CountDown(AnimState::Portal);
        } else {
            Hide();
            // Two pieces count as a track, so a player who has already built one skips the track
            // prompt.
            SetFlowAndTrigger(pieces >= 2 ? Flow::LaunchCTA : Flow::TrackCTA);
        }
        break;
    case Flow::TrackCTA:
        if (looped) {
            Hide();
            SetFlowAndTrigger(Flow::LaunchCTA);
        } else if (pieces >= 2) {
            // Hide is not called here, so a track prompt already up stays while the player goes on
            // building. It goes when the track is looped, falls below two pieces, or the wait
            // ends.
            SetFlowAndTrigger(Flow::WaitToHideTrackCTA);
        } else {
            CountDown(AnimState::Track);
        }
        break;
    case Flow::WaitToHideTrackCTA:
        if (looped) {
            Hide();
            SetFlowAndTrigger(Flow::LaunchCTA);
        } else if (pieces < 2) {
            Hide();
            SetFlowAndTrigger(Flow::TrackCTA);
        } else if (_triggerLeft <= 0) {
            Hide();
            SetFlowAndTrigger(Flow::LaunchCTA);
        } else {
            _triggerLeft -= Time::Delta();
        }
        break;
    case Flow::LaunchCTA:
        // Taking the track apart leads back to the track prompt.
        if (pieces < 2) {
            Hide();
            SetFlowAndTrigger(Flow::TrackCTA);
        } else {
            CountDown(AnimState::Launch);
        }
        break;
    // Handled before the switch, so this case is not reached.
    case Flow::End:
        break;
    }
}

// Attract animation.

void CTA_AttractAnim::Bind(Fields& fields) {
    fields.Optional("_animator", _animator);
    fields.Optional("_animationState", _animationState);
    fields.Optional("_minDelay", _minDelay);
    fields.Optional("_maxDelay", _maxDelay);
    fields.Optional("_shouldPlay", _shouldPlay);
}

void CTA_AttractAnim::OnUpdate() {
    // The whole number drawn is halved, which gives waits in half-second steps: 6 gives 3 seconds
    // and 11 gives 5.5. _playing keeps later updates from starting a second routine during the
    // wait.
    if (_shouldPlay && !_playing)
        RoutineRunner::StartRoutine(PlayAfterDelay(static_cast<float>(Random::Range(6, 12)) * 0.5f));
}

void CTA_AttractAnim::OnMessage(std::string_view method, const std::string& argument) {
    if (method == "ShouldPlayAttract")
        ShouldPlayAttract(argument == "true");
}

Routine CTA_AttractAnim::PlayAfterDelay(float delay) {
    _playing = true;
    co_await Seconds{delay};
    if (!_animator)
        co_return;
    // An unknown state is skipped, but _playing is still cleared, so the next wait can begin.
    if (_animator->HasState(_animationState))
        _animator->Play(_animationState, 0, 0.0f);
    _playing = false;
}

// Dial counter.

void CTA_DialCounter::Bind(Fields& fields) {
    fields.Optional("_values", _values);
    fields.Optional("_speed", _speed);
    fields.Optional("_endHeight", _endHeight);
    fields.Optional("_startHeight", _startHeight);
    fields.Optional("_spinning", _spinning);
}

void CTA_DialCounter::Initialise(int target) {
    _targetValue = target;
    // The first number shows the current value and each one below it the next; the last written is the current one.
    bool first = true;
    for (const Ref<Text>& value : _values) {
        if (!value)
            continue;
        // Only texts that exist use up the first turn. Starting at 5 with three texts, they read
        // 5, 6 and 7, and _currentValue ends at 7.
        if (!std::exchange(first, false))
            ++_currentValue;
        value->SetText(std::to_string(_currentValue));
    }
    _spinning = true;
}

void CTA_DialCounter::OnMessage(std::string_view method, const std::string& argument) {
    if (method != "Initialise")
        return;
    int target = 0;
    // Text that does not start with a number leaves the target at 0, and characters after the
    // digits are ignored.
    std::from_chars(argument.data(), argument.data() + argument.size(), target);
    Initialise(target);
}

void CTA_DialCounter::OnUpdate() {
    if (!_spinning)
        return;
    const SceneObject& dial = GetObject();
    for (const Ref<Text>& value : _values) {
        if (!value)
            continue;
        SceneObject& object = value->GetObject();
        // Heights are compared in the dial's own space, so the dial can be moved or turned without
        // changing where numbers wrap.
        Vec3 at = dial.InverseTransformPoint(object.Position());
        if (at.y >= _endHeight) {
            // A number that reaches the top goes back to the bottom and takes the next value, so a
            // few texts can show an endless count.
            at.y = _startHeight;
            ++_currentValue;
            value->SetText(std::to_string(_currentValue));
        }
        const Vec3 up = glm::inverse(dial.Rotation()) * object.Up();
        object.SetPosition(dial.TransformPoint(at + up * _speed));
    }
}

// Moving sprite.

void CTA_MovingSprite::Bind(Fields& fields) {
    fields.Optional("_endLocation", _endLocation);
    fields.Optional("_timeToMove", _timeToMove);
    fields.Optional("_delay", _delay);
}

void CTA_MovingSprite::OnStart() {
    _startLocation = GetRect().AnchoredPosition();
}

void CTA_MovingSprite::OnUpdate() {
    if (_inDelay)
        return;
    RectTransform& rect = GetRect();
    // A small tolerance is used because the blended position may not equal the end exactly.
    if (glm::distance(rect.AnchoredPosition(), _endLocation) < 0.01f) {
        _delayRoutine = StartRoutine(Delay());
        rect.SetAnchoredPosition(_startLocation);
        _currentTime = 0;
    }
    // _currentTime is the share of the way covered, not seconds: a 2 second move with a 0.02
    // second update adds 0.01. A time of zero or less covers the whole way at once and avoids the
    // division.
    _currentTime += _timeToMove > 0 ? Time::Delta() / _timeToMove : 1;
    rect.SetAnchoredPosition(glm::mix(_startLocation, _endLocation, std::min(_currentTime, 1.0f)));
}

Routine CTA_MovingSprite::Delay() {
    _inDelay = true;
    co_await Seconds{_delay};
    _inDelay = false;
}

// A stopped routine never reaches the line that clears _inDelay, so it is cleared here; otherwise
// the sprite would stay still after being enabled again.
void CTA_MovingSprite::OnDisable() {
    _inDelay = false;
    _delayRoutine.Stop();
}

} // namespace Loopway
