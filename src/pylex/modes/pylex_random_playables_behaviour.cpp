/*
 * Plays one timeline of the list at a time, with the next index drawn ahead. PlayNext resets the
 * current timeline, starts the drawn one and draws again; OnUpdate calls it after a random pause
 * once the current one has finished, if that is switched on. OnAwake decides whether the list is
 * usable, and the playing methods do nothing when it isn't.
 */
#include "pylex/modes/pylex_random_playables_behaviour.h"

#include "engine/animation/timeline.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "pylex/ui/pylex_timeline_utils.h"

namespace Pylex {

REGISTER_COMPONENT(PylexRandomPlayablesBehaviour);

void PylexRandomPlayablesBehaviour::Bind(Fields& fields) {
    fields.Required("_playableDirectorList", _playableDirectorList);
    fields.Optional("_playNewWhenFinished", _playNewWhenFinished);
    fields.Optional("_playNewMinDelay", _playNewMinDelay);
    fields.Optional("_playNewMaxDelay", _playNewMaxDelay);
    fields.Optional("_controlSetActiveOnObject", _controlSetActiveOnObject);
    fields.Optional("_playWhenCreated", _playWhenCreated);
}

void PylexRandomPlayablesBehaviour::OnAwake() {
    // A missing director, or one that starts by itself on awake, rules out the whole list, since
    // its playing could not be controlled from here.
    _valid = !_playableDirectorList.empty() &&
             std::ranges::none_of(_playableDirectorList, [](const Ref<PlayableDirector>& director) {
                 return !director || director->PlaysOnAwake();
             });
    if (!_valid)
        return;
    // The selection takes the highest index, not the count: four timelines give 3.
    _friendlyRandomSelection.Init(static_cast<int>(_playableDirectorList.size()) - 1);
    _nextPlayIndex = _friendlyRandomSelection.SelectNext();
    if (_playWhenCreated)
        PlayNext();
}

void PylexRandomPlayablesBehaviour::PlayNext() {
    if (!_valid)
        return;
    StopAndReset();
    _playing = true;
    _notPlayingTimer = 0;
    _playNewDelay = 0;
    _playingPlayableDirector = _playableDirectorList.at(_nextPlayIndex);
    if (_playingPlayableDirector) {
        PylexUIUtils::PlayPlayableDirector(*_playingPlayableDirector, _controlSetActiveOnObject);
        // Applies the timeline's first frame at once instead of leaving the old pose until the
        // next update.
        _playingPlayableDirector->Evaluate();
    }
    _nextPlayIndex = _friendlyRandomSelection.SelectNext();
}

void PylexRandomPlayablesBehaviour::StopAndReset() {
    if (!_valid || !_playingPlayableDirector)
        return;
    PylexUIUtils::ResetPlayableDirector(*_playingPlayableDirector, _controlSetActiveOnObject);
    _playingPlayableDirector = {};
    _playing = false;
}

void PylexRandomPlayablesBehaviour::OnUpdate() {
    if (!_valid || !_playNewWhenFinished || !_playingPlayableDirector ||
        !PylexUIUtils::HasPlayableDirectorFinished(*_playingPlayableDirector))
        return;
    // Zero means that no pause has been drawn yet. With limits of 2 and 6 and a random value of
    // 0.25 the pause is 2 + 4 * 0.25 = 3 seconds; PlayNext sets it back to zero.
    if (_playNewDelay <= 0)
        _playNewDelay = _playNewMinDelay + (_playNewMaxDelay - _playNewMinDelay) * Engine::Random::Value();
    _notPlayingTimer += Time::Delta();
    if (_notPlayingTimer >= _playNewDelay)
        PlayNext();
}

float PylexRandomPlayablesBehaviour::TimeLeft() const {
    return _playingPlayableDirector ? _playingPlayableDirector->Duration() - _playingPlayableDirector->time : 0;
}

float PylexRandomPlayablesBehaviour::Duration() const {
    return _playingPlayableDirector ? _playingPlayableDirector->Duration() : 0;
}

} // namespace Pylex
