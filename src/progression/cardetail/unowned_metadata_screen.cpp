/*
 * Shows a car taken from the blackboard, with buttons to open the toy finder's web page and the
 * shop. Whoever opens the screen must have put the car under METADATA_UNOWNED_CARDATA first,
 * because the view is filled during initialisation. Later inventory changes fill it again while
 * the screen is active, which keeps the new-mix panel in step with the car's state. The details
 * panel is a plain overlay, shown and hidden by its buttons without touching the back action.
 */
#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "backend/accounts/account_settings.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "frontend/context/frontend_screen_controller.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {

/// The shop's section of every car on sale.
constexpr int FullStockShopSection = 3;

// Fills the cards and panels from one car. The panel and buttons that belong to the details are
// private and reached through accessors; the other widgets are public and most may be null.
class MetadataScreenUnownedViewBehaviour : public UIScreenViewBehaviour {
public:
    // The controller uses the three required fields unchecked, whereas it tests each optional
    // button before adding a handler.
    void Bind(Fields& fields) override {
        fields.Optional("carCard", carCard);
        fields.Optional("featureCard", featureCard);
        fields.Optional("carDetails", carDetails);
        fields.Optional("_newMixPanel", _newMixPanel);
        fields.Optional("_earnBlueprints", _earnBlueprints);
        fields.Optional("_blueprintsStore", _blueprintsStore);
        fields.Optional("BackButton", BackButton);
        fields.Optional("FindToyHereButton", FindToyHereButton);
        fields.Optional("StoreButton", StoreButton);
        fields.Required("_carDetailsPanel", _carDetailsPanel);
        fields.Required("_carDetailsButton", _carDetailsButton);
        fields.Required("_carDetailsPanelCloseButton", _carDetailsPanelCloseButton);
        fields.Optional("_carDetailsPanelCloseButtonOverlay", _carDetailsPanelCloseButtonOverlay);
    }

    /// Shows the car that the blackboard holds.
    void PopulateScreenElements() {
        // Read again at every call, so a car replaced on the blackboard appears at the next
        // refresh. With none there, everything keeps what it showed.
        const std::optional<CarData> car = DataManager::global().TryGet(Keys::METADATA_UNOWNED_CARDATA);
        if (!car)
            return;
        for (const Ref<CarRepresentationViewBehaviour>& card : {carCard, featureCard, carDetails})
            if (card)
                card->SetData(*car);
        if (_newMixPanel) {
            using enum CarData::CarState;
            const CarData::CarState state = car->State();
            // The panel is set both ways, so it disappears on a refresh once the car becomes
            // owned, scanned or has blueprints. The rule is the same as in
            // MetadataScreenViewBehaviour::ShowsNewMix, and the two should change together.
            _newMixPanel->SetActive(car->IsCarNew() && state != Owned && state != HaveBlueprints && state != Scanned);
        }
        // A toy car is gained by scanning it, not with blueprints.
        if (car->IsPhysical()) {
            // These are hidden for a toy car and not touched for any other, which keeps them as
            // the layout has them.
            for (const Ref<SceneObject>& blueprints : {_earnBlueprints, _blueprintsStore})
                Show(blueprints, false);
        }
    }

    Ref<SceneObject> CarDetailsPanel() const { return _carDetailsPanel; }
    Ref<Button> CarDetailsButton() const { return _carDetailsButton; }
    Ref<Button> CarDetailsPanelCloseButton() const { return _carDetailsPanelCloseButton; }
    // May be null, unlike the other three, so callers have to test it.
    Ref<Button> CarDetailsPanelCloseButtonOverlay() const { return _carDetailsPanelCloseButtonOverlay; }

    Ref<CarRepresentationViewBehaviour> carCard;
    Ref<CarRepresentationViewBehaviour> featureCard;
    Ref<CarRepresentationViewBehaviour> carDetails;
    Ref<SceneObject> _newMixPanel;
    Ref<SceneObject> _earnBlueprints;
    Ref<SceneObject> _blueprintsStore;
    Ref<Button> BackButton;
    Ref<Button> FindToyHereButton;
    Ref<Button> StoreButton;

private:
    Ref<SceneObject> _carDetailsPanel;
    Ref<Button> _carDetailsButton;
    Ref<Button> _carDetailsPanelCloseButton;
    Ref<Button> _carDetailsPanelCloseButtonOverlay;
};

/// A car that the player does not own yet: how it looks, where to find the toy, and the way into the shop.
class UnownedMetadataScreenController : public FrontendScreenController<MetadataScreenUnownedViewBehaviour> {
    void OnInitView() override {
        if (View->BackButton)
            View->BackButton->OnClick.Add(this, &UnownedMetadataScreenController::BackOutScreen);
        // The address is read from the account settings at the press and not when the handler is
        // added, so a value that arrives later is still used.
        if (View->FindToyHereButton)
            View->FindToyHereButton->OnClick.Add(
                this, [] { ApplicationBehaviour::Instance()->OpenURL(Service<AccountSettings>().findToyUrl, true); });
        if (View->StoreButton)
            View->StoreButton->OnClick.Add(this, &UnownedMetadataScreenController::OnStoreClicked);
        View->CarDetailsButton()->OnClick.Add(this, [this] { View->CarDetailsPanel()->SetActive(true); });
        View->CarDetailsPanelCloseButton()->OnClick.Add(this, &UnownedMetadataScreenController::OnCloseDetails);
        if (View->CarDetailsPanelCloseButtonOverlay())
            View->CarDetailsPanelCloseButtonOverlay()->OnClick.Add(this,
                                                                   &UnownedMetadataScreenController::OnCloseDetails);
        // The panel starts closed whatever state the layout was saved in.
        View->CarDetailsPanel()->SetActive(false);
        // The first fill happens here; activation subscribes to changes but does not fill the view
        // itself.
        View->PopulateScreenElements();
    }

    void OnActivationStart() override {
        // The handler uses the view, so it has to be removed before the view goes. Both methods
        // below do that, the second for a screen taken down without a finished deactivation.
        PlayerInventory::OnInventoryChanged().Add(this, [this] { View->PopulateScreenElements(); });
    }

    void OnDeactivationEnd() override { PlayerInventory::OnInventoryChanged().RemoveAll(this); }
    void OnDeInitView() override { PlayerInventory::OnInventoryChanged().RemoveAll(this); }

    // Shared by the close button and the overlay, and harmless when the panel is already closed.
    void OnCloseDetails() { View->CarDetailsPanel()->SetActive(false); }

    void OnStoreClicked() {
        // The transition names just the screen; the section to open travels separately, through
        // the blackboard.
        TransitionScreen(UIActions::SetScreen, ScreenEnums::SHOP);
        DataManager::global().Set(Keys::SHOP_SELECTED_SECTION, FullStockShopSection);
    }
};

REGISTER_SCREEN(MetadataScreenUnownedViewBehaviour, UnownedMetadataScreenController);

} // namespace Nimbra
