#pragma once

#include "game.h"

namespace Engine {
class Animator;
class PlayableDirector;
} // namespace Engine

namespace Gameplay {

class Car;
class GameplayDirector;

/// One stage of a race. A transition to another stage makes a new state current, does nothing when it names this
/// state, and throws when the race cannot go there from here.
class GameplayState : public Object {
public:
    explicit GameplayState(GameplayDirector& director) : _gameplayDirector(director) {}

    virtual void Initialize() = 0;
    /// One race step of `dt` seconds.
    virtual void Update(float dt) = 0;
    virtual void SetPreRace();
    virtual void SetStartCamera();
    virtual void SetRace();
    virtual void SetEndCamera();
    virtual void SetPostRace();
    virtual void SetUnloading();
    virtual void SetUnloaded();

protected:
    /// Makes a new state of that type current and initialises it.
    template <class State>
    void Become();

    GameplayDirector& _gameplayDirector;
};

/// Before the race is run, where every transition is allowed.
class InitGameplayState : public GameplayState {
public:
    using GameplayState::GameplayState;
    void Initialize() override {}
    void Update(float) override {}
    void SetPreRace() override;
    void SetStartCamera() override;
    void SetRace() override;
    void SetEndCamera() override;
    void SetPostRace() override;
    void SetUnloading() override;
    void SetUnloaded() override;
};

/// Puts the cars into the start rig and hands over to the start camera at once.
class PreRaceGameplayState : public GameplayState {
public:
    using GameplayState::GameplayState;
    void Initialize() override;
    void Update(float) override {}
    void SetPreRace() override {}
    void SetStartCamera() override;
};

/// Plays the start rig's timeline, and releases the race when it ends.
class StartCameraGameplayState : public GameplayState {
public:
    NESTED_NAMED_ENUM(eState, NOT_PLAYED, PLAYING, PLAYED, NO_DATA);

    using GameplayState::GameplayState;
    ~StartCameraGameplayState() override;

    void Initialize() override;
    void Update(float dt) override;
    void SetStartCamera() override {}
    void SetRace() override;

    Ref<PlayableDirector> playable;
    eState playableState = eState::NOT_PLAYED;

private:
    void StartPlayable();
    void Stopped(PlayableDirector& director);
};

/// The cars race until the player's crosses the finish; it keeps the rival statistics on the way.
class RaceGameplayState : public GameplayState {
public:
    using GameplayState::GameplayState;
    void Initialize() override;
    void Update(float dt) override;
    void SetRace() override {}
    void SetEndCamera() override;
    void TogglePauseCars();

    /// Records the car's time and distance, and its crossing when it has reached the distance or is forced.
    static void UpdateResults(Car& car, float raceTime, float raceDistance, Ref<Animator> finishLine, bool forceFinish);
    /// The opponent's finish when the player crossed first: the rest of its way at 80 metres a second.
    static void FudgeOpponentTime(const Car& player, Car& opponent, float raceDistance);

private:
    void StartCars();
    void RecordRivalStatistics(float dt);

    int _recordeRivalLeaddAverages = 0;
    int _recordedEnemyVisibleTimes = 0;
};

/// Plays the end rig's timeline while the opponent races on to the line.
class EndCameraGameplayState : public GameplayState {
public:
    using GameplayState::GameplayState;
    void Initialize() override;
    void Update(float dt) override;
    void SetEndCamera() override {}
    void SetPostRace() override;

    Ref<PlayableDirector> playable;
};

/// Writes both finish times, which ends the race for its context.
class PostRaceGameplayState : public GameplayState {
public:
    using GameplayState::GameplayState;
    void Initialize() override;
    void Update(float) override {}
    void SetPostRace() override {}
    void SetUnloading() override;

private:
    void OnRaceFinished();
};

/// Unloads the race's scenes.
class UnloadingGameplayState : public GameplayState {
public:
    using GameplayState::GameplayState;
    void Initialize() override;
    void Update(float) override;
    void SetUnloading() override {}
    void SetUnloaded() override;

    bool unloadComplete = false;

private:
    Routine UnloadRoutine();
};

/// The end: the director stops stepping.
class UnloadedGameplayState : public GameplayState {
public:
    using GameplayState::GameplayState;
    void Initialize() override;
    void Update(float) override {}
    void SetUnloaded() override {}
};

/// Advances the opponent after the player has finished: its distance, and its own crossing of the line.
void UpdateOpponentAfterFinish(GameplayDirector& director);

} // namespace Gameplay
