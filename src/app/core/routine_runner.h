#pragma once

#include "game.h"

/// The shared host of the game's routines. It lasts from one boot to the next full reload.
namespace Nimbra::RoutineRunner {

/// The first use creates the host too, so only a boot has to ask for a new one.
void Create();
/// Until the next `Create`, a routine given to the runner is dropped with an error in the log.
void Destroy();

RoutineHandle StartRoutine(Routine routine);
void StopRoutine(const RoutineHandle& handle);
void StopAllRoutines();

/// Tracked routines can be watched and stopped as a group. The name is for the log.
RoutineHandle StartTrackedRoutine(Routine routine, std::string name);
bool TrackedRoutinesStillRunning();
void StopTrackedRoutines();

} // namespace Nimbra::RoutineRunner
