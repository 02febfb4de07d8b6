/*
 * Drives the store's cards for blueprints, currency packs and bundles. A card gets its scene
 * fields in Bind, hooks its buttons in OnAwake and shows an offer once SetData hands it over, so
 * these run in that order. The blueprint card works out its amount and price from the player's
 * car, while the currency and bundle cards follow status events of their product and of the
 * StoreManager. Buy buttons do not purchase here: they open an overlay that receives the card's
 * shared data. Reclaiming and reconnecting do go straight to the StoreManager, as routines that
 * hold back top bar input meanwhile.
 */
#include "gamedata/store/store_cards.h"

#include "app/analytics/event_dispatch.h"

#include "app/core/application_behaviour.h"
#include "app/core/routine_runner.h"
#include "app/ui/message_box/ui_message_box.h"
#include "app/ui/top_bar/top_bar.h"
#include "audio/ui_audio.h"
#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "frontend/cards/car_card.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/store/purchase_overlays.h"
#include "gamedata/store/store_screen.h"
#include "progression/careers/career_card.h"
#include <numeric>

namespace Nimbra {
namespace {

using enum StoreProduct::ProductState;
using enum StoreManager::StoreState;

// Material given to the _GreyOut images while a blueprint card has nothing to sell; ShowState
// swaps it in and out.
constexpr const char* GreyscaleMaterial = "UI/Default_GS";

// Looked up at each use instead of being kept by the cards, so OnDestroy can find out whether the
// store is still there to unsubscribe from.
Ref<StoreManager> Store() {
    return ApplicationBehaviour::StoreManager();
}

// Plays the event through the button's own audio component, replacing the event set there before.
// A null button or one without that component stays silent.
void PlayButtonSound(const Ref<Button>& button, const std::string& event) {
    if (const Ref<AudioManagerButtonAudioBehaviour> audio =
            button ? button->GetComponent<AudioManagerButtonAudioBehaviour>() : nullptr) {
        audio->OnClickEvent = event;
        audio->OnButtonClick();
    }
}

} // namespace

REGISTER_COMPONENT(StoreCardBlueprintRepresentationViewBehaviour);
REGISTER_COMPONENT(StoreCardCurrencyViewBehaviour);
REGISTER_COMPONENT(StoreCardBundleRepresentationViewBehaviour);

// Pays the ranks in order out of the blueprints and stops at the first one they cannot cover. With
// costs 10, 20, 30 and 15 blueprints, the first rank leaves 5, so the answer is 15 more and not
// the last rank; with 35 the answer is 25 and the last rank; with 60 it is 0.
std::pair<int, bool> StoreCardBlueprintRepresentationViewBehaviour::RankCostSearch(std::span<const int> costs,
                                                                                   int blueprints) {
    for (size_t i = 0; i < costs.size(); ++i) {
        // The comparison is strict, so blueprints that exactly cover a rank pay for it and the
        // search moves on: 10 held against costs 10, 20 gives 20 for the second rank, not 0 for
        // the first.
        if (blueprints < costs[i])
            return {std::max(costs[i] - blueprints, 0), i + 1 == costs.size()};
        blueprints -= costs[i];
    }
    return {0, false};
}

void StoreCardBlueprintRepresentationViewBehaviour::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Required("_carRepresentation", _carRepresentation);
    fields.Required("_buyNow", _buyNow);
    fields.Required("_currencyCost", _currencyCost);
    fields.Required("_currencyImage", _currencyImage);
    fields.Required("_numberOfBlueprints", _numberOfBlueprints);
    fields.Required("_BlueprintsToRank", _BlueprintsToRank);
    fields.Required("_Available", _Available);
    fields.Required("_SoldOutText", _SoldOutText);
    fields.Required("_MaxRankText", _MaxRankText);
    fields.Required("_AvailableBlueprintText", _AvailableBlueprintText);
    fields.Required("_totalBlueprintContainer", _totalBlueprintContainer);
    fields.Optional("_newOverlay", _newOverlay);
    fields.Optional("_GreyOut", _GreyOut);
    fields.Required("_softCurrencyImage", _softCurrencyImage);
    fields.Required("_hardCurrencyImage", _hardCurrencyImage);
    fields.Optional("_softCurrencyColor", _softCurrencyColor);
    fields.Optional("_hardCurrencyColor", _hardCurrencyColor);
}

void StoreCardBlueprintRepresentationViewBehaviour::OnAwake() {
    GridLayoutItemBehaviour::OnAwake();
    _buyNow->OnClick.Add(this, &StoreCardBlueprintRepresentationViewBehaviour::OnBuyButton);
}

// Rejects a currency other than soft or hard before anything on the card changes. The currency is
// read first because the data is moved into the base class before the colour and picture are
// chosen.
void StoreCardBlueprintRepresentationViewBehaviour::SetData(std::shared_ptr<BlueprintShopData> data) {
    const Currencies currency = data->currency;
    if (currency != Currencies::Soft && currency != Currencies::Hard)
        throw std::invalid_argument("A blueprint card costs soft or hard currency");
    RepresentationViewBehaviour::SetData(std::move(data));
    const bool hard = currency == Currencies::Hard;
    _currencyCost->SetColor(hard ? _hardCurrencyColor : _softCurrencyColor);
    _currencyImage->SetSprite(hard ? _hardCurrencyImage : _softCurrencyImage);
    RefreshData();
}

// Finds the player's digital car for the offer, derives how many blueprints it still needs, picks
// the display state from that and then prices the offer. Without data it does nothing, so it may
// be called before SetData.
void StoreCardBlueprintRepresentationViewBehaviour::RefreshData() {
    if (!HasData())
        return;
    BlueprintShopData& data = *Data();
    CarFilterCriteria digital;
    digital.InstanceTypes = {CarInstanceType::Digital};
    digital.Apn = data.APN;
    const std::vector<CarData> cars = PlayerInventory::GetAllCarData(digital);
    // Without a digital instance of the car there is no rank to work from. The card shows as sold
    // out and returns early, leaving the earlier price untouched behind a hidden buy button.
    if (cars.empty())
        return ShowState(DisplayState::SoldOut);

    const CarData& car = cars.front();
    _carRepresentation->SetData(car);
    const auto& costs = car.SeriesDefinition().RankCosts;
    // CurrentBP counts from the present rank, while RankCostSearch expects a total from rank zero,
    // so the costs of the ranks already reached are added back. With costs 10, 20, 30, rank 1 and
    // 5 held, 10 + 5 = 15 goes in and 15 comes out. The clamp keeps the end of the sum inside the
    // cost list.
    const int spent = std::accumulate(costs.begin(), costs.begin() + std::clamp(car.Rank(), 0, int(costs.size())), 0);
    const auto [needed, lastRank] = RankCostSearch(costs, spent + car.CurrentBP());

    OfferCostDefinition& cost = data.offerCostDefinition;
    // The highest rank is tested before the claim, so a claimed offer for a fully ranked car reads
    // as max rank and not as sold out.
    if (needed == 0) {
        ShowState(DisplayState::MaxRank);
    } else if (data.claimed) {
        ShowState(DisplayState::SoldOut);
    } else {
        ShowState(DisplayState::Available);
        // A stock offer sells just what the next rank lacks. The amount is written into the shared
        // offer data, not into a local, because the confirmation popup is set up from that same
        // cost.
        if (data.storeType == StoreType::Stock)
            cost.Units = needed;
        _BlueprintsToRank->SetText(Format("{0}/{1}", car.CurrentBP(), car.RankUpCost()));
        // On the way to the last rank a daily deal is cut to what can still be used: a deal of 10
        // with 4 needed sells 4. For earlier ranks the full daily amount stands, since the surplus
        // counts towards the next one.
        if (data.storeType == StoreType::Daily && lastRank)
            cost.Units = std::min(cost.Units, needed);
        _numberOfBlueprints->SetText(Format("x{0}", cost.Units));
    }
    Show(_newOverlay, PlayerInventory::IsCarNew(car) && needed != 0);
    // The total that OnBuyButton holds against the player's balance, so it has to follow the
    // changes to Units above: 15 units at 4 each make 60.
    currencyCost = cost.Units * cost.UnitCost;
    _currencyCost->SetText(std::to_string(currencyCost));
    StartRoutine(LayOutLabels());
}

// Switches the parts of the card that belong to one state on and the others off, including the buy
// button, so a sold out or fully ranked card cannot be pressed.
void StoreCardBlueprintRepresentationViewBehaviour::ShowState(DisplayState state) {
    const bool available = state == DisplayState::Available;
    Show(_Available, available);
    Show(_SoldOutText, state == DisplayState::SoldOut);
    Show(_MaxRankText, state == DisplayState::MaxRank);
    Show(_AvailableBlueprintText, available);
    _buyNow->GetObject().SetActive(available);
    Show(_totalBlueprintContainer, available);
    for (const Ref<Image>& image : _GreyOut) {
        // Images without a peer, or whose peer has no material property, are passed over.
        if (Peer* item = image ? image->GetObject().GetPeer() : nullptr; item && item->Has("material"))
            item->Set("material", std::string(available ? "" : GreyscaleMaterial));
    }
    if (!available)
        Show(_newOverlay, false);
}

// Rebuilds the layout one frame after RefreshData has changed the texts and switched the
// containers, so that it measures the new contents.
Routine StoreCardBlueprintRepresentationViewBehaviour::LayOutLabels() {
    co_await NextFrame{};
    _Available->GetRect().RebuildLayout();
    _AvailableBlueprintText->GetRect().RebuildLayout();
}

// Sends a player who can pay to the confirmation popup and one who cannot to the currency packs.
// Presses are ignored while the store is missing or not available, for instance during another
// purchase.
void StoreCardBlueprintRepresentationViewBehaviour::OnBuyButton() {
    const Ref<StoreManager> store = Store();
    if (!HasData() || !store || !store->IsAvailable())
        return;
    const BlueprintShopData& data = *Data();
    const int owned = PlayerInventory::GetCurrencyOwned(data.currency);
    // A balance equal to the price is enough; at a price of 60, 60 passes and 59 leads to the
    // currency offer.
    if (owned < currencyCost) {
        PlayButtonSound(_buyNow, "event:/UI/UI_Shop/UI_Shop_Purchase_Error");
        if (auto* analytics = Analytics())
            analytics->PostInsufficientCurrencyEvent(currencyCost, owned, data.currency == Currencies::Hard,
                                                     "StoreBlueprint");
        StartRoutine(OfferCurrencyPacks(data.currency));
        return;
    }
    const Ref<ConfirmBluePrintPurchase> popup = _confirmationPopup->Overlay<ConfirmBluePrintPurchase>();
    popup->GetObject().SetActive(true);
    popup->SetupPopup(_carRepresentation, data.offerCostDefinition, Data(), this);
    PlayButtonSound(_buyNow, "event:/UI/UI_Shop/UI_Shop_Counter_Beep");
    if (auto* analytics = Analytics())
        analytics->PostButtonClickedEvent(Format("Opened IAP: {0} {1}", data.storeType, data.ID()));
}

// Asks whether the player wants more of the currency and, on a yes, presses the matching top bar
// button in code, so the way to the packs is the same as for a real press.
Routine StoreCardBlueprintRepresentationViewBehaviour::OfferCurrencyPacks(Currencies currency) {
    const bool hard = currency == Currencies::Hard;
    const auto answer = UIMessageBox::Show(MessageBoxType::CancelPurchase,
                                           hard ? Strings("MsgBoxHeader_Hard") : Strings("MsgBoxHeader_Soft"),
                                           hard ? Strings("MsgBoxBody_Hard") : Strings("MsgBoxBody_Soft"));
    co_await answer;
    if (answer->DidSucceed && answer->Data == MessageBoxButton::Purchase) {
        const Ref<TopBarController> topBar = ApplicationBehaviour::GetTopBarController();
        if (const Ref<Button> button =
                topBar ? topBar->GetButton(hard ? TopBarButton::HardCurrency : TopBarButton::SoftCurrency) : nullptr)
            button->OnClick();
    }
}

void StoreCardCurrencyViewBehaviour::Bind(Fields& fields) {
    GridLayoutItemBehaviour::Bind(fields);
    fields.Optional("_currencyIcon", _currencyIcon);
    fields.Optional("_currencyImage", _currencyImage);
    fields.Optional("_currencyAmount", _currencyAmount);
    fields.Required("_cost", _cost);
    fields.Required("_buyNow", _buyNow);
    fields.Required("_reclaim", _reclaim);
    fields.Required("_reconnect", _reconnect);
    fields.Optional("_refreshReceipts", _refreshReceipts);
    fields.Optional("_SoftCurrencyIcon", _SoftCurrencyIcon);
    fields.Optional("_HardCurrencyIcon", _HardCurrencyIcon);
    fields.Optional("_SoftCurrencyImage", _SoftCurrencyImage);
    fields.Optional("_HardCurrencyImage", _HardCurrencyImage);
    fields.Required("_Available", _Available);
    fields.Required("_Unavailable", _Unavailable);
    fields.Required("_Reclaim", _Reclaim);
    fields.Required("_Working", _Working);
    fields.Required("_StoreBusy", _StoreBusy);
    fields.Required("_Reconnect", _Reconnect);
    fields.Optional("_TransactionDeferred", _TransactionDeferred);
    fields.Optional("_RefreshReceipt", _RefreshReceipt);
}

void StoreCardCurrencyViewBehaviour::OnAwake() {
    GridLayoutItemBehaviour::OnAwake();
    _buyNow->OnClick.Add(this, &StoreCardCurrencyViewBehaviour::OnBuyButton);
    _reclaim->OnClick.Add(this, &StoreCardCurrencyViewBehaviour::OnReclaimButton);
    _reconnect->OnClick.Add(this, &StoreCardCurrencyViewBehaviour::OnReConnectButton);
    if (_refreshReceipts)
        _refreshReceipts->OnClick.Add(this, &StoreCardCurrencyViewBehaviour::OnRefreshReceiptsButton);
}

// The product and the store can outlive the card, so its handlers are taken off both; otherwise a
// later status change would call into a destroyed card.
void StoreCardCurrencyViewBehaviour::OnDestroy() {
    if (_subscribedProduct)
        _subscribedProduct->StatusChangedEvent.RemoveAll(this);
    if (const Ref<StoreManager> store = Store())
        store->StatusChangedEvent.RemoveAll(this);
}

// Fills in the fixed parts of the card, then subscribes. The data is moved into the base class
// only after its last direct use, and Subscribe has to come after that because it reads the data
// back through Data().
void StoreCardCurrencyViewBehaviour::SetData(std::shared_ptr<CurrencyShopData> data) {
    const Currencies currency = data->currencyType;
    if (currency != Currencies::Soft && currency != Currencies::Hard)
        throw std::invalid_argument("A currency card sells soft or hard currency");
    const bool hard = currency == Currencies::Hard;
    const std::vector<Sprite>& pictures = hard ? _HardCurrencyImage : _SoftCurrencyImage;
    if (_currencyIcon)
        _currencyIcon->SetSprite(hard ? _HardCurrencyIcon : _SoftCurrencyIcon);
    // The index is held to the pictures there are, so index 7 among 3 pictures shows the last. The
    // empty check must come first, as clamping to an upper bound of -1 is undefined.
    if (_currencyImage && !pictures.empty())
        _currencyImage->SetSprite(pictures[static_cast<size_t>(std::clamp(data->index, 0, int(pictures.size()) - 1))]);
    if (_currencyAmount)
        _currencyAmount->SetText(std::to_string(data->currencyAmount));
    _cost->SetText(data->cost);
    RepresentationViewBehaviour::SetData(std::move(data));
    Subscribe();
}

// Moves the card's handlers to its current product and may be called again for new data: old
// handlers go first, so one change is not handled twice. The closing UpdateStoreState call shows
// the present state without waiting for an event.
void StoreCardCurrencyViewBehaviour::Subscribe() {
    if (_subscribedProduct)
        _subscribedProduct->StatusChangedEvent.RemoveAll(this);
    _subscribedProduct = Data()->storeProduct;
    _subscribedProduct->StatusChangedEvent.Add(this, &StoreCardCurrencyViewBehaviour::UpdateProductState);
    const Ref<StoreManager> store = Store();
    store->StatusChangedEvent.RemoveAll(this);
    store->StatusChangedEvent.Add(this, &StoreCardCurrencyViewBehaviour::UpdateStoreState);
    UpdateStoreState(store->CurrentState());
}

// Maps a product state to its state object. It is reached directly from the product's event and,
// once the store is ready, through UpdateStoreState.
void StoreCardCurrencyViewBehaviour::UpdateProductState(StoreProduct::ProductState state) {
    switch (state) {
    case PRODUCT_UNAVAILABLE:
        return SetActiveButton(_Unavailable);
    case PRODUCT_AVAILABLE:
        return SetActiveButton(_Available);
    case PRODUCT_PENDING_VERIFICATION:
        return SetActiveButton(_Reclaim);
    case PRODUCT_TRANSACTION_DEFERRED:
        return SetActiveButton(_TransactionDeferred);
    case PRODUCT_RECEIPT_NEEDS_REFRESH:
        return SetActiveButton(_RefreshReceipt);
    case PRODUCT_TRANSACTION_IN_PROGRESS:
        return SetActiveButton(_Working);
    }
}

// The store's state comes before the product's: while the store connects, starts up or is busy,
// the card shows that, and it turns to the product's own state when the store is available or
// inactive.
void StoreCardCurrencyViewBehaviour::UpdateStoreState(StoreManager::StoreState state) {
    if (!HasData())
        return;
    CurrencyShopData& data = *Data();
    switch (state) {
    case STORE_AWAITING_CONNECTION:
        return SetActiveButton(_Reconnect);
    case STORE_INITIALISING:
        return SetActiveButton(_Working);
    case STORE_BUSY:
        // During a purchase or reclaim the card of the product concerned shows working, and the
        // others show that the store is busy.
        return SetActiveButton(data.storeProduct->CurrentState == PRODUCT_TRANSACTION_IN_PROGRESS ? _Working
                                                                                                  : _StoreBusy);
    case STORE_AVAILABLE:
    case STORE_INACTIVE:
        // Prices can arrive after the card was filled, when StoreManager asks for them again, so
        // the label is renewed each time the store becomes ready.
        data.cost = data.storeProduct->Price;
        _cost->SetText(data.cost);
        return UpdateProductState(data.storeProduct->CurrentState);
    }
}

void StoreCardCurrencyViewBehaviour::SetActiveButton(const Ref<SceneObject>& shown) {
    for (const Ref<SceneObject>& state :
         {_Available, _Unavailable, _Reclaim, _Working, _StoreBusy, _Reconnect, _TransactionDeferred, _RefreshReceipt})
        Show(state, state == shown);
}

// Opens the purchase overlay and hands it the card's own shared data; without data or an overlay
// slot the press does nothing.
void StoreCardCurrencyViewBehaviour::OnBuyButton() {
    if (!HasData() || !_IAPGate)
        return;
    const Ref<SceneObject> gate = _IAPGate->Overlay();
    gate->SetActive(true);
    if (const auto overlay = gate->GetComponent<ConfirmPurchaseOverlayViewBehaviour>())
        overlay->SetData(Data());
    if (auto* analytics = Analytics())
        analytics->PostButtonClickedEvent("Opened IAP: " + Data()->storeProduct->Id);
}

void StoreCardCurrencyViewBehaviour::OnReclaimButton() {
    StartRoutine(Reclaim());
}

// The true argument has the rewards queued as pending notifications, so the check for
// unacknowledged rewards must wait until the reclaim has ended.
Routine StoreCardCurrencyViewBehaviour::Reclaim() {
    AllowTopBarInput(false);
    co_await Store()->ReclaimProduct(Data(), true);
    StoreScreen::CheckUnacknowledgedRewards();
    AllowTopBarInput(true);
}

void StoreCardCurrencyViewBehaviour::OnReConnectButton() {
    StartRoutine(Reconnect());
}

// Needs no display code of its own: InitialiseAllProducts reports its progress through the store's
// status event, which this card follows.
Routine StoreCardCurrencyViewBehaviour::Reconnect() {
    AllowTopBarInput(false);
    co_await Store()->InitialiseAllProducts();
    AllowTopBarInput(true);
}

void StoreCardBundleRepresentationViewBehaviour::Bind(Fields& fields) {
    StoreCardCurrencyViewBehaviour::Bind(fields);
    fields.Optional("_mainImage", _mainImage);
    fields.Optional("_bannerIconLeft", _bannerIconLeft);
    fields.Optional("_bannerIconRight", _bannerIconRight);
    fields.Optional("_banner", _banner);
    fields.Required("_title", _title);
    fields.Required("_subtext", _subtext);
    fields.Required("_Owned", _Owned);
    fields.Required("_timer", _timer);
}

// Bypasses the currency card's SetData and its currency check, because a bundle takes its looks
// from the product definition. Without a definition the texts, pictures and timer stay as they
// were, but the data is still stored and followed.
void StoreCardBundleRepresentationViewBehaviour::SetData(std::shared_ptr<CurrencyShopData> data) {
    if (const ProductDefinition* definition = data->storeProduct->GetProductDefinition()) {
        _title->SetText(Localise(definition->Title));
        _subtext->SetText(Localise(definition->Body));
        if (_mainImage)
            _mainImage->SetSprite(definition->PanelImage);
        for (const Ref<Image>& icon : {_bannerIconLeft, _bannerIconRight}) {
            if (icon)
                icon->SetSprite(definition->HeaderImage);
        }
        if (_banner)
            _banner->SetColor(definition->HeaderColour);
        _cost->SetText(data->cost);
        _timer->SetEndDate(data->storeProduct->EndsAt);
    }
    RepresentationViewBehaviour::SetData(std::move(data));
    Subscribe();
}

// Adds the owned mark to the state switch of the base class. The base call comes first because it
// shows _Available, which an owned bundle then hides again.
void StoreCardBundleRepresentationViewBehaviour::SetActiveButton(const Ref<SceneObject>& shown) {
    StoreCardCurrencyViewBehaviour::SetActiveButton(shown);
    const ProductDefinition* definition = HasData() ? Data()->storeProduct->GetProductDefinition() : nullptr;
    // Ownership replaces only the available state. A bundle whose purchase still awaits
    // verification keeps its reclaim button even when the purchase stat is above zero.
    const bool owned = shown == _Available && definition && PlayerInventory::GetStatInt(definition->PurchasedStat) > 0;
    Show(_Owned, owned);
    if (owned)
        Show(_Available, false);
}

// Differs from the currency card in the overlay component it fills, ConfirmBundlePurchase.
void StoreCardBundleRepresentationViewBehaviour::OnBuyButton() {
    if (!HasData() || !_IAPGate)
        return;
    const Ref<SceneObject> gate = _IAPGate->Overlay();
    gate->SetActive(true);
    if (const auto overlay = gate->GetComponent<ConfirmBundlePurchase>())
        overlay->SetData(Data());
    if (auto* analytics = Analytics())
        analytics->PostButtonClickedEvent("Opened IAP: " + Data()->storeProduct->Id);
}

} // namespace Nimbra
