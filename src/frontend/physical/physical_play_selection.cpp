/*
 * Offers the ways to play with the toys and sends each button to a screen or a screen sequence.
 * Setting up the screen clears the earlier event and race, shuts the buttons whose target is
 * unavailable, and picks the arcade and raceway layout from a feature toggle. A required firmware
 * update takes precedence: it is checked once at set-up and again when the hub reports one. Modes
 * that run in another context give their sequence a context switch before starting it.
 */
#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/metastate/nimbra_meta_state_context_manager.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/accounts/account_settings.h"
#include "backend/features/feature_toggle_service.h"
#include "devicelink/firmware/ota_update_manager.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/context/controller_helper.h"
#include "frontend/context/frontend_screen_controller.h"
#include "minigames/raillex/raillex_bin_meta_state_context.h"

namespace Nimbra {
namespace {

using Device = Kolo::Qelvo::Device;
using Hw = QXKitEvent::Type;
// Registering and deregistering both loop over this list, so an event type added here is handled
// in both places.
constexpr Hw FirmwareRequired[] = {Hw::PortalUpdateRequired, Hw::BoosterUpdateRequired, Hw::TrackUpdateRequired};

// Without a context manager the answer is no, so the buttons that depend on it are shut rather
// than failing when pressed.
bool CanEnter(MetaStateContextType type) {
    const auto contexts = ApplicationBehaviour::NimbraMetaStateManager();
    return contexts && contexts->CanEnterContext(type);
}

void PostClick(const std::string& name) {
    if (auto* analytics = Analytics())
        analytics->PostButtonClickedEvent(name);
}

} // namespace

class PhysicalPlaySelectionScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        fields.Required("PlayLoopwayButton", PlayLoopwayButton);
        fields.Required("PlayFreePlayButton", PlayFreePlayButton);
        fields.Required("PlayArcadeButton", PlayArcadeButton);
        fields.Required("PlayArcadeButtonParent", PlayArcadeButtonParent);
        // The optional parts may stay null. `Wire` skips a missing button, and the tooltip is
        // tested before it is shown.
        fields.Optional("PlayArcadeBigButton", PlayArcadeBigButton);
        fields.Optional("PlayArcadeBigButtonParent", PlayArcadeBigButtonParent);
        fields.Optional("PlayRacewayButton", PlayRacewayButton);
        fields.Optional("PlayRacewayButtonParent", PlayRacewayButtonParent);
        fields.Optional("PlayAgileModeButton", PlayAgileModeButton);
        fields.Optional("HowToConnectButton", HowToConnectButton);
        fields.Optional("HomeScreenToolTip", HomeScreenToolTip);
    }

    Ref<Button> PlayLoopwayButton;
    Ref<Button> PlayFreePlayButton;
    Ref<Button> PlayArcadeButton;
    Ref<SceneObject> PlayArcadeButtonParent;
    Ref<Button> PlayArcadeBigButton;
    Ref<SceneObject> PlayArcadeBigButtonParent;
    Ref<Button> PlayRacewayButton;
    Ref<SceneObject> PlayRacewayButtonParent;
    Ref<Button> PlayAgileModeButton;
    Ref<Button> HowToConnectButton;
    Ref<tooltip> HomeScreenToolTip;
};

/// Where every play with the toys starts. It sends the player to a firmware update first when a toy needs one.
class PhysicalPlaySelectionController : public FrontendScreenController<PhysicalPlaySelectionScreenViewBehaviour> {
protected:
    void OnInitView() override {
        DataManager& blackboard = DataManager::global();
        // Later screens read these keys from the blackboard. With no event or race set, the car
        // selection filters for physical cars alone and asks for at least one, instead of
        // following an earlier choice.
        blackboard.UnSet(Keys::SELECTED_EVENT);
        blackboard.UnSet(Keys::SELECTED_RACE);

        const bool raceway = FeatureToggleService::Instance().IsFeatureEnabled(Features::RacewayMenu);
        // `OnPlayArcade` makes the same choice when pressed. The two must agree, or the button's
        // state would be based on a different screen from the one it opens.
        const ScreenEnums arcade =
            raceway ? ScreenEnums::PORTAL_ARCADE_GAME_MODES : ScreenEnums::OLD_PORTAL_ARCADE_GAME_MODES;
        using C = PhysicalPlaySelectionController;
        Wire(View->PlayLoopwayButton, ControllerHelper::IsScreenAvailable(ScreenEnums::PHYSICAL_EVENT_SELECT),
             &C::OnPlayLoopway);
        Wire(View->PlayFreePlayButton, CanEnter(MetaStateContextType::FreePlay), &C::OnPlayFreePlay);
        Wire(View->PlayAgileModeButton, CanEnter(MetaStateContextType::AgileMode), &C::OnPlayAgileMode);
        Wire(View->PlayArcadeButton, ControllerHelper::IsScreenAvailable(arcade), &C::OnPlayArcade);
        Wire(View->PlayArcadeBigButton, ControllerHelper::IsScreenAvailable(arcade), &C::OnPlayArcade);
        // No availability test is needed here, because `OnPlayRaceway` has its own fallback when
        // the guided build cannot be entered.
        Wire(View->PlayRacewayButton, true, &C::OnPlayRaceway);
        Wire(View->HowToConnectButton, true, &C::OnHowToConnect);

        // With the toggle on, raceway and arcade appear side by side; with it off, the big arcade
        // button stands alone. Both arcade buttons share one handler.
        Show(View->PlayRacewayButtonParent, raceway);
        Show(View->PlayArcadeButtonParent, raceway);
        Show(View->PlayArcadeBigButtonParent, !raceway);

        // The check catches an update already known to be needed, for which no further event may
        // come. The registration catches one reported while the screen is up.
        CheckToShowOTAScreen();
        RegisterFirmwareEvents();
        if (View->HomeScreenToolTip)
            View->HomeScreenToolTip->Show();
    }

    void OnActivationEnd() override {
        const Ref<FrontendMetaStateContext> context = Context();
        if (!context)
            return;
        context->StopListeningForPortalDisconnect();
        if (const auto screens = SharedVars().ScreenManager)
            screens->StopListeningToOTAUpdates();
        context->EnableScanning(this);
    }

    void OnDeactivationStart() override {
        // This comes before the context test, so the handlers are removed even when there is no
        // context. `OnReceiveFWUpdate` may have removed them already, so this can be a second
        // removal.
        DeRegisterFirmwareEvents();
        if (const Ref<FrontendMetaStateContext> context = Context())
            context->DisableScanning();
    }

private:
    void Wire(const Ref<Button>& button, bool available, void (PhysicalPlaySelectionController::*handler)()) {
        if (!button)
            return;
        // A way into play that this build lacks stays visibly shut.
        button->SetInteractable(available);
        // The handler is attached even to a shut button, so only the interactable state holds back
        // a press.
        button->OnClick.Add(this, handler);
    }

    void RegisterFirmwareEvents() {
        for (const Hw type : FirmwareRequired)
            QXKitBehaviour::Register(type, this, &PhysicalPlaySelectionController::OnReceiveFWUpdate);
    }

    void DeRegisterFirmwareEvents() {
        for (const Hw type : FirmwareRequired)
            QXKitBehaviour::DeRegister(type, this, &PhysicalPlaySelectionController::OnReceiveFWUpdate);
    }

    // The first event ends the listening: if the portal and a booster both report an update, only
    // one leads to the check. The event's content is ignored, since the update manager is asked
    // about every device.
    void OnReceiveFWUpdate(const QXKitEvent&) {
        DeRegisterFirmwareEvents();
        CheckToShowOTAScreen();
    }

    // Without a hub or an update manager nothing counts as required, so the player stays on this
    // screen.
    static bool IsAnUpdateRequired() {
        const auto hub = QXKitBehaviour::Instance();
        const auto manager = hub ? hub->GetOtaUpdateManager() : nullptr;
        return manager && std::ranges::any_of(OTAUpdateManager::Devices,
                                              [&](Device device) { return manager->IsUpdateRequired(device); });
    }

    void CheckToShowOTAScreen() {
        if (!IsAnUpdateRequired())
            return;
        WhenScreensCanChange([this] {
            // The change of screen may have to wait, and the update may no longer be needed by
            // then, so the question is asked again just before leaving.
            if (IsAnUpdateRequired())
                TransitionScreen(UIActions::SetScreen, ScreenEnums::OTA_START_SCREEN);
        });
    }

    void OnPlayLoopway() {
        PostClick("Physical Play Menu Loopway");
        // The event selection treats a stored position of 0 as none, so it opens at the chapter of
        // the event played last rather than where it was left.
        DataManager::global().Set(Keys::PHYSEVENT_SCROLLERPOS, 0.f);
        StartSequence(NimbraSequentialsHelper::CreateLoopwayPhysicalPlaySelectSequence());
    }

    void OnPlayFreePlay() {
        PostClick("Physical Play Menu FreePlay");
        const ScreenSequence sequence =
            NimbraSequentialsHelper::CreateFreePlayPhysicalPlaySelectSequence(SharedVars().ScreenManager);
        // The switch must be set before `StartSequence` is given the sequence. `OnPlayLoopway`
        // sets none, because its switch is added later, when a race is started from the event's
        // challenges.
        sequence->switchContextFunction = Context()->SwitchAction(&FrontendMetaStateContext::SwitchToFreePlay);
        StartSequence(sequence);
    }

    void OnPlayAgileMode() {
        PostClick("Physical Play Menu AgileMode");
        const ScreenSequence sequence =
            NimbraSequentialsHelper::CreateAgileModePhysicalPlaySelectSequence(SharedVars().ScreenManager);
        sequence->switchContextFunction = Context()->SwitchAction(&FrontendMetaStateContext::SwitchToAgileMode);
        StartSequence(sequence);
    }

    void OnPlayArcade() {
        PostClick("Physical Play Menu Arcade");
        const bool raceway = FeatureToggleService::Instance().IsFeatureEnabled(Features::RacewayMenu);
        TransitionScreen(UIActions::SetScreen,
                         raceway ? ScreenEnums::PORTAL_ARCADE_GAME_MODES : ScreenEnums::OLD_PORTAL_ARCADE_GAME_MODES);
    }

    void OnPlayRaceway() {
        PostClick("Physical Play Menu Raceway");
        // Without the guided build, the raceway menu that it leads on to opens at once, with its modes.
        if (!CanEnter(MetaStateContextType::RaillexBin)) {
            TransitionScreen(UIActions::SetScreen, ScreenEnums::RACEWAY_MENU);
            return;
        }
        const auto contexts = SharedVars().MetastateContextGetter;
        // The guided build is told to back out to this screen before its sequence starts. If its
        // context is not found, this is skipped and the sequence starts all the same.
        if (const auto build =
                contexts ? contexts->GetContext<RaillexBinMetaStateContext>(EnumName(MetaStateContextType::RaillexBin))
                         : nullptr)
            build->ScreenToBackOut = ScreenEnums::PHYSICAL_PLAY_SELECTION;
        // No screens are added to this sequence here; it is given only the switch into the build
        // mode.
        const ScreenSequence sequence = NewSequence();
        sequence->switchContextFunction = Context()->SwitchAction(&FrontendMetaStateContext::SwitchToRaillexBuildMode);
        StartSequence(sequence);
    }

    // This leaves the game's own screens for the support page in the account settings. Unlike the
    // play buttons, it posts no click to analytics.
    void OnHowToConnect() {
        if (const auto app = ApplicationBehaviour::Instance())
            app->OpenURL(Service<AccountSettings>().supportUrl, true);
    }
};

REGISTER_SCREEN(PhysicalPlaySelectionScreenViewBehaviour, PhysicalPlaySelectionController);

} // namespace Nimbra
