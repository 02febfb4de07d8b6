/*
 * Runs the store's confirmation overlays: one buys blueprints for in-game currency, and two, built
 * on RealMoneyPurchaseOverlay, buy bundles and currency packs. Opening one through SetupPopup or
 * SetData fills it in, hooks its buttons, takes the back key, turns car scanning off and sets
 * _armed. The confirm button starts a routine that waits for StoreManager and then closes the
 * overlay. Closing goes through CleanUp, which does its work once for each arming. The top bar's
 * input follows the store's state through StatusChangedEvent, or is switched by the purchase
 * routine itself.
 */
#include "gamedata/store/purchase_overlays.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/core/routine_runner.h"
#include "app/ui/top_bar/top_bar.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "frontend/cards/car_card.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/store/store_cards.h"
#include "gamedata/store/store_screen.h"
#include "progression/rewards/reward_representation_view_behaviour.h"

namespace Nimbra {
namespace {

using enum StoreManager::StoreState;

Ref<StoreManager> Store() {
    return ApplicationBehaviour::StoreManager();
}

Ref<TopBarController> TopBar() {
    return ApplicationBehaviour::GetTopBarController();
}

/// Back closes the overlay rather than the store while it is open.
void TakeBackButton(const Object& owner, std::function<void()> close) {
    if (const Ref<TopBarController> topBar = TopBar())
        topBar->OverrideBackButtonFunction({&owner, std::move(close)});
}

void GiveBackButton() {
    if (const Ref<TopBarController> topBar = TopBar())
        topBar->OverrideBackButtonFunction({});
}

// States other than these two leave the top bar's input as it was.
void FollowStoreForTopBarInput(StoreManager::StoreState state) {
    if (state == STORE_AVAILABLE)
        AllowTopBarInput(true);
    else if (state == STORE_BUSY)
        AllowTopBarInput(false);
}

} // namespace

REGISTER_COMPONENT(StoreOverlaySlot);
REGISTER_COMPONENT(ConfirmBluePrintPurchase);
REGISTER_COMPONENT(ConfirmBundlePurchase);
REGISTER_COMPONENT(ConfirmPurchaseOverlayViewBehaviour);

// The instance is kept and handed out again, so what an overlay remembers, such as a running
// purchase or the reward cards it built, carries over to the next opening.
Ref<SceneObject> StoreOverlaySlot::Overlay() {
    if (!_made)
        _made = Instantiate(_overlay, GetObject());
    return _made;
}

void ConfirmBluePrintPurchase::Bind(Fields& fields) {
    fields.Required("_carRepresentation", _carRepresentation);
    fields.Required("_costText", _costText);
    fields.Required("_amountText", _amountText);
    fields.Required("_currencyImage", _currencyImage);
    fields.Required("_hcSprite", _hcSprite);
    fields.Required("_scSprite", _scSprite);
    fields.Required("_confirmButton", _confirmButton);
    fields.Required("_closeButton", _closeButton);
    fields.Required("_busyButton", _busyButton);
}

void ConfirmBluePrintPurchase::SetupPopup(Ref<CarRepresentationViewBehaviour> car, OfferCostDefinition cost,
                                          std::shared_ptr<BlueprintShopData> data,
                                          Ref<StoreCardBlueprintRepresentationViewBehaviour> card) {
    StoreScreen::EnableScanning(false);
    _data = std::move(data);
    _card = card;
    // Without a car that has data, the picture keeps whatever it showed before.
    if (car && car->HasData())
        _carRepresentation->SetData(car->Data());
    // The total is shown, not the unit price: 3 units at 50 each read as 150 and x3.
    _costText->SetText(std::to_string(cost.UnitCost * cost.Units));
    _amountText->SetText(Format("x{0}", cost.Units));
    // The overlay is reused, so old handlers go first; with two left on the confirm button, one
    // press would start two purchases.
    _confirmButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.RemoveAll(this);
    _confirmButton->OnClick.Add(this, &ConfirmBluePrintPurchase::OnConfirmPurchase);
    _closeButton->OnClick.Add(this, &ConfirmBluePrintPurchase::OnClose);
    TakeBackButton(*this, [this] { OnClose(); });
    _currencyImage->SetSprite(_data->currency == Currencies::Hard ? _hcSprite : _scSprite);
    // A purchase runs on after its overlay is closed. Opened again meanwhile, the overlay shows
    // the busy button in place of the confirm button, so that a second purchase cannot be started
    // from it.
    const bool busy = _purchase && _purchase->IsRunning();
    _confirmButton->GetObject().SetActive(!busy);
    _busyButton->SetActive(busy);
    Store()->StatusChangedEvent.RemoveAll(this);
    Store()->StatusChangedEvent.Add(this, &ConfirmBluePrintPurchase::OnStoreStatusChanged);
    _armed = true;
}

void ConfirmBluePrintPurchase::OnStoreStatusChanged(StoreManager::StoreState state) {
    FollowStoreForTopBarInput(state);
}

void ConfirmBluePrintPurchase::OnConfirmPurchase() {
    // Runs on RoutineRunner rather than on this component, and gets its own references to the
    // record and the card, because a later SetupPopup replaces the members.
    _purchase = RoutineRunner::StartRoutine(Purchase(this, _data, _card));
}

// Static, with the overlay passed as a reference that is tested again after the wait: the purchase
// has to refresh the store and free it even when the overlay has gone in the meantime.
Routine ConfirmBluePrintPurchase::Purchase(Ref<ConfirmBluePrintPurchase> overlay,
                                           std::shared_ptr<BlueprintShopData> data,
                                           Ref<StoreCardBlueprintRepresentationViewBehaviour> card) {
    overlay->_confirmButton->GetObject().SetActive(false);
    overlay->_busyButton->SetActive(true);
    const Ref<StoreManager> store = Store();
    store->UpdateState(STORE_BUSY);
    DataManager::global().Set(Keys::STORE_PURCHASEMADE, true);

    const int64_t apn = data->APN;
    const int units = data->offerCostDefinition.Units;
    const Ref<StoreScreenViewBehaviour> screen = StoreScreen::storeScreen();
    if (data->storeType == StoreType::Stock) {
        co_await store->PurchaseStock(apn, units);
        // The card and the screen may also have gone during the wait, hence a test for both before
        // they are refreshed.
        if (card)
            card->RefreshData();
        if (screen)
            screen->_dailyStore->RefreshOfferWithAPN(apn);
    } else {
        co_await store->PurchaseOffer(apn, units);
        if (card)
            card->RefreshData();
        if (screen)
            screen->_fullStockStore->RefreshOfferWithAPN(apn);
    }

    if (overlay) {
        overlay->_confirmButton->GetObject().SetActive(true);
        overlay->_busyButton->SetActive(false);
    }
    StoreScreen::CheckUnacknowledgedRewards();
    store->UpdateState(STORE_AVAILABLE);
    if (overlay) {
        // This routine still counts as running until it returns, so the handle is dropped here;
        // the next SetupPopup then offers the confirm button at once. If the player has already
        // closed the overlay, CleanUp finds it disarmed and does nothing.
        overlay->_purchase.reset();
        overlay->CleanUp(true);
    }
}

void ConfirmBluePrintPurchase::OnClose() {
    if (auto* analytics = Analytics(); analytics && _data)
        analytics->PostButtonClickedEvent(Format("Closed IAP: {0} {1}", _data->storeType, _data->ID()));
    CleanUp(true);
}

void ConfirmBluePrintPurchase::OnDisable() {
    CleanUp(false);
}

void ConfirmBluePrintPurchase::CleanUp(bool enableScanning) {
    // The flag is cleared before anything else because SetActive(false) below leads back here
    // through OnDisable; that inner call must return at once, or it would repeat the steps.
    if (!std::exchange(_armed, false))
        return;
    _confirmButton->OnClick.RemoveAll(this);
    _closeButton->OnClick.RemoveAll(this);
    GetObject().SetActive(false);
    GiveBackButton();
    if (const Ref<StoreManager> store = Store()) {
        // The state changes before the handler is removed, so that this overlay still hears
        // STORE_AVAILABLE and unlocks the top bar. In the reverse order a bar locked by STORE_BUSY
        // could stay locked.
        store->UpdateState(STORE_AVAILABLE);
        store->StatusChangedEvent.RemoveAll(this);
    }
    if (enableScanning)
        StoreScreen::EnableScanning(true);
}

void RealMoneyPurchaseOverlay::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Required("_buyNow", _buyNow);
    fields.Required("_closeButton", _closeButton);
}

void RealMoneyPurchaseOverlay::SetData(std::shared_ptr<CurrencyShopData> data) {
    RepresentationViewBehaviour::SetData(std::move(data));
    // As with the blueprint overlay, a reused instance must not collect a second set of handlers.
    _buyNow->OnClick.RemoveAll(this);
    _closeButton->OnClick.RemoveAll(this);
    _buyNow->OnClick.Add(this, &RealMoneyPurchaseOverlay::OnBuyButton);
    _closeButton->OnClick.Add(this, &RealMoneyPurchaseOverlay::OnCloseButton);
    TakeBackButton(*this, [this] { OnCloseButton(); });
    StoreScreen::EnableScanning(false);
    _armed = true;
}

// Both buttons stay locked while the purchase runs, which rules out a second payment or a press on
// close; Purchase unlocks them when the wait is over.
void RealMoneyPurchaseOverlay::OnBuyButton() {
    StartRoutine(Purchase(Data()));
    _buyNow->SetInteractable(false);
    _closeButton->SetInteractable(false);
}

Routine RealMoneyPurchaseOverlay::Purchase(std::shared_ptr<CurrencyShopData> data) {
    // While this is set, ConfirmBundlePurchase::OnUpdate leaves the overlay open, even if the
    // bundle's time runs out during the payment.
    _purchaseStarted = true;
    DataManager::global().Set(Keys::STORE_PURCHASEMADE, true);
    AllowTopBarInput(false);
    co_await Store()->PurchaseProduct(data, true);
    StoreScreen::CheckUnacknowledgedRewards();
    AllowTopBarInput(true);
    _buyNow->SetInteractable(true);
    _closeButton->SetInteractable(true);
    _purchaseStarted = false;
    CleanUp();
}

void RealMoneyPurchaseOverlay::OnCloseButton() {
    _buyNow->SetInteractable(true);
    if (auto* analytics = Analytics(); analytics && HasData())
        analytics->PostButtonClickedEvent("Closed IAP: " + Data()->storeProduct->Id);
    CleanUp();
}

void RealMoneyPurchaseOverlay::OnDisable() {
    CleanUp();
}

// Reached from a finished purchase, the close button, the back key, OnDisable and a bundle's
// expiry. Clearing _armed first keeps the OnDisable that SetActive(false) causes from running the
// steps, and OnCleanUp with them, twice.
void RealMoneyPurchaseOverlay::CleanUp() {
    if (!std::exchange(_armed, false))
        return;
    GetObject().SetActive(false);
    _buyNow->OnClick.RemoveAll(this);
    _closeButton->OnClick.RemoveAll(this);
    GiveBackButton();
    OnCleanUp();
    StoreScreen::EnableScanning(true);
}

void ConfirmBundlePurchase::Bind(Fields& fields) {
    RealMoneyPurchaseOverlay::Bind(fields);
    fields.Required("_messageText", _messageText);
    fields.Required("_costText", _costText);
    fields.Required("_cardPanel", _cardPanel);
    fields.Required("_scroller", _scroller);
    fields.Optional("_staticScrollLimit", _staticScrollLimit);
    fields.Required("_bpCard", _bpCard);
    fields.Required("_currencyCard", _currencyCard);
    fields.Required("_showdownCurrencyCard", _showdownCurrencyCard);
}

void ConfirmBundlePurchase::SetData(std::shared_ptr<CurrencyShopData> data) {
    if (const ProductDefinition* definition = data->storeProduct->GetProductDefinition()) {
        _messageText->SetText(Localise(definition->Confirmation));
        _costText->SetText(data->cost);
        // Opening the same bundle again keeps its cards; they are rebuilt when the rewards differ
        // from those last built, and on the first opening, when the cache is empty.
        if (_cachedRewards != definition->Rewards)
            BuildRewardCards(definition->Rewards);
        // With the default limit of 4, a bundle of 4 rewards stands still and one of 5 can be
        // dragged.
        _scroller->SetDraggable(definition->Rewards.size() > static_cast<size_t>(_staticScrollLimit));
        _scroller->SetHorizontalPosition(0.5f);
    }
    // Moves data away, so everything that reads it has to come before this call.
    RealMoneyPurchaseOverlay::SetData(std::move(data));
    Store()->StatusChangedEvent.RemoveAll(this);
    Store()->StatusChangedEvent.Add(this, &ConfirmBundlePurchase::OnStoreStatusChanged);
}

void ConfirmBundlePurchase::BuildRewardCards(const RewardMap& rewards) {
    for (const Ref<SceneObject>& child : _cardPanel->Children())
        Destroy(child);
    for (const RewardData& reward : RewardData::CreateRewardsList(rewards)) {
        std::shared_ptr<Template> card;
        if (reward.IsBlueprint())
            card = _bpCard;
        else if (reward.Type == RewardKey(Currencies::Soft) || reward.Type == RewardKey(Currencies::Hard))
            card = _currencyCard;
        else if (reward.Type == RewardKey(Currencies::Showdown))
            card = _showdownCurrencyCard;
        // A reward that is neither a blueprint nor one of the three currencies has no template and
        // is left out of the panel.
        if (!card)
            continue;
        const Ref<SceneObject> made = Instantiate(card, _cardPanel);
        made->GetRect().SetAnchoredPosition({0, 0});
        const auto view = made->GetComponentInChildren<RewardRepresentationViewBehaviour>(true);
        view->SetData(reward);
        // The overlay states what the bundle holds; counting it up is for the rewards screen.
        view->StopAnimations();
    }
    _cachedRewards = rewards;
}

void ConfirmBundlePurchase::OnStoreStatusChanged(StoreManager::StoreState state) {
    FollowStoreForTopBarInput(state);
}

// Closes the offer once its time is up. Without the _armed test, an overlay that is already closed
// would be considered too; without the purchase test, a payment under way would lose its overlay.
void ConfirmBundlePurchase::OnUpdate() {
    if (IsArmed() && !IsPurchasing() && HasData() && Data()->storeProduct->TimeRemaining() == TimeSpan::zero())
        CleanUp();
}

void ConfirmBundlePurchase::OnCleanUp() {
    // Announces the state while still subscribed, for the same reason as in
    // ConfirmBluePrintPurchase::CleanUp: the handler unlocks the top bar.
    if (const Ref<StoreManager> store = Store()) {
        store->UpdateState(STORE_AVAILABLE);
        store->StatusChangedEvent.RemoveAll(this);
    }
}

void ConfirmPurchaseOverlayViewBehaviour::Bind(Fields& fields) {
    RealMoneyPurchaseOverlay::Bind(fields);
    fields.Required("_currencyIcon", _currencyIcon);
    fields.Required("_currencyImage", _currencyImage);
    fields.Required("_currencyAmount", _currencyAmount);
    fields.Required("_cost", _cost);
    fields.Required("_SoftCurrencyIcon", _SoftCurrencyIcon);
    fields.Required("_HardCurrencyIcon", _HardCurrencyIcon);
    fields.Required("_SoftCurrencyImage", _SoftCurrencyImage);
    fields.Required("_HardCurrencyImage", _HardCurrencyImage);
}

void ConfirmPurchaseOverlayViewBehaviour::SetData(std::shared_ptr<CurrencyShopData> data) {
    const Currencies currency = data->currencyType;
    // Tested before anything is shown or armed, so a record with another currency leaves the
    // overlay untouched.
    if (currency != Currencies::Soft && currency != Currencies::Hard)
        throw std::invalid_argument("A currency pack holds soft or hard currency");
    const bool hard = currency == Currencies::Hard;
    const std::vector<Sprite>& pictures = hard ? _HardCurrencyImage : _SoftCurrencyImage;
    _currencyIcon->SetSprite(hard ? _HardCurrencyIcon : _SoftCurrencyIcon);
    // The index is held within the pictures there are: with 4 of them, index 7 shows the last and
    // -1 the first. The check for an empty list comes first, since clamp needs an upper bound that
    // is not below the lower.
    if (!pictures.empty())
        _currencyImage->SetSprite(pictures[static_cast<size_t>(std::clamp(data->index, 0, int(pictures.size()) - 1))]);
    _currencyAmount->SetText(std::to_string(data->currencyAmount));
    _cost->SetText(data->cost);
    RealMoneyPurchaseOverlay::SetData(std::move(data));
}

} // namespace Nimbra
