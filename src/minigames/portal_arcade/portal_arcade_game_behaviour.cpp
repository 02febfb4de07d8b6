/*
 * Runs the shared life cycle of the portal games and connects it to the hoops, slingshot and
 * reactor modes. The manager picks one behaviour from the scene by game type, activates it and
 * switches the others off. A small state machine then plays the intro or end animation, waits it
 * out and calls the matching completion method. The three derived behaviours mostly pass calls on
 * to the mode they hold, and subscribe to its completion event when activated. Their mode is a
 * required field, and the calls that drive the game rely on it.
 */
#include "minigames/portal_arcade/portal_arcade_game_behaviour.h"

#include "carview/effects/camera_effects_manager.h"
#include "engine/animation/timeline.h"
#include "engine/cameras/camera.h"
#include "minigames/marathon/marathon_manager.h"
#include "minigames/portal_arcade/mini_game_definitions.h"
#include "minigames/reactor/reactor_game_logic.h"
#include "minigames/slingshot/game_mode_basketball.h"

namespace Nimbra {

REGISTER_COMPONENT(PortalArcadeGameManagerBehaviour);
REGISTER_COMPONENT(PortalArcadeHoopsGameBehaviour);
REGISTER_COMPONENT(PortalArcadeSlingshotGameBehaviour);
REGISTER_COMPONENT(PortalArcadeReactorGameBehaviour);

void PortalArcadeGameBehaviour::Bind(Fields& fields) {
    fields.Required("_miniGameType", _miniGameType);
    fields.Optional("_gameplayIntroAnimation", _gameplayIntroAnimation);
    fields.Optional("_gameplayEndAnimation", _gameplayEndAnimation);
    fields.Optional("_dontStopEndAnimation", _dontStopEndAnimation);
    fields.Optional("_mainCamera", _mainCamera);
}

// The scene's camera is registered with the effects manager before it is made the active one. A
// scene without a camera of its own leaves the current one in place.
void PortalArcadeGameBehaviour::OnStart() {
    if (!_mainCamera)
        return;
    if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance()) {
        cameras->RegisterSceneCamera(_mainCamera);
        cameras->SetActiveCamera(_mainCamera);
    }
}

void PortalArcadeGameBehaviour::OnDestroy() {
    if (_mainCamera) {
        // Only this scene's own camera is taken out; others stay registered. The manager is looked
        // up again because it may be gone already when the scene is torn down.
        if (const Ref<CameraEffectsManager> cameras = CameraEffectsManager::Instance())
            cameras->UnregisterSceneCamera(_mainCamera);
    }
    StopAnimationDirectors();
}

// The object is switched on before the mode's hook runs, and DeactivateGameMode goes the other way
// round, so both hooks find it active.
void PortalArcadeGameBehaviour::ActivateGameMode() {
    GetObject().SetActive(true);
    OnActivateGameMode();
}

void PortalArcadeGameBehaviour::DeactivateGameMode() {
    OnDeactivateGameMode();
    GetObject().SetActive(false);
}

void PortalArcadeGameBehaviour::SetupAnimations() {
    // The loop goes over the addresses of the two fields, so that clearing an entry clears the
    // field itself. An animation without a director cannot be played and is dropped; the state
    // then lasts for the default time. The others are hidden until their turn.
    for (Ref<SceneObject>* animation : {&_gameplayIntroAnimation, &_gameplayEndAnimation}) {
        if (!*animation)
            continue;
        const Ref<PlayableDirector> director = (*animation)->GetComponent<PlayableDirector>();
        if (!director) {
            *animation = nullptr;
            continue;
        }
        (*animation)->SetActive(false);
    }
}

void PortalArcadeGameBehaviour::StopDirector(Ref<PlayableDirector>& director) {
    // The field is emptied before the director is stopped, so a call that comes back here
    // meanwhile finds nothing to stop a second time.
    if (const Ref<PlayableDirector> stopping = std::exchange(director, nullptr)) {
        stopping->Stop();
        stopping->GetObject().SetActive(false);
    }
}

void PortalArcadeGameBehaviour::StopAnimationDirectors() {
    StopDirector(_playing);
    StopDirector(_lingering);
}

// Animations are stopped first, those left lingering included, then the mode resets itself.
// Entering Init starts nothing; it is only recorded.
void PortalArcadeGameBehaviour::ResetBehaviour() {
    StopAnimationDirectors();
    OnResetBehaviour();
    SetState(PortalArcadeAnimatorState::Init);
}

// SetState starts the animation as a routine, so the hook after it runs at the beginning of the
// intro, not at its end. StartGameplayEndAnimation works the same way.
void PortalArcadeGameBehaviour::StartGameplayIntroAnimation() {
    SetState(PortalArcadeAnimatorState::GameplayIntro);
    OnStartGameplayIntroAnimation();
}

void PortalArcadeGameBehaviour::StartGameplayEndAnimation() {
    SetState(PortalArcadeAnimatorState::GameplayEnd);
    OnStartGameplayEndAnimation();
}

// The intro and end states start a routine that comes back here with the state that follows, and
// that one calls the completion method. So a full intro goes GameplayIntro, PostGameplayIntro,
// GameplayIntroAnimationComplete.
void PortalArcadeGameBehaviour::SetState(PortalArcadeAnimatorState state) {
    using S = PortalArcadeAnimatorState;
    // Stored before the switch, so that the completion methods already see the new state.
    _state = state;
    switch (state) {
    case S::GameplayIntro:
        StartRoutine(
            PlayStateAnimationRoutine(_gameplayIntroAnimation, S::PostGameplayIntro, DefaultAnimationSeconds, false));
        break;
    case S::PostGameplayIntro:
        GameplayIntroAnimationComplete();
        break;
    case S::GameplayEnd:
        StartRoutine(PlayStateAnimationRoutine(_gameplayEndAnimation, S::PostGameplayEnd, DefaultAnimationSeconds,
                                               _dontStopEndAnimation));
        break;
    case S::PostGameplayEnd:
        GameplayEndAnimationComplete();
        break;
    default:
        break;
    }
}

Routine PortalArcadeGameBehaviour::PlayStateAnimationRoutine(Ref<SceneObject> animation, PortalArcadeAnimatorState next,
                                                             float seconds, bool keepRunning) {
    // Ends whatever still plays, including an end animation that was left running, so two never
    // overlap.
    StopAnimationDirectors();
    // The given time applies only when there is no animation to play; otherwise the director's own
    // duration replaces it.
    float wait = seconds;
    if (animation) {
        if (const Ref<PlayableDirector> director = animation->GetComponent<PlayableDirector>()) {
            _playing = director;
            animation->SetActive(true);
            // The director may have played before, so it is wound back to the start.
            director->time = 0;
            director->Play();
            wait = director->Duration();
        }
    }
    // At least one frame passes even for a duration of 0, so the next state is never entered
    // within the call that started this one. A wait of 1 second at 0.5 seconds a frame goes 0.5,
    // 0, -0.5 and ends after the third frame.
    while (wait >= 0) {
        co_await NextFrame{};
        wait -= Time::Delta();
    }
    // Moved to _lingering, the director is left alone when the state changes. The next
    // StopAnimationDirectors, from another animation, a reset or the destruction, ends it.
    if (keepRunning)
        _lingering = std::exchange(_playing, nullptr);
    else
        StopAnimationDirectors();
    SetState(next);
}

// Searches for the component on each call and keeps no copy, so a caller that needs it often
// should hold on to the result. It is null when there is no manager.
Ref<PortalArcadeGameManagerBehaviour> PortalArcadeGameManagerBehaviour::Instance() {
    return FindComponent<PortalArcadeGameManagerBehaviour>();
}

Ref<PortalArcadeGameBehaviour> PortalArcadeGameManagerBehaviour::ActiveGameBehaviour() {
    const Ref<PortalArcadeGameManagerBehaviour> manager = Instance();
    return manager ? manager->_activeGameBehaviour : nullptr;
}

// Chooses the behaviour for the game and switches off the rest. False means either that a game was
// already active, in which case nothing is changed, or that no behaviour has this type, in which
// case all of them are now off.
bool PortalArcadeGameManagerBehaviour::InitGame(MiniGames game) {
    if (_activeGameBehaviour)
        return false;
    for (const Ref<PortalArcadeGameBehaviour>& behaviour : _gameBehaviours) {
        if (!behaviour)
            continue;
        // The first match wins; a second behaviour of the same type is switched off like the
        // others.
        if (!_activeGameBehaviour && behaviour->MiniGameType() == game) {
            _activeGameBehaviour = behaviour;
            behaviour->ActivateGameMode();
        } else {
            behaviour->DeactivateGameMode();
        }
        // Done for the inactive ones too, so that no animation object is left showing in the
        // scene.
        behaviour->SetupAnimations();
    }
    return _activeGameBehaviour != nullptr;
}

void PortalArcadeHoopsGameBehaviour::Bind(Fields& fields) {
    PortalArcadeGameBehaviour::Bind(fields);
    fields.Required("_hoopsGameMode", _hoopsGameMode);
    fields.Optional("_slingshotSelector", _slingshotSelector);
}

void PortalArcadeHoopsGameBehaviour::OnActivateGameMode() {
    _hoopsGameMode->SetSlingshotSelector(_slingshotSelector);
    // Subscribed on activation and not at start, so a mode that was not chosen does not report the
    // end of a game.
    _hoopsGameMode->GameplayComplete.Add(this, &PortalArcadeHoopsGameBehaviour::OnGameModeGameplayComplete);
}

void PortalArcadeHoopsGameBehaviour::OnResetBehaviour() {
    _hoopsGameMode->PortalArcadeReset();
}

void PortalArcadeHoopsGameBehaviour::SetGameDefinition(
    std::shared_ptr<const PortalArcadeHoopsGameDefinition> definition) {
    _hoopsGameMode->SetGameDefinition(std::move(definition));
}

void PortalArcadeHoopsGameBehaviour::SetScreenController(Ref<SlingshotScreenController> screen) {
    _hoopsGameMode->PortalArcadeSetScreenController(std::move(screen));
}

void PortalArcadeHoopsGameBehaviour::Init() {
    _hoopsGameMode->Init();
}

void PortalArcadeHoopsGameBehaviour::StartGameplay() {
    _hoopsGameMode->PortalArcadeStartGameplay();
}

int PortalArcadeHoopsGameBehaviour::GetHighestScore() const {
    // The score can be asked for when the mode is already gone, and then reads 0. The slingshot
    // and reactor getters keep to the same rule.
    return _hoopsGameMode ? _hoopsGameMode->HighestScore : 0;
}

int PortalArcadeHoopsGameBehaviour::GetCumulativeScore() const {
    return _hoopsGameMode ? _hoopsGameMode->CumulativeScore : 0;
}

// The pointer is borrowed: the mode owns the stats, so it must not be deleted or kept beyond the
// mode's life. It is null when there is no mode.
const CarAndPlayerStats* PortalArcadeHoopsGameBehaviour::Stats() const {
    return _hoopsGameMode ? _hoopsGameMode->LaunchCarAndPlayerStats.get() : nullptr;
}

void PortalArcadeSlingshotGameBehaviour::Bind(Fields& fields) {
    PortalArcadeGameBehaviour::Bind(fields);
    fields.Required("_marathonManager", _marathonManager);
}

void PortalArcadeSlingshotGameBehaviour::OnActivateGameMode() {
    // The marathon manager reports the end of the play through this event, which leads into the
    // shared completion path.
    _marathonManager->GameplayComplete.Add(this, &PortalArcadeSlingshotGameBehaviour::OnGameModeGameplayComplete);
}

void PortalArcadeSlingshotGameBehaviour::OnResetBehaviour() {
    _marathonManager->PortalArcadeReset();
}

void PortalArcadeSlingshotGameBehaviour::SetGameDefinition(
    std::shared_ptr<const PortalArcadeSlingshotGameDefinition> definition) {
    _marathonManager->PortalArcadeSetGameDefinition(std::move(definition));
}

void PortalArcadeSlingshotGameBehaviour::SetScreenController(Ref<SlingshotScreenController> screen) {
    _marathonManager->PortalArcadeSetScreenController(std::move(screen));
}

void PortalArcadeSlingshotGameBehaviour::Init() {
    _marathonManager->Init();
}

void PortalArcadeSlingshotGameBehaviour::StartGameplay() {
    _marathonManager->PortalArcadeStartGameplay();
}

int PortalArcadeSlingshotGameBehaviour::GetHighestScore() const {
    return _marathonManager ? _marathonManager->HighestScore : 0;
}

int PortalArcadeSlingshotGameBehaviour::GetCumulativeScore() const {
    return _marathonManager ? _marathonManager->CumulativeScore : 0;
}

const CarAndPlayerStats* PortalArcadeSlingshotGameBehaviour::Stats() const {
    return _marathonManager ? _marathonManager->LaunchCarAndPlayerStats.get() : nullptr;
}

void PortalArcadeReactorGameBehaviour::Bind(Fields& fields) {
    PortalArcadeGameBehaviour::Bind(fields);
    fields.Required("_reactor", _reactor);
}

void PortalArcadeReactorGameBehaviour::OnActivateGameMode() {
    _reactor->GameplayComplete.Add(this, &PortalArcadeReactorGameBehaviour::OnGameModeGameplayComplete);
}

void PortalArcadeReactorGameBehaviour::OnResetBehaviour() {
    _reactor->PortalArcadeReset();
}

void PortalArcadeReactorGameBehaviour::SetGameDefinition(
    std::shared_ptr<const PortalArcadeReactorGameDefinition> definition) {
    // The reactor takes its definition as a plain field, where the other two modes go through a
    // setter, so nothing else happens at this point. It should be set before Init and
    // StartGameplay make use of the mode.
    _reactor->GameDefinition = std::move(definition);
}

void PortalArcadeReactorGameBehaviour::SetScreenController(Ref<SlingshotScreenController> screen) {
    _reactor->SetScreenController(std::move(screen));
}

void PortalArcadeReactorGameBehaviour::Init() {
    _reactor->Init();
}

void PortalArcadeReactorGameBehaviour::StartGameplay() {
    _reactor->PortalArcadeStartGameplay();
}

int PortalArcadeReactorGameBehaviour::GetHighestScore() const {
    return _reactor ? _reactor->HighestScore : 0;
}

int PortalArcadeReactorGameBehaviour::GetCumulativeScore() const {
    return _reactor ? _reactor->CumulativeScore : 0;
}

const CarAndPlayerStats* PortalArcadeReactorGameBehaviour::Stats() const {
    return _reactor ? _reactor->LaunchCarAndPlayerStats.get() : nullptr;
}

} // namespace Nimbra
