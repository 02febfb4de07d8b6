/*
 * Runs two tutorials around the portal mini-games: the slingshot steps, which lead to the
 * slingshot screen, and a slide show that picks its slides by the game about to start. Both count
 * their showings and store the toggle's answer through the shared onboarding functions, and both
 * reveal their buttons from Update as the pages scroll. The slide show is driven by its transition
 * data, which names the game and carries the callback that continues into play.
 */
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/onboarding/onboarding_screen.h"
#include "frontend/onboarding/slide_show_transition_data.h"
#include "minigames/portal_arcade/portal_arcade_meta_state_context.h"

namespace Nimbra {
namespace {

using Slot = FTUEManager::FTUE_Screen;

class FTUE_UsingSlingshotViewBehaviour : public OnboardingViewBehaviour {
public:
    FTUE_UsingSlingshotViewBehaviour() : OnboardingViewBehaviour(2) {}
};

/// The steps of a slingshot launch. Going on, or connecting the portal meanwhile, opens the slingshot.
class FTUE_UsingSlingshotController : public NimbraUIScreenController<FTUE_UsingSlingshotViewBehaviour> {
    static constexpr float LastStep = 0.95f;

    void OnInitView() override {
        View->_dismissButton->OnClick.Add(this, &FTUE_UsingSlingshotController::OnDismiss);
        // Only the slot is given, so the hide flag is left alone and no analytics stage is posted.
        CountOnboardingShowing(*View, {Slot::HowToSlingshot});
        Show(View->_buttonContainer, false);
        // Registered with this controller as the receiver, so OnDeInitView must deregister the
        // same event and method, or a later connection would call a controller that is no longer
        // in use.
        QXKitBehaviour::Register(QXKitEvent::Type::connect, this, &FTUE_UsingSlingshotController::OnPortalConnected);
    }

    void OnDeInitView() override {
        QXKitBehaviour::DeRegister(QXKitEvent::Type::connect, this, &FTUE_UsingSlingshotController::OnPortalConnected);
    }

    void Update(float) override { RevealButtonsOnLastPage(*View, LastStep); }

    void OnPortalConnected(const QXKitEvent&) {
        // A connection can arrive at any time, even during a screen change, so the move waits
        // until screens can change. It takes the same path as the button, so a toggle that is
        // switched on is remembered here too.
        WhenScreensCanChange([this] { OnDismiss(); });
    }

    void OnDismiss() {
        RememberOnboardingDismissal(*View, Slot::HowToSlingshot);
        TransitionScreen(UIActions::SetScreen, ScreenEnums::SLINGSHOT);
    }
};

class FTUESlideShowScreenViewBehaviour : public OnboardingViewBehaviour {
public:
    FTUESlideShowScreenViewBehaviour() : OnboardingViewBehaviour(1) {}

    void Bind(Fields& fields) override {
        OnboardingViewBehaviour::Bind(fields);
        fields.Optional("_slingshotSlides", _slingshotSlides);
        fields.Optional("_hoopsSlides", _hoopsSlides);
        fields.Optional("_reactorSlides", _reactorSlides);
    }

    /// Shows the slides of the game that is about to be played.
    void ShowSlidesOf(ScreenEnums game) const {
        Show(_slingshotSlides, game == ScreenEnums::FTUE_SLINGSHOT);
        Show(_hoopsSlides, game == ScreenEnums::FTUE_HOOPS);
        // Every other game falls back to the reactor slides, matching the fallback in SlotOf, so
        // the slides and the counted slot stay in step. A new game needs a case in both places.
        Show(_reactorSlides, game != ScreenEnums::FTUE_SLINGSHOT && game != ScreenEnums::FTUE_HOOPS);
    }

    Ref<SceneObject> _slingshotSlides;
    Ref<SceneObject> _hoopsSlides;
    Ref<SceneObject> _reactorSlides;
};

/// How a portal mini-game is played, before its first play. Continuing starts the play that the arcade handed over.
class FTUESlideShowScreenController : public NimbraUIScreenController<FTUESlideShowScreenViewBehaviour> {
public:
    using TransitionData = FTUESlideShowTransitionData;

private:
    static constexpr float LastPage = 0.9f;

    static Slot SlotOf(ScreenEnums game) {
        if (game == ScreenEnums::FTUE_HOOPS)
            return Slot::Hoops;
        if (game == ScreenEnums::FTUE_SLINGSHOT)
            return Slot::Slingshot;
        return Slot::Reactor;
    }

    std::shared_ptr<TransitionData> Data() const { return GetUITransitionData<TransitionData>(); }
    ScreenEnums Game() const {
        const std::shared_ptr<TransitionData> data = Data();
        // Without transition data the screen shows and counts as the slingshot one, though
        // OnContinue then does nothing.
        return data ? data->ScreenId : ScreenEnums::FTUE_SLINGSHOT;
    }

    void OnInitView() override {
        View->_dismissButton->OnClick.Add(this, &FTUESlideShowScreenController::OnContinue);
        View->ShowSlidesOf(Game());
        // The hide flag is honoured here, so a request left on the blackboard keeps the toggle
        // away for this showing.
        CountOnboardingShowing(*View, {SlotOf(Game()), true});
        Show(View->_buttonContainer, false);
    }

    // Back leaves the arcade for the menu that the game was chosen from, as the in-game screen's back does.
    void OnActivationStart() override {
        if (const Ref<PortalArcadeMetaStateContext> arcade = _context.As<PortalArcadeMetaStateContext>())
            SetBackFunction([arcade] {
                // Tested again when back is pressed, as the test above only covers the moment of
                // activation.
                if (arcade)
                    arcade->SwitchToFrontend();
            });
    }
    // Clears the handler once the screen has gone, so that back on a later screen does not leave
    // the arcade through it.
    void OnDeactivationEnd() override { SetBackFunction({}); }

    // Scanning runs only while the screen is fully active, from the end of activation to the start
    // of deactivation, which keeps it out of the transitions.
    void OnActivationEnd() override { ScanForPortalDisconnect(true); }
    void OnDeactivationStart() override { ScanForPortalDisconnect(false); }

    void Update(float) override { RevealButtonsOnLastPage(*View, LastPage); }

    void ScanForPortalDisconnect(bool enabled) const {
        if (const auto arcade = _context.As<PortalArcadeMetaStateContext>()) {
            if (NimbraPortalDisconnectListener* listener = arcade->PortalDisconnectListener())
                listener->EnablePortalDisconnectScanning = enabled;
        }
    }

    void OnContinue() {
        const std::shared_ptr<TransitionData> data = Data();
        if (!data)
            return;
        // Stored before Complete runs, because that callback takes control away from this screen
        // and the toggle is read from its view.
        RememberOnboardingDismissal(*View, SlotOf(data->ScreenId));
        if (data->Complete)
            data->Complete();
    }
};

} // namespace

REGISTER_SCREEN(FTUE_UsingSlingshotViewBehaviour, FTUE_UsingSlingshotController);
REGISTER_SCREEN(FTUESlideShowScreenViewBehaviour, FTUESlideShowScreenController);

} // namespace Nimbra
