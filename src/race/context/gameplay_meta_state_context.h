#pragma once

#include "race/context/gameplay_transition_data.h"

namespace Gameplay {
class GameplayDirector;
}

namespace Nimbra {

/// The play context of the digital race: it prepares the shared services, has a new director load and run each race,
/// opens the result screen once the race is done, and unloads the race when that screen asks.
class GameplayMetaStateContext : public NimbraMetaStateContext {
public:
    GameplayMetaStateContext();
    ~GameplayMetaStateContext() override;

    /// Absent while another context is current.
    static Ref<GameplayMetaStateContext> Current();

    /// Fails when the race cannot be loaded; the switcher then leaves the race screen out and the context returns
    /// to the front end.
    Routine EnterContextRoutine(AsyncResult result) override;
    Routine ExitContextRoutine(AsyncResult result) override;
    void Update(float dt) override;
    bool WantsFirstScreen() const override { return !_loadFailed; }

    bool IsRaceDone() const;
    /// Fails at once, with an empty text, while a load is under way.
    AsyncResult LoadAndSetupCoreGameLoop();
    void StartCoreGameLoop();
    /// Completes once the race's scenes are unloaded.
    AsyncResult ExitCoreGameLoop();
    void SwitchToFrontend();

    /// Absent between races.
    Ref<Gameplay::GameplayDirector> Director() const { return _gameplayDirector.get(); }

private:
    Routine LoadRoutine(AsyncResult result);
    Routine UnloadRoutine(AsyncResult result);

    bool _startCoreGameLoopRoutineRunning = false;
    std::unique_ptr<Gameplay::GameplayDirector> _gameplayDirector;
    bool _hasSetRaceResults = false;
    /// The last entry could not load its race; the context goes back to the front end as soon as it can.
    bool _loadFailed = false;
};

} // namespace Nimbra
