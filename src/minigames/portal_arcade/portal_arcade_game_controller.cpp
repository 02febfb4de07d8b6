/*
 * Runs a visit to a portal game as a chain of routines. Init loads the scenes and the model, then
 * starts the intro; the intro leads to gameplay, directly or through a slide show, and gameplay
 * ends on the score screen. Reset goes back to the intro behind a loading screen, and DeInit
 * reports the visit and unloads the scenes. The stages share one handle, _active, so that starting
 * a stage replaces the one before. Model and timelines signal through events, which the routines
 * turn into flags and poll once a frame.
 */
#include "minigames/portal_arcade/portal_arcade_game_controller.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/core/scene_loader.h"
#include "app/metastate/ftue_manager.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "engine/scene/scenes.h"
#include "frontend/onboarding/slide_show_transition_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/rewards/reward_data.h"
#include "minigames/portal_arcade/portal_arcade_screens.h"

namespace Nimbra {

namespace PortalArcadeMiniGameManager {

void RegisterMiniGameModels(IPortalArcadeGameModelRegistry& registry) {
    registry.RegisterMiniGameModel<PortalArcadeSlingshotGameplayModel>(
        MiniGames::Slingshot, "Definitions/PortalArcadeDefinitions/PortalArcadeSlingshotGameDefinition");
    registry.RegisterMiniGameModel<PortalArcadeHoopsGameplayModel>(
        MiniGames::Hoops, "Definitions/PortalArcadeDefinitions/PortalArcadeHoopsGameDefinition");
    registry.RegisterMiniGameModel<PortalArcadeReactorGameplayModel>(
        MiniGames::Reactor, "Definitions/PortalArcadeDefinitions/PortalArcadeReactorGameDefinition");
}

// The stored stat is rounded down, so 1234.9 reads as 1234; a game missing from the catalogue
// reads as 0.
int GetMiniGameHighScore(MiniGames game) {
    const auto& games = Catalogue().MiniGames;
    const auto found = games.find(game);
    return found == games.end() ? 0
                                : static_cast<int>(std::floor(PlayerInventory::GetStat(found->second.HighScoreStat)));
}

} // namespace PortalArcadeMiniGameManager

namespace {

// Whatever is not hoops or slingshot falls through to the reactor's slot, so a new game with its
// own slides needs a case here.
FTUEManager::FTUE_Screen SlideShowSlot(ScreenEnums screen) {
    using Slot = FTUEManager::FTUE_Screen;
    if (screen == ScreenEnums::FTUE_HOOPS)
        return Slot::Hoops;
    if (screen == ScreenEnums::FTUE_SLINGSHOT)
        return Slot::Slingshot;
    return Slot::Reactor;
}

} // namespace

PortalArcadeGameController::PortalArcadeGameController(std::unique_ptr<IPortalArcadeGameplayModel> model)
    : _model(std::move(model)) {}

PortalArcadeGameController::~PortalArcadeGameController() {
    // The routines run on this object's members, so the current one must not resume after the
    // controller is gone.
    RoutineRunner::StopRoutine(_active);
}

// A stage that hands over to the next calls this as its last step, because the handle being
// stopped is its own.
void PortalArcadeGameController::StartActive(Routine routine) {
    RoutineRunner::StopRoutine(_active);
    _active = RoutineRunner::StartRoutine(std::move(routine));
}

// Each transition in these routines is preceded by this wait, since the manager may be busy with
// an earlier screen change.
Routine PortalArcadeGameController::WaitForSetScreen() const {
    while (ScreenManager && !ScreenManager->CanDoAction(UIActions::SetScreen))
        co_await NextFrame{};
}

// Success is reported before the intro runs, so the caller waits for loading and not for the play.
// After a failure the scenes loaded so far stay until DeInit, which unloads those it finds loaded.
Routine PortalArcadeGameController::Init(MiniGames game, AsyncResult result) {
    _miniGame = game;
    const auto definition = BaseDefinition();
    for (const std::string& scene : definition->Scenes) {
        co_await SceneLoader(scene, true, true);
        if (!Scenes::IsLoaded(scene)) {
            result->SetFailure("");
            co_return;
        }
        if (!definition->ActiveScene.empty() && definition->ActiveScene == scene)
            Scenes::SetActive(scene);
    }
    co_await NextFrame{};
    const Ref<PortalArcadeGameManagerBehaviour> manager = PortalArcadeGameManagerBehaviour::Instance();
    // InitGame has to come before the model's Init, which takes its behaviour from the manager's
    // active one.
    if (!manager || !manager->InitGame(_miniGame)) {
        result->SetFailure("");
        co_return;
    }
    const AsyncResult initialised = NewResult();
    co_await _model->Init(_miniGame, initialised);
    if (!initialised->DidSucceed) {
        result->SetFailure("");
        co_return;
    }
    co_await NextFrame{};
    result->SetSuccess();
    StartActive(IntroRoutine(true));
}

// The intro screen and the intro timeline run side by side, and both must be done before the next
// stage starts.
Routine PortalArcadeGameController::IntroRoutine(bool firstPlay) {
    const auto data = std::make_shared<PortalArcadeIntroTransitionData>();
    data->GameModeName = BaseDefinition()->NameLocKey;
    // The visit's report goes out in DeInit, so the visit's own best is compared as well: a stored
    // 400 and a visit best of 650 give 650.
    data->HighScore = std::max(PortalArcadeMiniGameManager::GetMiniGameHighScore(_miniGame), _model->GetHighestScore());
    // Kept for the score screen, which needs the best from before this play: after a 700 it is
    // given score 700 and high score 650.
    _introHighScore = data->HighScore;
    co_await WaitForSetScreen();
    const auto shown = std::make_shared<ScreenResult>();
    ScreenManager->TransitionScreen(UIActions::SetScreen, ScreenEnums::PORTAL_ARCADE_INTRO, data, shown);
    const Ref<PortalArcadeGameBehaviour> behaviour = PortalArcadeGameManagerBehaviour::ActiveGameBehaviour();
    // The flag is shared with the handler, so it stays valid even if this routine is stopped while
    // the handler is still attached.
    const auto introDone = std::make_shared<bool>(false);
    if (behaviour) {
        behaviour->GameplayIntroAnimationComplete.Add(this, [introDone] { *introDone = true; });
        behaviour->StartGameplayIntroAnimation();
    }
    while (behaviour && !*introDone)
        co_await NextFrame{};
    if (behaviour)
        behaviour->GameplayIntroAnimationComplete.RemoveAll(this);
    co_await shown;

    const ScreenEnums slides = _model->GetFTUEScreenId();
    const Ref<FTUEManager> ftue = ApplicationBehaviour::FTUEManager();
    // Slides are skipped on a replay or when the player has dismissed them; with no FTUE manager a
    // first play shows them.
    if (!firstPlay || (ftue && ftue->DontShowMeAgain(SlideShowSlot(slides)))) {
        StartActive(GameplayRoutine());
        co_return;
    }
    const auto show = std::make_shared<FTUESlideShowTransitionData>();
    show->ScreenId = slides;
    // This routine ends once the slides are requested, and play begins from this callback. It
    // checks a Ref because the controller may be gone by then.
    show->Complete = [self = Ref<PortalArcadeGameController>(this)] {
        if (self)
            self->StartActive(self->GameplayRoutine());
    };
    co_await WaitForSetScreen();
    ScreenManager->TransitionScreen(UIActions::SetScreen, slides, show);
}

Routine PortalArcadeGameController::GameplayRoutine() {
    // A fresh record for each play, held by the handler too, keeps results of different plays
    // apart.
    _play = std::make_shared<Play>();
    const std::shared_ptr<Play> play = _play;
    // A play stopped midway does not reach its own RemoveAll below, so its handler is cleared
    // here.
    _model->GameplayComplete.RemoveAll(this);
    _model->GameplayComplete.Add(this, [play](const PortalArcadeGameplayCompleteEventArgs& args) {
        play->complete = true;
        play->score = args.Score;
        play->outroFirst = args.PlayOutroAnimationBeforeScreenTransition;
    });
    co_await WaitForSetScreen();
    const auto shown = std::make_shared<ScreenResult>();
    ScreenManager->TransitionScreen(UIActions::SetScreen, BaseDefinition()->GameplayScreen, nullptr, shown);
    co_await shown;
    // Started after the handler is attached and the screen is shown, so that even an immediate
    // finish is noticed.
    _model->StartGameplay();
    while (!play->complete)
        co_await NextFrame{};
    _model->GameplayComplete.RemoveAll(this);

    const Ref<PortalArcadeGameBehaviour> behaviour = PortalArcadeGameManagerBehaviour::ActiveGameBehaviour();
    // Without a behaviour there is no end timeline, so it counts as finished and the loops below
    // do not wait.
    const auto endDone = std::make_shared<bool>(behaviour == nullptr);
    if (behaviour)
        behaviour->GameplayEndAnimationComplete.Add(this, [endDone] { *endDone = true; });
    co_await WaitForSetScreen();
    if (behaviour)
        behaviour->StartGameplayEndAnimation();

    const auto data = std::make_shared<PortalArcadeOutroTransitionData>();
    data->GameModeName = BaseDefinition()->NameLocKey;
    data->Score = play->score;
    data->HighScore = _introHighScore;
    data->PlayOutroBeforeShowingScores = play->outroFirst;
    // Counts the points of the whole visit, while Score above is that of this play alone.
    data->VisitReward = GetReward();
    if (const auto next = NextRewardBand()) {
        data->NextRewardScore = next->first;
        data->NextReward = next->second;
    }
    const auto outro = std::make_shared<ScreenResult>();
    // Here an empty screen is shown while the end timeline plays and the scores follow it; in the
    // other branch the scores appear while it plays.
    if (play->outroFirst) {
        ScreenManager->TransitionScreen(UIActions::SetScreen, ScreenEnums::SLINGSHOT_EMPTY);
        while (!*endDone)
            co_await NextFrame{};
        co_await WaitForSetScreen();
        ScreenManager->TransitionScreen(UIActions::SetScreen, ScreenEnums::PORTAL_ARCADE_OUTRO, data, outro);
        co_await outro;
    } else {
        ScreenManager->TransitionScreen(UIActions::SetScreen, ScreenEnums::PORTAL_ARCADE_OUTRO, data, outro);
        while (!*endDone)
            co_await NextFrame{};
        co_await outro;
    }
    if (behaviour)
        behaviour->GameplayEndAnimationComplete.RemoveAll(this);
    _active = {};
}

void PortalArcadeGameController::Reset() {
    StartActive(ReplayRoutine());
}

Routine PortalArcadeGameController::ReplayRoutine() {
    co_await WaitForSetScreen();
    const auto shown = std::make_shared<ScreenResult>();
    ScreenManager->TransitionScreen(UIActions::SetScreen, ScreenEnums::LOADING_SCREEN, nullptr, shown);
    co_await shown;
    const std::shared_ptr<IUIScreenController> loading = shown->Data;
    // The game is reset once the loading screen is fully up, so the player does not see the scene
    // change.
    while (loading && loading->ViewState() != UIScreenViewState::Activated)
        co_await NextFrame{};
    // Gives the loading screen at least one second from here: a reset of 0.3 seconds is followed
    // by about 0.7 of waiting.
    const double earliestEnd = Time::Now() + 1.0;
    if (const Ref<PortalArcadeGameBehaviour> behaviour = PortalArcadeGameManagerBehaviour::ActiveGameBehaviour())
        behaviour->ResetBehaviour();
    co_await _model->Reset();
    while (Time::Now() < earliestEnd)
        co_await NextFrame{};
    StartActive(IntroRoutine(false));
}

// Bands add up. With soft amounts of 10 at 100, 25 at 500 and 50 at 1000, a visit of 600 points
// earns 35; a score equal to a threshold earns its band.
int PortalArcadeGameController::GetReward() const {
    const int score = _model->GetCumulativeScore();
    const auto& games = Catalogue().MiniGames;
    const auto found = games.find(_miniGame);
    if (found == games.end())
        return 0;
    int reward = 0;
    for (const auto& [threshold, band] : found->second.Rewards) {
        if (threshold > score)
            continue;
        if (const auto soft = band.find(RewardKey(Currencies::Soft)); soft != band.end())
            reward += soft->second;
    }
    return reward;
}

// Looks for the smallest threshold itself and so does not depend on the bands' order. With 10 at
// 100, 25 at 500 and 50 at 1000, a score of 500 gives 1000 and 50.
std::optional<std::pair<int, int>> PortalArcadeGameController::NextRewardBand() const {
    const int score = _model->GetCumulativeScore();
    const auto& games = Catalogue().MiniGames;
    const auto found = games.find(_miniGame);
    if (found == games.end())
        return std::nullopt;
    std::optional<std::pair<int, int>> next;
    for (const auto& [threshold, band] : found->second.Rewards) {
        const auto soft = band.find(RewardKey(Currencies::Soft));
        if (threshold <= score || soft == band.end() || soft->second <= 0)
            continue;
        if (!next || threshold < next->first)
            next = std::pair{threshold, soft->second};
    }
    return next;
}

// Report and reward are worked out first because both read the scores through the game's
// behaviour, which may go with its scenes.
Routine PortalArcadeGameController::DeInit(AsyncResult result) {
    RequestMiniGameEnd report;
    _model->GetResults(report);
    const Ref<BackendManager> backend = ApplicationBehaviour::BackendManager();
    // Sent now but awaited after the unloading, so the request runs alongside the clean-up.
    const std::shared_ptr<BackendResult> sent = backend ? backend->Send(report, 50000) : nullptr;
    const int reward = GetReward();
    // The current stage must end before the model and scenes it works on are released.
    RoutineRunner::StopRoutine(_active);
    _active = {};
    _model->GameplayComplete.RemoveAll(this);

    const AsyncResult released = NewResult();
    co_await _model->DeInit(released);
    if (!released->DidSucceed) {
        result->SetFailure("");
        co_return;
    }
    for (const std::string& scene : BaseDefinition()->Scenes) {
        if (Scenes::IsLoaded(scene))
            co_await Scenes::UnloadAsync(scene);
    }
    if (sent)
        co_await sent;
    // The coins are announced only when the server has granted them.
    if (reward != 0 && sent && sent->Succeeded())
        PlayerInventory::PendingNotifications().Rewards.emplace_back(RewardKey(Currencies::Soft), reward);
    result->SetSuccess();
}

} // namespace Nimbra
