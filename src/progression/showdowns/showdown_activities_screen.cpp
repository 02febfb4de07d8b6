/*
 * Runs the showdown activities screen, pairing a view that holds one showdown card and four tiers
 * with a controller that reacts to them. When the view is set up, the controller fills the card
 * and hands the tiers callbacks for showing rewards, blocking input or scanning, and leaving the
 * screen. While the screen is active it also listens to ShowdownsUpdated and refills the card on
 * each update. The ways out to the city, the track and the garage all end in LeaveFor, which
 * resets the back navigation first.
 */
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/showdowns/showdown_manager.h"
#include "progression/showdowns/showdown_activity_tier_view_behaviour.h"
#include "progression/showdowns/showdown_representation_view_behaviour.h"

namespace Nimbra {

// Holds the elements bound from the layout. They are optional, so the controller tests each before
// using it.
class ShowdownActivitiesViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override {
        UIScreenViewBehaviour::Bind(fields);
        fields.Optional("_showdownRepresentation", _showdownRepresentation);
        fields.Optional("_bronzeActivityTier", _bronzeActivityTier);
        fields.Optional("_silverActivityTier", _silverActivityTier);
        fields.Optional("_goldActivityTier", _goldActivityTier);
        fields.Optional("_platinumActivityTier", _platinumActivityTier);
    }

    // Runs from bronze to platinum and keeps null entries for tiers that the layout lacks, so a
    // caller has to test each one.
    std::vector<Ref<ShowdownActivityTierViewBehaviour>> Tiers() const {
        return {_bronzeActivityTier, _silverActivityTier, _goldActivityTier, _platinumActivityTier};
    }

    Ref<ShowdownRepresentationViewBehaviour> _showdownRepresentation;
    Ref<ShowdownActivityTierViewBehaviour> _bronzeActivityTier;
    Ref<ShowdownActivityTierViewBehaviour> _silverActivityTier;
    Ref<ShowdownActivityTierViewBehaviour> _goldActivityTier;
    Ref<ShowdownActivityTierViewBehaviour> _platinumActivityTier;
};

/// The showdown's sixteen activities in four tiers: their progress, claims and unlocks, and the way to the city
/// events or the track set to play them.
class ShowdownActivitiesScreenController : public FrontendScreenController<ShowdownActivitiesViewBehaviour> {
protected:
    void OnInitView() override {
        // Captured by the callbacks in place of a bare this, so that a call arriving after the
        // controller is gone finds an empty reference and does nothing.
        const Ref<ShowdownActivitiesScreenController> self(this);
        if (const auto& card = View->_showdownRepresentation) {
            card->Initialize();
            card->SetCheckUnacknowledgedRewards([self] {
                if (self)
                    self->CheckRewards();
            });
        }
        // Fills the card before the screen becomes active; later refreshes come through the event
        // that OnActivationEnd subscribes to.
        SetupData();
        for (const Ref<ShowdownActivityTierViewBehaviour>& tier : View->Tiers()) {
            if (!tier)
                continue;
            tier->Initialize();
            tier->SetRewardsFunction([self] {
                if (self)
                    self->CheckRewards();
            });
            // Despite the setter's name the argument means permission: false blocks input and true
            // gives it back. The scan callback below works the same way.
            tier->SetUISuppressFunction([self](bool allow) {
                if (self)
                    self->OnRequestUISuppress(allow);
            });
            tier->SetCarScanSuppressFunction([self](bool allow) {
                if (self)
                    self->OnRequestCarScanSuppress(allow);
            });
            tier->SetGoCityFunction([self] {
                if (self)
                    self->GoToCity();
            });
            tier->SetGoTrackFunction([self] {
                if (self)
                    self->GoToTrack();
            });
            tier->SetGoGarageFunction([self] {
                if (self)
                    self->LeaveFor(ScreenEnums::GARAGE_CAR_SELECT);
            });
        }
    }

    void OnActivationEnd() override {
        // Paired with the removal in OnDeactivationStart, so updates do not reach the card while
        // the screen is inactive.
        ShowdownManager::ShowdownsUpdated().Add(this, &ShowdownActivitiesScreenController::SetupData);
        if (const Ref<FrontendMetaStateContext> context = Context())
            context->EnableScanning(this);
        AllowInputOnScreenAndTopBar(true);
    }

    void OnDeactivationStart() override {
        ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownActivitiesScreenController::SetupData);
        if (const Ref<FrontendMetaStateContext> context = Context())
            context->DisableScanning();
    }

    void OnDeInitView() override {
        // Covers a view that is torn down without being deactivated first, which would otherwise
        // leave a handler pointing at this controller.
        ShowdownManager::ShowdownsUpdated().Remove(this, &ShowdownActivitiesScreenController::SetupData);
    }

private:
    void SetupData() {
        const auto& showdowns = PlayerInventory::ShowdownManager();
        // The active showdown is fetched anew on each call, so an update that changes the showdown
        // reaches the card. Without a manager the card keeps what it shows.
        if (showdowns && View->_showdownRepresentation)
            View->_showdownRepresentation->SetData(ShowdownData(showdowns->ActiveShowdown()));
    }

    /// Shows the rewards waiting, then comes back here.
    void CheckRewards() {
        StartSequence(
            NimbraSequentialsHelper::CreateRewardsSequence(MetaStateContextType::None, SharedVars().CarFactory));
    }

    void OnRequestUISuppress(bool allow) { AllowInputOnScreenAndTopBar(allow); }

    void OnRequestCarScanSuppress(bool allow) {
        const Ref<FrontendMetaStateContext> context = Context();
        if (!context)
            return;
        // Scanning is switched through the context, so without one the request is dropped, unlike
        // the input request above, which needs no context.
        if (allow)
            context->EnableScanning(nullptr);
        else
            context->DisableScanning();
    }

    /// The city events, whose back button leads home.
    void GoToCity() {
        const Ref<FrontendMetaStateContext> context = Context();
        if (!context)
            return;
        const std::optional<CareerData> classic = PlayerInventory::CareerManager()->GetClassicDigitalCareer();
        // The context gets its own copy, because the career found here is a local value. Without a
        // classic career the choice is set to null, so an earlier one does not linger. This has to
        // precede LeaveFor, so that the choice is in place when the event screen opens.
        context->ChosenDigitalCareer = classic ? std::make_shared<CareerData>(*classic) : nullptr;
        LeaveFor(ScreenEnums::EVENT_SELECT);
    }

    void GoToTrack() { LeaveFor(ScreenEnums::PHYSICAL_PLAY_SELECTION); }

    // Shared by the garage, track and city exits. The stack is emptied and given home as its one
    // entry before the transition, so going back leads home whichever way the player reached this
    // screen.
    void LeaveFor(ScreenEnums screen) {
        const Ref<FrontendMetaStateContext> context = Context();
        context->ClearFlowStack();
        context->AddToFlowStack({EnumName(ScreenEnums::HOME), nullptr, UIActions::SetScreen});
        TransitionScreenNoFlow(UIActions::SetScreen, screen);
    }
};

REGISTER_SCREEN(ShowdownActivitiesViewBehaviour, ShowdownActivitiesScreenController);

} // namespace Nimbra
