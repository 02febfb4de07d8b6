/*
 * Runs the raceway menu, where three optional buttons and the back action all leave by the same
 * route. Leave blocks input, has the view play its closing animation, and passes along the member
 * function to run afterwards. The view keeps that continuation and waits for its animator in a
 * coroutine before calling it. The mode functions then prepare a screen sequence, attach the
 * context switch to it and hand it on.
 */
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/metastate/meta_state_context.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "frontend/context/frontend_screen_controller.h"
#include "minigames/raillex/raillex_bin_meta_state_context.h"

namespace Nimbra {

/// The menu of the modes that race on a built track. Every way out first plays the menu's closing animation.
class RacewayMenuScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    static constexpr std::string_view DeactivatingState = "Deactivating";
    // The menu's own animator has to reach a state of this name, since WaitUntilDeactivated sets
    // no time limit.
    static constexpr std::string_view DeactivatedState = "Deactivated";

    void Bind(Fields& fields) override {
        fields.Optional("_raceButton", _raceButton);
        fields.Optional("_speederButton", _speederButton);
        fields.Optional("_buildMenuButton", _buildMenuButton);
        fields.Optional("_animator", _animator);
    }

    /// Plays the closing animation on every animator of the menu and runs `then` once the menu's own animator has
    /// closed. A later call takes over: the earlier continuation is dropped.
    void StartDeactivating(std::function<void()> then) {
        _deactivation.Stop();
        _onDeactivated = std::move(then);
        // Animators without a closing state are left as they are. The wait that follows looks only
        // at `_animator`, not at the children played here.
        for (const Ref<Animator>& animator : GetObject().GetComponentsInChildren<Animator>()) {
            if (animator->HasState(DeactivatingState))
                animator->Play(DeactivatingState);
        }
        _deactivation = StartRoutine(WaitUntilDeactivated(++_deactivations));
    }

    Ref<Button> _raceButton;
    Ref<Button> _speederButton;
    Ref<Button> _buildMenuButton;

private:
    // Waits at least one frame, so Play has had time to act before the state is read, and the
    // continuation never runs inside StartDeactivating. Without an animator that single frame is
    // the whole wait.
    Routine WaitUntilDeactivated(int deactivation) {
        do
            co_await NextFrame{};
        while (_animator && _animator->CurrentState(0).name != DeactivatedState);
        // Guards against a routine that a later call has replaced. If two calls are made, the
        // first routine holds 1 while the counter stands at 2, so it leaves `_onDeactivated` to
        // the second.
        if (deactivation != _deactivations)
            co_return;
        // The continuation usually leaves the screen, which may take this view with it.
        if (const std::function<void()> then = std::exchange(_onDeactivated, {}))
            then();
    }

    Ref<Animator> _animator;
    std::function<void()> _onDeactivated;
    RoutineHandle _deactivation;
    int _deactivations = 0;
};

class RacewayMenuScreenController : public ScanningScreenController<RacewayMenuScreenViewBehaviour> {
protected:
    void OnInitView() override {
        Wire(View->_raceButton, MetaStateContextType::RaillexLapMode, &RacewayMenuScreenController::StartRace);
        Wire(View->_speederButton, MetaStateContextType::SpeedTrap, &RacewayMenuScreenController::StartSpeeder);
        Wire(View->_buildMenuButton, MetaStateContextType::RaillexBin, &RacewayMenuScreenController::StartRaillexBin);
    }

    // The back function is set when the screen starts to activate and cleared once it has fully
    // closed, so it does not outlast the menu.
    void OnActivationStart() override {
        SetBackFunction([this] { Leave(&RacewayMenuScreenController::OnBackOut); });
    }
    void OnDeactivationEnd() override { SetBackFunction({}); }

private:
    using Continuation = void (RacewayMenuScreenController::*)();

    void Wire(const Ref<Button>& button, MetaStateContextType mode, Continuation continuation) {
        if (!button)
            return;
        // A mode that this build lacks stays visibly shut.
        const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
        // Having no context manager counts the same as a mode that cannot be entered: the button
        // shows but takes no press.
        button->SetInteractable(contexts && contexts->CanEnterContext(mode));
        button->OnClick.Add(this, [this, continuation] { Leave(continuation); });
    }

    void Leave(Continuation continuation) {
        // Input stays off during the animation so that a second press cannot swap the
        // continuation. It is turned on again just before the continuation runs, as the block
        // would otherwise carry over to the next screen.
        AllowInputOnScreenAndTopBar(false);
        // The call comes at least a frame later, so the lambda holds a reference that it can test,
        // not a bare `this`.
        View->StartDeactivating([self = Ref<RacewayMenuScreenController>(this), continuation] {
            if (!self)
                return;
            self->AllowInputOnScreenAndTopBar(true);
            (self.Get()->*continuation)();
        });
    }

    void OnBackOut() { BackOutScreen(); }

    void StartRace() {
        const ScreenSequence sequence = NimbraSequentialsHelper::CreateRaceModeSequence(SharedVars().ScreenManager);
        sequence->switchContextFunction = Context()->SwitchAction(&FrontendMetaStateContext::SwitchToRaillexLapMode);
        StartSequence(sequence);
    }

    void StartSpeeder() {
        const ScreenSequence sequence =
            NimbraSequentialsHelper::CreateSpeederSequence(MiniGames::Speeder, SharedVars().ScreenManager);
        sequence->switchContextFunction = Context()->SwitchAction(&FrontendMetaStateContext::SwitchToSpeedTrap);
        // Unlike the other two modes, this takes the first screen off the sequence and moves to it
        // directly, passing the rest along with the transition.
        const ScreenEnums first = sequence->Pop();
        TransitionScreen(UIActions::SetScreen, first, sequence);
    }

    void StartRaillexBin() {
        const auto contexts = SharedVars().MetastateContextGetter;
        const auto build =
            contexts ? contexts->GetContext<RaillexBinMetaStateContext>(EnumName(MetaStateContextType::RaillexBin))
                     : nullptr;
        // Makes backing out of the build mode return to this menu. If the context is not available
        // this step is skipped and the sequence still starts.
        if (build)
            build->ScreenToBackOut = ScreenEnums::RACEWAY_MENU;
        const ScreenSequence sequence = NewSequence();
        sequence->switchContextFunction = Context()->SwitchAction(&FrontendMetaStateContext::SwitchToRaillexBuildMode);
        StartSequence(sequence);
    }
};

REGISTER_SCREEN(RacewayMenuScreenViewBehaviour, RacewayMenuScreenController);

} // namespace Nimbra
