/*
 * Starts, resets and queries timeline directors for the screens; a reset also switches off the
 * objects bound to activation tracks.
 */
#include "pylex/ui/pylex_timeline_utils.h"

#include "engine/animation/timeline.h"

namespace Pylex::PylexUIUtils {

void PlayPlayableDirector(PlayableDirector& director, bool setActive) {
    if (setActive)
        director.GetObject().SetActive(true);
    director.time = 0;
    director.Play();
}

// The activation pass comes last, so the bound objects end up off whatever stopping did to them.
void ResetPlayableDirector(PlayableDirector& director, bool setInactive) {
    director.Stop();
    director.time = 0;
    if (setInactive)
        director.GetObject().SetActive(false);
    ResetPlayableDirectorActivations(director);
}

void ResetPlayableDirectorActivations(PlayableDirector& director) {
    if (!director.GetTimeline())
        return;
    for (const auto& track : director.GetTimeline()->tracks) {
        if (!track->SwitchesActivation())
            continue;
        // A track may have no object bound to it; it is skipped.
        if (const Ref<SceneObject> bound = director.BoundObject(*track))
            bound->SetActive(false);
    }
}

bool IsPlayableDirectorHolding(const PlayableDirector& director) {
    return director.wrapMode == PlayableDirector::WrapMode::Hold && director.IsPlaying() &&
           director.time >= director.Duration();
}

// A director that was never started counts as finished too, as does a holding one at its end.
bool HasPlayableDirectorFinished(const PlayableDirector& director) {
    return !director.IsPlaying() || director.time >= director.Duration();
}

} // namespace Pylex::PylexUIUtils
