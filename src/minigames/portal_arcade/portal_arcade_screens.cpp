/*
 * Puts the arcade's menu, intro and results on screen, each through a view that holds the scene
 * references and a controller that reacts to activation and clicks. A tile's click travels with
 * its game through the menu view's event to the menu controller, which builds the screen sequence
 * for that game and stores in it the context switch to make. The intro and outro take their
 * figures from transition data when they activate. The outro must have its scores before its
 * count-up starts, and its buttons then ask the arcade context to replay or to leave.
 */
#include "minigames/portal_arcade/portal_arcade_screens.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "audio/audio_manager_sound.h"
#include "backend/features/feature_toggle_service.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/localisation/localisation_manager.h"
#include "minigames/portal_arcade/portal_arcade_meta_state_context.h"

namespace Nimbra {
namespace {

std::string Localised(std::string_view key) {
    return LocalisationManager::Instance().GetLocalisedText(key);
}

// The localised text is itself the format string, so the translations under the key have to accept
// the one number passed in.
std::string HighScoreText(std::string_view key, int score) {
    return Engine::Format(Localised(key), score);
}

/// Whether the arcade, or the speed trap's own context, can play the game in this build.
bool IsPlayable(MiniGames game) {
    // Without a context manager no game counts as playable, so a tile comes up disabled.
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    if (!contexts)
        return false;
    // Speeder runs in a context of its own, so the arcade is not asked about it. The other games
    // need the arcade context to exist and to have the game registered in its map.
    if (game == MiniGames::Speeder)
        return contexts->CanEnterContext(MetaStateContextType::SpeedTrap);
    const auto arcade = contexts->GetContext<PortalArcadeMetaStateContext>(MetaStateContextType::PortalArcade);
    return arcade && arcade->CanPlay(game);
}

} // namespace

/// A menu tile that starts one portal game, with the player's best score at it.
class PortalArcadeGameModeButton : public Component {
public:
    void Bind(Fields& fields) override {
        // The game is required because the default below is a real one: a tile left on it by
        // mistake would look just like a proper Hoops tile.
        fields.Required("_miniGameType", _miniGameType);
        fields.Optional("_highScoreRootTransform", _highScoreRootTransform);
        fields.Optional("_highScoreText", _highScoreText);
    }

    // Whether the game can be played and what its best score is are both read once, when the tile
    // starts; nothing here refreshes them later.
    void OnStart() override {
        _button = GetComponent<Button>();
        if (_button) {
            _button->SetInteractable(IsPlayable(_miniGameType));
            // The click is raised again with the game attached, so a listener need not know which
            // tile was pressed.
            _button->OnClick.Add(this, [this] { Clicked(_miniGameType); });
        }
        if (_highScoreText) {
            const int score = PortalArcadeMiniGameManager::GetMiniGameHighScore(_miniGameType);
            // Zero stands for no best yet: at 0 the root is hidden, at 1 it shows. The text is
            // filled in either way.
            Show(_highScoreRootTransform, score > 0);
            _highScoreText->SetText(HighScoreText("PortalArcade_HighScore", score));
        }
    }

    // The click handler captures this tile, so it has to come off the button before the tile goes,
    // or a later click would call into a destroyed object.
    void OnDestroy() override {
        if (_button)
            _button->OnClick.RemoveAll(this);
    }

    MiniGames _miniGameType = MiniGames::Hoops;
    Event<MiniGames> Clicked;

private:
    Ref<SceneObject> _highScoreRootTransform;
    Ref<Text> _highScoreText;
    Ref<Button> _button;
};
REGISTER_COMPONENT(PortalArcadeGameModeButton);

// Gathers the clicks of its tiles into one event, so the controller subscribes once however many
// tiles the scene holds. The race button stays apart because its sequence takes no game value.
class PortalArcadeGameModesScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_gameModeButtons", _gameModeButtons);
        fields.Optional("_raceButton", _raceButton);
        fields.Optional("_raceButtonParent", _raceButtonParent);
        fields.Optional("_raceButtonComingSoon", _raceButtonComingSoon);
    }

    // Called from the controller's OnInitView; until then a tile's click reaches nobody. Empty
    // slots in the list are skipped.
    void OnViewStart() {
        for (const Ref<PortalArcadeGameModeButton>& button : _gameModeButtons) {
            if (button)
                button->Clicked.Add(this, [this](MiniGames game) { MiniGameSelected(game); });
        }
    }

    std::vector<Ref<PortalArcadeGameModeButton>> _gameModeButtons;
    Ref<Button> _raceButton;
    Ref<SceneObject> _raceButtonParent;
    Ref<SceneObject> _raceButtonComingSoon;
    Event<MiniGames> MiniGameSelected;
};

/// The arcade menu: each game starts its screens before play, and the last of them enters the game.
class PortalArcadeGameModesScreenController
    : public ScanningScreenController<PortalArcadeGameModesScreenViewBehaviour> {
protected:
    void OnInitView() override {
        View->OnViewStart();
        View->MiniGameSelected.Add(this, &PortalArcadeGameModesScreenController::OnMiniGameSelected);
        if (View->_raceButton)
            View->_raceButton->OnClick.Add(this, &PortalArcadeGameModesScreenController::OnButton);
        StartRoutineOnView(CheckFeatureNextFrame(View));
    }

    void OnDeInitView() override { View->MiniGameSelected.RemoveAll(this); }

    // Choosing a game may have turned on listening for a portal disconnect; coming back to the
    // menu turns it off again.
    void OnActivationStart() override {
        if (const Ref<FrontendMetaStateContext> context = Context())
            context->StopListeningForPortalDisconnect();
    }

    void StartRoutineOnView(Routine routine) const { View->StartRoutine(std::move(routine)); }

    // Static, and given the view by Ref, so that after the wait it can tell whether the view still
    // exists without touching the controller.
    static Routine CheckFeatureNextFrame(Ref<PortalArcadeGameModesScreenViewBehaviour> view) {
        co_await NextFrame{};
        if (!view || !view->_raceButton)
            co_return;
        // The race needs both the feature toggle and a lap context that can be entered. The two
        // objects take opposite values, so with the toggle on but the context refused, the
        // coming-soon one shows.
        const bool raceMode = FeatureToggleService::Instance().IsFeatureEnabled(Features::RaceMode) && IsPlayableRace();
        Show(view->_raceButtonParent, raceMode);
        Show(view->_raceButtonComingSoon, !raceMode);
    }

    static bool IsPlayableRace() {
        const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
        return contexts && contexts->CanEnterContext(MetaStateContextType::RaillexLapMode);
    }

    // The game decides both the screens to show and the context method that follows them, so a new
    // game needs a case here as well as being playable for its tile.
    void OnMiniGameSelected(MiniGames game) {
        const Ref<FrontendMetaStateContext> context = Context();
        if (!context)
            return;
        // With no portal connected there is no connection to lose, so listening is left off. It is
        // turned on before the sequence starts, to be in force while those screens run.
        if (IsPortalConnected())
            context->StartListeningToPortalDisconnect();
        const auto screens = SharedVars().ScreenManager;
        ScreenSequence sequence;
        switch (game) {
        case MiniGames::Slingshot:
            sequence = NimbraSequentialsHelper::CreateSlingshotSequence(game, screens);
            // SwitchAction wraps the member function for later use: the context changes when the
            // sequence calls it, not during this click.
            sequence->switchContextFunction = context->SwitchAction(&FrontendMetaStateContext::SwitchToSlingshot);
            break;
        case MiniGames::Speeder:
            sequence = NimbraSequentialsHelper::CreateSpeederSequence(game, screens);
            sequence->switchContextFunction = context->SwitchAction(&FrontendMetaStateContext::SwitchToSpeedTrap);
            break;
        case MiniGames::Hoops:
            sequence = NimbraSequentialsHelper::CreateHoopsSequence(game, screens);
            sequence->switchContextFunction = context->SwitchAction(&FrontendMetaStateContext::SwitchToHoops);
            break;
        case MiniGames::Reactor:
            sequence = NimbraSequentialsHelper::CreateReactorSequence(game, screens);
            sequence->switchContextFunction = context->SwitchAction(&FrontendMetaStateContext::SwitchToReactor);
            break;
        // A game without a sequence leaves here, before the analytics event and before anything is
        // started.
        default:
            return;
        }
        // The event's text is built from the enumerator's name, so renaming an enumerator also
        // changes what is reported.
        if (auto* analytics = Analytics())
            analytics->PostButtonClickedEvent(fmt::format("Portal Arcade {}", EnumName(game)));
        StartSequence(sequence);
    }

    void OnButton() {
        const Ref<FrontendMetaStateContext> context = Context();
        if (!context)
            return;
        const ScreenSequence sequence = NimbraSequentialsHelper::CreateRaceModeSequence(SharedVars().ScreenManager);
        sequence->switchContextFunction = context->SwitchAction(&FrontendMetaStateContext::SwitchToRaillexLapMode);
        StartSequence(sequence);
    }
};

// Adds nothing to its base. The distinct type lets a second view and controller pair be registered
// with the same behaviour.
class OldPortalArcadeGameModesScreenViewBehaviour : public PortalArcadeGameModesScreenViewBehaviour {};
class OldPortalArcadeGameModesScreenController : public PortalArcadeGameModesScreenController {};

REGISTER_SCREEN(PortalArcadeGameModesScreenViewBehaviour, PortalArcadeGameModesScreenController);
REGISTER_SCREEN(OldPortalArcadeGameModesScreenViewBehaviour, OldPortalArcadeGameModesScreenController);

class PortalArcadeIntroScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_gameModeNameText", _gameModeNameText);
        fields.Optional("_highScoreRootTransform", _highScoreRootTransform);
        fields.Optional("_highScoreText", _highScoreText);
    }

    // Takes a localisation key, not display text; the lookup happens here.
    void SetGameModeName(const std::string& key) const { SetText(_gameModeNameText, Localised(key)); }
    // Follows the menu tile's rule: a best of 0 hides the root.
    void SetHighScore(int score) const {
        Show(_highScoreRootTransform, score > 0);
        SetText(_highScoreText, HighScoreText("PortalArcade_HighScore", score));
    }

    Ref<Text> _gameModeNameText;
    Ref<SceneObject> _highScoreRootTransform;
    Ref<Text> _highScoreText;
};

/// The game's name and best score while its intro plays.
class PortalArcadeIntroScreenController
    : public NimbraUIScreenController<PortalArcadeIntroScreenViewBehaviour, PortalArcadeMetaStateContext> {
public:
    using TransitionData = PortalArcadeIntroTransitionData;

protected:
    // Without transition data the texts stay as they were.
    void OnActivationStart() override {
        if (const auto data = GetUITransitionData<TransitionData>()) {
            View->SetGameModeName(data->GameModeName);
            View->SetHighScore(data->HighScore);
        }
    }
};
REGISTER_SCREEN(PortalArcadeIntroScreenViewBehaviour, PortalArcadeIntroScreenController);

// Keeps the figures until the count-up runs. SetHighScore and SetScore have to come before
// TickUpScore, which compares the two to choose its animations.
class PortalArcadeOutroScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_gameModeNameText", _gameModeNameText);
        fields.Optional("_highScoreText", _highScoreText);
        fields.Optional("_oldHighScoreText", _oldHighScoreText);
        fields.Optional("_scoreText", _scoreText);
        fields.Optional("_rewardText", _rewardText);
        // The controller hooks both buttons without testing them, so they are required, while
        // texts and animators may be missing.
        fields.Required("_playAgainButton", _playAgainButton);
        fields.Required("_nextButton", _nextButton);
        fields.Required("_timeToTickUp", _timeToTickUp);
        fields.Optional("_numbersAnimator", _numbersAnimator);
        fields.Optional("_highScoreAnimator", _highScoreAnimator);
    }

    void SetGameModeName(const std::string& key) const { SetText(_gameModeNameText, Localised(key)); }
    // One number feeds both lines: it is the best from before this play, so it is the standing
    // record and, once beaten, the previous one.
    void SetHighScore(int score) {
        _highScore = score;
        SetText(_highScoreText, HighScoreText("PortalArcade_HighScore", score));
        SetText(_oldHighScoreText, HighScoreText("PortalArcade_PreviousHighScore", score));
    }
    void SetScore(int score) { _score = score; }
    /// What the visit's points earn on leaving, and on a line of its own what the next band would add; a visit below
    /// every band is told that it earns nothing yet.
    void SetReward(const PortalArcadeOutroTransitionData& data) const {
        std::string text;
        // Suppose the next band is 100 coins at 2000 points. A visit worth 50 gets two lines, its
        // 50 and then the next band; a visit worth 0 gets the single no-reward line naming 2000
        // and 100. With no reward and no next band the text stays empty.
        if (data.VisitReward > 0)
            text = Engine::Format(Localised("PortalArcade_Reward"), data.VisitReward);
        else if (data.NextReward > 0)
            text = Engine::Format(Localised("PortalArcade_NoReward"), data.NextRewardScore, data.NextReward);
        if (data.VisitReward > 0 && data.NextReward > 0)
            text += "\n" + Engine::Format(Localised("PortalArcade_NextReward"), data.NextRewardScore, data.NextReward);
        // Set even when empty, so that a line from an earlier showing does not linger.
        SetText(_rewardText, text);
    }
    void PlayQuitAudio() const { AudioManagerUISound::PlayUISound(_exitGame); }
    void PlayAgainAudio() const { AudioManagerUISound::PlayUISound(_nextGame); }
    void PlaySound_FinishedFadeIn() const { AudioManagerUISound::PlayUISound(_resultStart); }

    // Counts the score up after a short pause. Both buttons are off until the last two lines, so
    // the player cannot replay or leave halfway through.
    Routine TickUpScore() {
        SetInteractable(_playAgainButton, false);
        SetInteractable(_nextButton, false);
        // The best has to be beaten, not equalled: 500 against 500 plays the ordinary animation,
        // 501 the high-score one.
        const bool best = _highScore < _score;
        if (_numbersAnimator)
            _numbersAnimator->Play(best ? "NewHighScore" : "NewScore");
        co_await Seconds{0.3};
        std::shared_ptr<AudioManagerSound> ticker = AudioManagerUISound::StartUILoopSound(_resultTicker);
        float t = 0;
        while (t < 1) {
            // The variable t is the share of the count already done, measured in time and not in
            // frames: with a duration of 2 seconds, a frame of 0.1 adds 0.05. The floor keeps a
            // duration of zero from dividing by zero.
            t += Time::Delta() / std::max(_timeToTickUp, 1e-3f);
            // The last step can carry t past 1, so it is capped; at 1.05 a score of 200 would
            // otherwise read 210.
            SetText(_scoreText, std::to_string(static_cast<int>(static_cast<float>(_score) * std::min(t, 1.0f))));
            co_await NextFrame{};
        }
        // The ticker is a loop, so it is stopped by hand before the finishing sound plays.
        AudioManagerUISound::StopUILoopSound(ticker);
        AudioManagerUISound::PlayUISound(_resultFinished);
        if (best && _highScoreAnimator)
            _highScoreAnimator->Play("PreviousHighScore");
        // The count went through float, which cannot hold every large integer exactly, so the true
        // score is written last.
        SetText(_scoreText, std::to_string(_score));
        SetInteractable(_playAgainButton, true);
        SetInteractable(_nextButton, true);
    }

    Ref<Text> _gameModeNameText, _highScoreText, _oldHighScoreText, _scoreText, _rewardText;
    Ref<Button> _playAgainButton, _nextButton;
    float _timeToTickUp = 1;
    Ref<Animator> _numbersAnimator, _highScoreAnimator;
    std::string _resultStart = "event:/UI/Results/ResultsScreen";
    std::string _resultTicker = "event:/UI/Results/ResultsScreenTicker";
    std::string _resultFinished = "event:/UI/Results/ResultsScreenResults";
    std::string _exitGame = "event:/UI/UI_Back_Button";
    std::string _nextGame = "event:/UI/UI_Next_Button";
    int _score = 0;
    int _highScore = 0;
};

/// The play's score counted up against the best, with play again and next.
class PortalArcadeOutroScreenController
    : public NimbraUIScreenController<PortalArcadeOutroScreenViewBehaviour, PortalArcadeMetaStateContext> {
public:
    using TransitionData = PortalArcadeOutroTransitionData;

protected:
    void OnInitView() override {
        // The sound comes first, because the action after it may take this screen away.
        View->_playAgainButton->OnClick.Add(this, [this] {
            View->PlayAgainAudio();
            PlayAgainOnClick();
        });
        View->_nextButton->OnClick.Add(this, [this] {
            View->PlayQuitAudio();
            NextOnClick();
        });
        // Off from the start, since the count-up begins only once activation has ended; a click
        // while the screen is still coming in would skip it.
        SetInteractable(View->_playAgainButton, false);
        SetInteractable(View->_nextButton, false);
    }

    // All the figures have to be in the view by the end of this step, because OnActivationEnd
    // starts the count from them.
    void OnActivationStart() override {
        if (const auto data = GetUITransitionData<TransitionData>()) {
            View->SetGameModeName(data->GameModeName);
            View->SetHighScore(data->HighScore);
            View->SetScore(data->Score);
            View->SetReward(*data);
        }
        View->PlaySound_FinishedFadeIn();
    }

    void OnActivationEnd() override { View->StartRoutine(View->TickUpScore()); }

private:
    void PlayAgainOnClick() {
        if (const Ref<PortalArcadeMetaStateContext> context = Context())
            context->ReplayGame();
    }

    // SwitchToFrontend refuses while the screens cannot change. The click then does nothing and
    // the button stays enabled for another try.
    void NextOnClick() {
        if (const Ref<PortalArcadeMetaStateContext> context = Context())
            context->SwitchToFrontend();
    }
};
REGISTER_SCREEN(PortalArcadeOutroScreenViewBehaviour, PortalArcadeOutroScreenController);

} // namespace Nimbra
