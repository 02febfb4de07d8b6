/*
 * Shows who finished where after a lap race and then leads on to the menu or to another race. The
 * controller passes the context's results to the view, which instantiates one row per car that
 * began and has the row component fill in its texts. Quit, play again and the early exit offered
 * after a car scan share one latch, so the first of them picks the end type and starts the closing
 * animation. Once the animator reaches its deactivated state, the view raises
 * OnAnimateOutFinished, and the controller changes screen from there, not from the button
 * handlers.
 */
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/widgets/text_widgets.h"
#include "audio/audio_manager_sound.h"
#include "backend/backend_manager.h"
#include "backend/server/requests.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/loopway_manager_behaviour.h"
#include "minigames/raillex/raillex_lap_mode_meta_state_context.h"

namespace Nimbra {

/// One car's row of the final standings.
class Raillex_LapMode_ResultsPanelBehavior : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Optional("_medals", _medals);
        fields.Optional("_positionColoredLabels", _positionColoredLabels);
        fields.Optional("_posText", _posText);
        fields.Optional("_carImage", _carImage);
        fields.Optional("_carName", _carName);
        fields.Optional("_speedText", _speedText);
        fields.Optional("_bestLapText", _bestLapText);
        fields.Optional("_lapsText", _lapsText);
    }

    // Rounds to whole miles per hour for display: 203.7 becomes "204mph".
    static std::string MakeSpeedText(float topSpeed) { return fmt::format("{:.0f}mph", topSpeed); }
    /// A car that never timed a lap shows a dash, not the largest float.
    static std::string MakeBestLapText(float bestLap) {
        // NoLap is a marker that is compared exactly, so a result must carry it unchanged. A real
        // time keeps two decimals: 7.5 gives "7.50s".
        return bestLap == RaillexRaceResult::NoLap ? std::string("-") : fmt::format("{:.2f}s", bestLap);
    }
    static std::string MakeLapsText(int completedLaps, int targetLaps) {
        return fmt::format("{}/{}", completedLaps, targetLaps);
    }

    // The place counts from 1 and is decided by the caller; the row neither sorts nor checks it.
    void Populate(int place, const RaillexRaceResult& result) const {
        ShowAll(_medals, false);
        // Labels are numbered from 1 in list order, so place 2 with three labels hides, shows,
        // hides. A place past the end of the list shows none, leaving the ordinal text to tell the
        // position.
        for (int label = 1; const Ref<SceneObject>& each : _positionColoredLabels)
            Show(each, label++ == place);
        SetText(_posText, GUIHelpers::MakeOrdinal(place));
        const std::optional<CarData> car = PlayerInventory::GetPhysicalCarFromUID(result.CarId);
        // A car id that the inventory can't resolve gets an empty sprite, while the name label
        // keeps the text it had.
        SetSprite(_carImage, car ? car->CarCardImage() : Sprite{});
        if (car)
            SetText(_carName, car->ModelShortName());
        SetText(_speedText, MakeSpeedText(result.TopSpeed));
        SetText(_bestLapText, MakeBestLapText(result.BestLap));
        SetText(_lapsText, MakeLapsText(result.CompletedLaps, result.TargetLaps));
    }

private:
    std::vector<Ref<SceneObject>> _medals;
    std::vector<Ref<SceneObject>> _positionColoredLabels;
    Ref<Text> _posText;
    Ref<Image> _carImage;
    Ref<Text> _carName;
    Ref<Text> _speedText;
    Ref<Text> _bestLapText;
    Ref<Text> _lapsText;
};

REGISTER_COMPONENT(Raillex_LapMode_ResultsPanelBehavior);

/// The final standings of a lap race, with quit and play again.
class Raillex_LapMode_ResultScreenBehavior : public UIScreenViewBehaviour {
public:
    // Must match the state's name in the animator, or WaitUntilDeactivated keeps waiting and the
    // screen doesn't move on.
    static constexpr std::string_view DeactivatedState = "Deactivated";

    void Bind(Fields& fields) override {
        fields.Required("_quitButton", _quitButton);
        fields.Required("_playAgainButton", _playAgainButton);
        fields.Required("_itemTemplate", _itemTemplate);
        fields.Required("_labelsContainer", _labelsContainer);
        fields.Required("_resultAnimator", _resultAnimator);
        fields.Optional("_rowPitch", _rowPitch);
        fields.Optional("_quitButtonAudioEvent", _quitButtonAudioEvent);
        fields.Optional("_nextButtonAudioEvent", _nextButtonAudioEvent);
    }

    /// Rows only for the cars that began, numbered as they are shown, as the race's standings were.
    void InitView(const std::vector<RaillexRaceResult>& results) {
        for (const RaillexRaceResult& result : results) {
            if (!result.hasBegunToRace)
                continue;
            const Ref<SceneObject> row = Instantiate(_itemTemplate, &_labelsContainer->GetObject());
            // The place comes from the rows made so far, not from the index in the results, so
            // skipped cars leave no gap. If the second of three cars never began, the third car
            // gets place 2. The template must carry the panel component, as it is used here
            // without a test.
            row->GetComponent<Raillex_LapMode_ResultsPanelBehavior>()->Populate(static_cast<int>(_items.size()) + 1,
                                                                                result);
            // Taken before push_back, so the first row sits at 0 and the second, at the default
            // pitch, at -100.
            row->GetRect().SetAnchoredPosition({0, -_rowPitch * static_cast<float>(_items.size())});
            _items.push_back(row);
            // Now the size includes the new row: two rows at pitch 100 make the container 200
            // high, with its width kept.
            _labelsContainer->SetSize({_labelsContainer->Size().x, _rowPitch * static_cast<float>(_items.size())});
        }
    }

    void AnimateOut() {
        _resultAnimator->SetTrigger("AnimateOut");
        for (const Ref<SceneObject>& row : _items) {
            // Just the first animator found in a row is triggered; a row without one stays as it
            // is while the panel closes.
            const std::vector<Ref<Animator>> animators = row->GetComponentsInChildren<Animator>();
            if (!animators.empty())
                animators.front()->SetTrigger("AnimateOut");
        }
        StartRoutine(WaitUntilDeactivated());
    }

    Event<> OnAnimateOutFinished;

    Ref<Button> _quitButton;
    Ref<Button> _playAgainButton;
    std::string _quitButtonAudioEvent = "event:/UI/UI_Back_Button";
    std::string _nextButtonAudioEvent = "event:/UI/UI_Next_Button";

private:
    // Looks at the animator once a frame. The loop also ends when the animator is gone, and the
    // event still goes out, so that the controller isn't left waiting for it.
    Routine WaitUntilDeactivated() {
        while (_resultAnimator && _resultAnimator->CurrentState(0).name != DeactivatedState)
            co_await NextFrame{};
        OnAnimateOutFinished();
    }

    std::shared_ptr<Template> _itemTemplate;
    Ref<RectTransform> _labelsContainer;
    Ref<Animator> _resultAnimator;
    float _rowPitch = 100;
    std::vector<Ref<SceneObject>> _items;
};

class Raillex_LapModeResultScreenController
    : public NimbraUIScreenController<Raillex_LapMode_ResultScreenBehavior, RaillexLapModeMetaStateContext> {
    using Hw = QXKitEvent::Type;
    using Self = Raillex_LapModeResultScreenController;

public:
    // Quit and ExitEarly lead the same way out in EndResultScreen; PlayAgain is the one that
    // differs.
    NESTED_NAMED_ENUM(EndType, Quit, PlayAgain, ExitEarly);

protected:
    void OnInitView() override {
        View->InitView(Context()->RaceResults);
        View->_quitButton->OnClick.Add(this, &Self::OnQuitClicked);
        View->_playAgainButton->OnClick.Add(this, &Self::OnPlayAgainClicked);
        _quitSound = AudioManagerSound::Make(View->_quitButtonAudioEvent, AudioManagerSound::Category::None);
        _nextSound = AudioManagerSound::Make(View->_nextButtonAudioEvent, AudioManagerSound::Category::None);
    }

    void OnDeInitView() override {
        for (const auto& sound : {_quitSound, _nextSound}) {
            if (sound)
                sound->Release();
        }
        DeRegister();
    }

    // Both ways of noticing a car end in the same handler. Each registration here needs its
    // counterpart in DeRegister.
    void OnActivationStart() override {
        QXKitBehaviour::Register(Hw::carOnPortal, this, &Self::CarScanned);
        QXKitBehaviour::Register(Hw::carDriveBy, this, &Self::CarScanned);
    }
    void OnActivationEnd() override {
        Context()->SetPortalDisconnectScanning(true);
        View->OnAnimateOutFinished.Add(this, &Self::EndResultScreen);
    }
    void OnDeactivationStart() override { Context()->SetPortalDisconnectScanning(false); }
    void OnDeactivationEnd() override {
        DeRegister();
        View->OnAnimateOutFinished.Remove(this, &Self::EndResultScreen);
    }

private:
    // Called from OnDeactivationEnd and from OnDeInitView, so the handlers on this object are
    // dropped whichever comes first.
    void DeRegister() {
        QXKitBehaviour::DeRegister(Hw::carOnPortal, this, &Self::CarScanned);
        QXKitBehaviour::DeRegister(Hw::carDriveBy, this, &Self::CarScanned);
    }

    // True for the first caller and false from then on, since the exchange hands back the old flag
    // while raising it. Nothing lowers it again, so a second click can't restart the animation or
    // change the end type.
    bool Accept() { return !std::exchange(_endTriggered, true); }

    void OnQuitClicked() {
        if (!Accept())
            return;
        if (_quitSound)
            _quitSound->Play();
        _endType = EndType::Quit;
        View->AnimateOut();
    }

    void OnPlayAgainClicked() {
        if (!Accept())
            return;
        if (_nextSound)
            _nextSound->Play();
        RequestMiniGameStart start;
        start.miniGame = MiniGames::RaillexRace;
        // The reply isn't awaited here: the closing animation starts at once, and EndResultScreen
        // changes the screen when it is over.
        BackendManager::Instance()->Send(start, BackendManager::DefaultTimeoutMillis);
        _endType = EndType::PlayAgain;
        View->AnimateOut();
    }

    void CarScanned(const QXKitEvent& event) {
        if (_endTriggered)
            return;
        // The message box can outlive this screen, so its callback holds a Ref and tests it rather
        // than using a bare `this`.
        const Ref<Self> self(this);
        Loopway::LoopwayManagerBehaviour::ShowMessageBoxIfCarNotScanned(event.id,
                                                                        [self] {
                                                                            if (self)
                                                                                self.Get()->OnExitEarly();
                                                                        },
                                                                        {});
    }

    void OnExitEarly() {
        // Asked again because a button may have been pressed while the message box was open.
        if (!Accept())
            return;
        _endType = EndType::ExitEarly;
        View->AnimateOut();
    }

    /// The view has gone out of sight with no button left.
    void EndResultScreen() {
        if (_endType == EndType::PlayAgain) {
            // The change waits until screens may change, because the player has nothing left to
            // press if it were refused. The old results stay in the context until that moment and
            // are cleared just before the setup screen is asked for.
            WhenScreensCanChange([this] {
                Context()->RaceResults.clear();
                TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::RAILLEX_LAPMODE_LAPSETUP);
            });
            return;
        }
        Context()->SwitchToMenuLeft();
    }

    bool _endTriggered = false;
    EndType _endType = EndType::Quit;
    std::shared_ptr<AudioManagerSound> _quitSound;
    std::shared_ptr<AudioManagerSound> _nextSound;
};

REGISTER_SCREEN(Raillex_LapMode_ResultScreenBehavior, Raillex_LapModeResultScreenController);

} // namespace Nimbra
