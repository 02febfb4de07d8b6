#include "app/core/application_behaviour.h"
#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "app/metastate/nimbra_ui_sequential_screen_controller.h"
#include "app/ui/top_bar/top_bar.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "backend/accounts/account_settings.h"
#include "engine/ui/controls.h"
#include "frontend/context/frontend_meta_state_context.h"
#include "frontend/physical/portal_status.h"
#include "gamedata/localisation/loc_ui_text.h"

#include <utility>

namespace Loopway {
using namespace Nimbra;

namespace {

/// Asks for the portal and the track set before a track-set mode goes on, with a link to where to buy them.
class PesterPowerLWScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Optional("ConnectButton", ConnectButton);
        fields.Required("HowToBuyButton", HowToBuyButton);
        fields.Required("BackButton", BackButton);
    }

    Ref<Button> ConnectButton;
    Ref<Button> HowToBuyButton;
    Ref<Button> BackButton;
};

/// Leaves by itself as soon as the portal is connected: on along the front end's sequence, or back to the mode.
class PesterPowerLWController : public NimbraUISequentialScreenController<PesterPowerLWScreenViewBehaviour> {
protected:
    using C = PesterPowerLWController;

    void OnInitView() override {
        View->HowToBuyButton->OnClick.Add(this, &C::OnWhereToBuy);
        if (View->ConnectButton)
            View->ConnectButton->OnClick.Add(this, &C::OnConnectPortal);
    }
    /// Laid over a screen of a mode, the prompt borrows the back button and hands the screen's own way out back as
    /// it goes; otherwise the mode could no longer be left once the portal was linked again.
    void OnActivationStart() override {
        _exiting = false;
        View->BackButton->OnClick.Add(this, &C::OnBack);
        // Laid over a mode, the way back leaves the mode for wherever the mode returns to.
        if (const auto label = View->BackButton->GetObject().GetComponent<LocUIText>())
            label->SetKey(InFrontend() ? "LOOPWAY_ConnectBack" : "LOOPWAY_ConnectLeave");
        // Laid over a mode's screen, the prompt hands the back button back to that screen once it steps aside.
        _backUnder = InFrontend() || !_topBar ? TopBarOverride{} : _topBar->BackButtonOverride();
        SetBackFunction([this] { OnBack(); });
    }

    void OnDeactivationStart() override {
        View->BackButton->OnClick.Remove(this, &C::OnBack);
        // Only while the back button is still the prompt's: a screen that came since has set its own.
        if (!_topBar || _topBar->BackButtonOverride().owner.Get() != this)
            return;
        if (const TopBarOverride under = std::exchange(_backUnder, {}); under.owner && under.action)
            _topBar->OverrideBackButtonFunction(under);
        else
            SetBackFunction(nullptr);
    }

    /// The screen is updated while it comes in, when the screens cannot change yet: a portal that is already linked
    /// then leads on once they can.
    void Update(float) override {
        if (_exiting || !IsPortalConnected())
            return;
        _exiting = true;
        WhenScreensCanChange([this] { OnPortalConnected(); });
    }

private:
    bool InFrontend() const { return static_cast<bool>(Context().As<FrontendMetaStateContext>()); }

    /// Does what the top bar's portal button does: asks for Bluetooth and location if need be, then looks for the
    /// portal while its search dialog shows.
    void OnConnectPortal() {
        Ref<PortalStatusViewBehaviour> chosen;
        for (const Ref<PortalStatusViewBehaviour>& status : FindComponents<PortalStatusViewBehaviour>()) {
            if (!chosen || status->GetObject().ActiveInHierarchy())
                chosen = status;
        }
        if (chosen)
            chosen->OnScanButtonPressed();
    }

    void OnWhereToBuy() {
        if (const auto app = ApplicationBehaviour::Instance())
            app->OpenURL(Service<AccountSettings>().findToyUrl, true);
    }

    /// A step of the front end's sequence goes on to the next step, or, as its last, into the mode. Laid over a
    /// screen by a listener, it has nowhere to go on to and only steps aside: going on would run the listener's way
    /// out of the screen under it.
    void OnPortalConnected() {
        const ScreenSequence sequence = Sequence();
        if (InFrontend() && sequence &&
            (!sequence->IsEmpty() || sequence->sequenceEndScreen || sequence->switchContextFunction))
            SequencedTransition(true);
        else
            BackOutScreen();
    }

    void OnBack() {
        if (InFrontend())
            GoBackToPhysicalSelect();
        else
            SequencedSwitchContext();
    }

    void GoBackToPhysicalSelect() {
        if (const auto context = Context())
            context->ReduceFlowStackUntil(ScreenEnums::PHYSICAL_PLAY_SELECTION);
        TransitionScreenNoFlow(UIActions::SetScreen, ScreenEnums::PHYSICAL_PLAY_SELECTION);
    }

    bool _exiting = false;
    /// What the back button did on the screen that the prompt was laid over.
    TopBarOverride _backUnder;
};

} // namespace

REGISTER_SCREEN(PesterPowerLWScreenViewBehaviour, PesterPowerLWController);

} // namespace Loopway
