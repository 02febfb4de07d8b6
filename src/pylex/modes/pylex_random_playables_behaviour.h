#pragma once

#include "engine/scene/component.h"
#include "pylex/modes/pylex_friendly_random_selection.h"
#include "pylex/pylex.h"

namespace Engine {
class PlayableDirector;
}

namespace Pylex {

/// Plays the timelines of a list in random order, never the same twice in a row, and optionally a new one a random
/// while after each has finished.
class PylexRandomPlayablesBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;

    void PlayNext();
    void StopAndReset();
    float TimeLeft() const;
    float Duration() const;
    int NextPlayIndex() const { return _nextPlayIndex; }
    const std::vector<Ref<PlayableDirector>>& PlayableDirectorList() const { return _playableDirectorList; }
    bool Valid() const { return _valid; }

private:
    std::vector<Ref<PlayableDirector>> _playableDirectorList;
    bool _playNewWhenFinished = false;
    float _playNewMinDelay = 0;
    float _playNewMaxDelay = 0;
    bool _controlSetActiveOnObject = false;
    bool _playWhenCreated = false;

    PylexFriendlyRandomSelection _friendlyRandomSelection;
    float _notPlayingTimer = 0;
    float _playNewDelay = 0;
    bool _playing = false;
    int _nextPlayIndex = 0;
    Ref<PlayableDirector> _playingPlayableDirector;
    bool _valid = true;
};

} // namespace Pylex
