/*
 * Declares the scene components through which the portal arcade drives a game. The manager makes
 * one behaviour active through InitGame; the gameplay model then fetches it and casts it to its
 * own game's subclass. Calls run down from controller to model to behaviour, while the end of a
 * play travels back up through the GameplayComplete events. The base class stays out of that score
 * flow: it deals with the timelines and tells the controller of their ends through two events of
 * its own.
 */
#pragma once

#include "backend/shared_enums.h"
#include "minigames/slingshot/game_mode.h"

namespace Engine {
class Camera;
class PlayableDirector;
} // namespace Engine

namespace Nimbra {

class GameModeBasketball;
class MarathonManager;
class PortalArcadeHoopsGameDefinition;
class PortalArcadeSlingshotGameDefinition;
class PortalArcadeReactorGameDefinition;
class ReactorGameLogic;

/// A portal game's part of its scenes: the intro and end timelines around a play, and the game's camera.
class PortalArcadeGameBehaviour : public Component {
public:
    NESTED_NAMED_ENUM(PortalArcadeAnimatorState, Init, GameplayIntro, PostGameplayIntro, GameplayEnd, PostGameplayEnd);
    static constexpr float DefaultAnimationSeconds = 5;

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;

    MiniGames MiniGameType() const { return _miniGameType; }
    void ActivateGameMode();
    void DeactivateGameMode();
    void ResetBehaviour();
    void SetState(PortalArcadeAnimatorState state);
    PortalArcadeAnimatorState State() const { return _state; }
    void StartGameplayIntroAnimation();
    void StartGameplayEndAnimation();
    /// An animation object without a timeline counts as absent.
    void SetupAnimations();
    void StopAnimationDirectors();

    // The controller subscribes before it calls StartGameplayIntroAnimation and then waits with no
    // time limit, so a start that does not lead to this event holds the visit before gameplay.
    Event<> GameplayIntroAnimationComplete;
    // GameplayRoutine waits for this after a play, before or behind the score screen, and does not
    // finish until it comes.
    Event<> GameplayEndAnimationComplete;

protected:
    virtual void OnActivateGameMode() {}
    virtual void OnDeactivateGameMode() {}
    virtual void OnResetBehaviour() {}
    virtual void OnStartGameplayIntroAnimation() {}
    virtual void OnStartGameplayEndAnimation() {}

private:
    // Parameters are taken by value because a coroutine outlives the call that starts it; a
    // reference could dangle after the first suspension.
    Routine PlayStateAnimationRoutine(Ref<SceneObject> animation, PortalArcadeAnimatorState next, float seconds,
                                      bool keepRunning);
    static void StopDirector(Ref<PlayableDirector>& director);

    MiniGames _miniGameType = MiniGames::Hoops;
    Ref<SceneObject> _gameplayIntroAnimation;
    Ref<SceneObject> _gameplayEndAnimation;
    bool _dontStopEndAnimation = true;
    Ref<Camera> _mainCamera;
    PortalArcadeAnimatorState _state = PortalArcadeAnimatorState::Init;
    Ref<PlayableDirector> _playing;
    Ref<PlayableDirector> _lingering;
};

/// Picks, in the loaded scenes, the behaviour of the game being played.
class PortalArcadeGameManagerBehaviour : public Component {
public:
    static Ref<PortalArcadeGameManagerBehaviour> Instance();
    // Meaningful after InitGame has succeeded; the controller keeps that order because the model's
    // Init fails when it gets no behaviour of its own type here.
    static Ref<PortalArcadeGameBehaviour> ActiveGameBehaviour();

    void Bind(Fields& fields) override { fields.Optional("_gameBehaviours", _gameBehaviours); }
    // A false return makes the controller's Init fail, so the visit does not start.
    bool InitGame(MiniGames game);

private:
    std::vector<Ref<PortalArcadeGameBehaviour>> _gameBehaviours;
    Ref<PortalArcadeGameBehaviour> _activeGameBehaviour;
};

/// Hands the hoops game the arcade's calls.
class PortalArcadeHoopsGameBehaviour : public PortalArcadeGameBehaviour {
public:
    void Bind(Fields& fields) override;

    // LaunchGameplayModel calls this and the methods below by name, not through a virtual, so the
    // three game behaviours must keep matching signatures. It sets the definition first, then
    // calls Init, and StartGameplay once per play.
    void SetGameDefinition(std::shared_ptr<const PortalArcadeHoopsGameDefinition> definition);
    void SetScreenController(Ref<SlingshotScreenController> screen);
    void Init();
    void StartGameplay();
    int GetHighestScore() const;
    int GetCumulativeScore() const;
    // May be null: CopyGameResults then fills in the scores without statistics.
    const CarAndPlayerStats* Stats() const;
    Ref<SlingshotSelector> SlingshotSelector() const { return _slingshotSelector; }

    Event<const PortalArcadeGameplayCompleteEventArgs&> GameplayComplete;

protected:
    void OnActivateGameMode() override;
    void OnResetBehaviour() override;

private:
    void OnGameModeGameplayComplete(const PortalArcadeGameplayCompleteEventArgs& args) { GameplayComplete(args); }

    Ref<GameModeBasketball> _hoopsGameMode;
    // The qualified name is needed because the SlingshotSelector method hides the class of that
    // name in this scope.
    Ref<Nimbra::SlingshotSelector> _slingshotSelector;
};

/// Hands the slingshot marathon the arcade's calls.
class PortalArcadeSlingshotGameBehaviour : public PortalArcadeGameBehaviour {
public:
    void Bind(Fields& fields) override;

    void SetGameDefinition(std::shared_ptr<const PortalArcadeSlingshotGameDefinition> definition);
    void SetScreenController(Ref<SlingshotScreenController> screen);
    void Init();
    void StartGameplay();
    int GetHighestScore() const;
    int GetCumulativeScore() const;
    const CarAndPlayerStats* Stats() const;
    Ref<MarathonManager> Marathon() const { return _marathonManager; }

    Event<const PortalArcadeGameplayCompleteEventArgs&> GameplayComplete;

protected:
    void OnActivateGameMode() override;
    void OnResetBehaviour() override;

private:
    // Passes the result on unchanged; the model listens to GameplayComplete and relays it to the
    // controller.
    void OnGameModeGameplayComplete(const PortalArcadeGameplayCompleteEventArgs& args) { GameplayComplete(args); }

    Ref<MarathonManager> _marathonManager;
};

/// Hands the reactor the arcade's calls.
class PortalArcadeReactorGameBehaviour : public PortalArcadeGameBehaviour {
public:
    void Bind(Fields& fields) override;

    void SetGameDefinition(std::shared_ptr<const PortalArcadeReactorGameDefinition> definition);
    void SetScreenController(Ref<SlingshotScreenController> screen);
    void Init();
    void StartGameplay();
    int GetHighestScore() const;
    int GetCumulativeScore() const;
    const CarAndPlayerStats* Stats() const;

    Event<const PortalArcadeGameplayCompleteEventArgs&> GameplayComplete;

protected:
    void OnActivateGameMode() override;
    void OnResetBehaviour() override;

private:
    void OnGameModeGameplayComplete(const PortalArcadeGameplayCompleteEventArgs& args) { GameplayComplete(args); }

    Ref<ReactorGameLogic> _reactor;
};

} // namespace Nimbra
