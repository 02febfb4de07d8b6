/*
 * Turns the elapsed seconds passed in by the caller into the phases of a race start.
 * StartCountdown works out the time thresholds and clears the once-only flags, so it must run
 * before UpdateCountdownTime, which picks the phase on each call. OnCountdownDone fires when GO
 * begins. After a further wait the animator is triggered, and its closing event returns through
 * OnMessage and BroadcastAnimateOut to OnAnimateOutDone.
 */
#include "minigames/widgets/rq_race_countdown_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/ui/graphics.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

void RQRaceCountdownBehaviour::Bind(Fields& fields) {
    fields.Optional("_startDelay", _startDelay);
    fields.Optional("_countdownTime", _countdownTime);
    fields.Optional("_afterGoWaitTime", _afterGoWaitTime);
    fields.Optional("_countdownText", _countdownText);
    fields.Optional("_animator", _animator);
    fields.Optional("_countdownLight1gray", _countdownLight1gray);
    fields.Optional("_countdownLight1red", _countdownLight1red);
    fields.Optional("_countdownLight1green", _countdownLight1green);
    fields.Optional("_countdownLight2gray", _countdownLight2gray);
    fields.Optional("_countdownLight2red", _countdownLight2red);
    fields.Optional("_countdownLight2green", _countdownLight2green);
    fields.Optional("_countdownLight3gray", _countdownLight3gray);
    fields.Optional("_countdownLight3red", _countdownLight3red);
    fields.Optional("_countdownLight3green", _countdownLight3green);
    fields.Optional("_countAudioEvent", _countAudioEvent);
    fields.Optional("_goAudioEvent", _goAudioEvent);
    fields.Optional("_oneVOAudio", _oneVOAudio);
    fields.Optional("_twoVOAudio", _twoVOAudio);
    fields.Optional("_threeVOAudio", _threeVOAudio);
    fields.Optional("_goVOAudio", _goVOAudio);
}

void RQRaceCountdownBehaviour::OnAwake() {
    SetText("");
}

void RQRaceCountdownBehaviour::OnMessage(std::string_view method, const std::string&) {
    if (method == "BroadcastAnimateOut")
        BroadcastAnimateOut();
}

void RQRaceCountdownBehaviour::StartCountdown() {
    // The count has four equal parts: a lead-in with gray lamps, then 3, 2 and 1. With the
    // defaults of 1.5 s delay and 3 s count, 3 shows from 2.25 s, 2 from 3 s, 1 from 3.75 s and GO
    // from 4.5 s; the animate-out starts at 5 s.
    const float quarter = _countdownTime * 0.25f;
    _step1Threshold = _startDelay + quarter;
    _step2Threshold = _startDelay + 2 * quarter;
    _step3Threshold = _startDelay + 3 * quarter;
    _step4Threshold = _startDelay + 4 * quarter;
    _animateThreshold = _startDelay + _countdownTime + _afterGoWaitTime;
    _passedLastThreshold = _hasBroadcastCountdownDone = false;
    played1 = played2 = played3 = playedGo = false;
    // Drops a trigger still pending from an earlier count, so that the new one doesn't begin by
    // animating out.
    _animator->ResetTrigger("AnimateOut");
    _animator->Play("Default");
}

void RQRaceCountdownBehaviour::UpdateCountdownTime(float time) {
    // Once the animate-out has begun, further times are ignored until StartCountdown arms the
    // count again.
    if (_passedLastThreshold)
        return;
    // Text and lamps can be set again on every call, but a sound must start only once per phase,
    // so each phase has its own flag. A phase that the time jumps over stays silent: going from
    // 2.9 s to 3.8 s with the defaults skips the 2.
    const auto once = [](bool& played, const std::string& sound, const VOSoundGroup& voice) {
        if (played)
            return;
        played = true;
        AudioManagerUISound::PlayUISound(sound);
        AudioManagerSound::PlayVO(voice);
    };
    if (time < _step1Threshold) {
        SetText("");
        SetLamps(Lamp::Gray, Lamp::Gray, Lamp::Gray);
    } else if (time < _step2Threshold) {
        SetText("3");
        SetLamps(Lamp::Red, Lamp::Gray, Lamp::Gray);
        once(played3, _countAudioEvent, _threeVOAudio);
    } else if (time < _step3Threshold) {
        SetText("2");
        SetLamps(Lamp::Red, Lamp::Red, Lamp::Gray);
        once(played2, _countAudioEvent, _twoVOAudio);
    } else if (time < _step4Threshold) {
        SetText("1");
        SetLamps(Lamp::Red, Lamp::Red, Lamp::Red);
        once(played1, _countAudioEvent, _oneVOAudio);
    } else {
        SetText(LocalisationManager::Instance().GetLocalisedText(Strings("GENUI_Loopway_GO")));
        SetLamps(Lamp::Green, Lamp::Green, Lamp::Green);
        once(playedGo, _goAudioEvent, _goVOAudio);
        if (!_hasBroadcastCountdownDone) {
            // Set before the callback runs, so a callback that leads back into this method doesn't
            // fire it a second time.
            _hasBroadcastCountdownDone = true;
            if (OnCountdownDone)
                OnCountdownDone();
        }
        // Tested inside the GO phase, so a single late call, say at 6 s with the defaults, still
        // reports the count as done before it starts the animate-out.
        if (time >= _animateThreshold) {
            // Must be set before the trigger, because BroadcastAnimateOut ignores events until it
            // is.
            _passedLastThreshold = true;
            if (_animator)
                _animator->SetTrigger("AnimateOut");
            else if (OnAnimateOutDone)
                OnAnimateOutDone();
        }
    }
}

void RQRaceCountdownBehaviour::BroadcastAnimateOut() {
    // An animate-out event that arrives while a count is still running, for instance after a
    // restart, is dropped.
    if (_passedLastThreshold && OnAnimateOutDone)
        OnAnimateOutDone();
}

void RQRaceCountdownBehaviour::SetLamps(Lamp first, Lamp second, Lamp third) {
    // Of a lamp's three objects only the one matching its state is active; those left unbound are
    // passed over.
    const auto set = [](Lamp lamp, const Ref<SceneObject>& gray, const Ref<SceneObject>& red,
                        const Ref<SceneObject>& green) {
        if (gray)
            gray->SetActive(lamp == Lamp::Gray);
        if (red)
            red->SetActive(lamp == Lamp::Red);
        if (green)
            green->SetActive(lamp == Lamp::Green);
    };
    set(first, _countdownLight1gray, _countdownLight1red, _countdownLight1green);
    set(second, _countdownLight2gray, _countdownLight2red, _countdownLight2green);
    set(third, _countdownLight3gray, _countdownLight3red, _countdownLight3green);
}

void RQRaceCountdownBehaviour::SetText(const std::string& text) {
    if (_countdownText)
        _countdownText->SetText(text);
}

REGISTER_COMPONENT(RQRaceCountdownBehaviour);

} // namespace Nimbra
