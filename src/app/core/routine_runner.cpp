/*
 * Runs the game's routines on one component, which is created at the first use and kept in global
 * state. Tracked routines start the same way, but their handles also go into a list that the
 * watching and stopping functions go through. `Destroy` makes `StartRoutine` refuse work until
 * `Create` resets the state.
 */
#include "app/core/routine_runner.h"

namespace Nimbra::RoutineRunner {
namespace {

class RoutineRunnerBehaviour : public Component {};

struct Tracked {
    RoutineHandle handle;
    std::string name;
};

struct State {
    Ref<RoutineRunnerBehaviour> host;
    std::vector<Tracked> tracked;
    bool destroyed = false;
};

} // namespace

void Create() {
    // Replaces the whole state, which also empties the tracked list and clears the `destroyed`
    // mark.
    Global<State>() = {.host = SceneObject::Create("RoutineRunner")->AddComponent<RoutineRunnerBehaviour>()};
}

void Destroy() {
    Global<State>() = {.destroyed = true};
}

RoutineHandle StartRoutine(Routine routine) {
    const State& state = Global<State>();
    if (state.destroyed) {
        Log::Error("A routine was started while the game reloads");
        return {};
    }
    if (!state.host)
        Create();
    // `state` refers to the global object, so it already shows the host that `Create` has just
    // stored.
    return state.host->StartRoutine(std::move(routine));
}

void StopRoutine(const RoutineHandle& handle) {
    if (Global<State>().host)
        handle.Stop();
}

void StopAllRoutines() {
    if (const auto host = Global<State>().host)
        host->StopAllRoutines();
}

RoutineHandle StartTrackedRoutine(Routine routine, std::string name) {
    const RoutineHandle handle = StartRoutine(std::move(routine));
    auto& tracked = Global<State>().tracked;
    // Finished entries are dropped at each start, so the list does not grow for the whole session.
    std::erase_if(tracked, [](const Tracked& entry) { return !entry.handle.IsRunning(); });
    tracked.push_back({handle, std::move(name)});
    return handle;
}

bool TrackedRoutinesStillRunning() {
    return std::ranges::any_of(Global<State>().tracked, [](const Tracked& entry) { return entry.handle.IsRunning(); });
}

void StopTrackedRoutines() {
    // The list is taken out of the state first, so a change to the tracked list while routines
    // stop cannot disturb this loop.
    for (const Tracked& entry : std::exchange(Global<State>().tracked, {})) {
        if (entry.handle.IsRunning())
            Log::Info("Stopping routine {}", entry.name);
        entry.handle.Stop();
    }
}

} // namespace Nimbra::RoutineRunner
