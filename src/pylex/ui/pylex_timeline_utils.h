#pragma once

#include "pylex/pylex.h"

namespace Engine {
class PlayableDirector;
}

namespace Pylex::PylexUIUtils {

/// Plays from the start, switching the director's object on first when asked.
void PlayPlayableDirector(PlayableDirector& director, bool setActive);
/// Stops and rewinds, switches the director's object off when asked, and switches off what its activation tracks drive.
void ResetPlayableDirector(PlayableDirector& director, bool setInactive);
void ResetPlayableDirectorActivations(PlayableDirector& director);
/// A hold timeline that has reached its end and plays on at its last frame.
bool IsPlayableDirectorHolding(const PlayableDirector& director);
bool HasPlayableDirectorFinished(const PlayableDirector& director);

} // namespace Pylex::PylexUIUtils
