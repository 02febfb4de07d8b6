/*
 * Runs the store's strip of sections and the visits to it. The scroller turns a section into a
 * fraction of the strip's movable width and makes cards lazily: enough to fill the view when a
 * section is asked for, the rest a few per frame in OnUpdate. A section's place depends on the
 * width of the rows before it, so cards are made and laid out before a position is taken or
 * restored. The controller keeps a session with the store manager from BeginVisit to EndVisit;
 * within it, activation opens the global controller reference, scanning and the reward event, and
 * deactivation closes them again.
 */
#include "gamedata/store/store_screen.h"

#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "app/core/data_manager.h"
#include "app/core/keys.h"
#include "app/metastate/nimbra_sequentials_helper.h"
#include "app/metastate/nimbra_shared_vars.h"
#include "app/ui/nimbra_ui_screen_controller.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/tooltips/tooltip.h"
#include "backend/features/feature_toggle_service.h"
#include "backend/save/general_save.h"
#include "engine/ui/scroll_view.h"
#include "frontend/context/frontend_meta_state_context.h"

namespace Nimbra {

void StoreScroller::Bind(Fields& fields) {
    fields.Required("_dailyStore", _dailyStore);
    fields.Required("_scStore", _scStore);
    fields.Required("_hcStore", _hcStore);
    fields.Required("_bundleStore", _bundleStore);
    fields.Required("_fullStockStore", _fullStockStore);
    fields.Optional("_scrollTime", _scrollTime);
    fields.Optional("_edgePadding", _edgePadding);
    fields.Required("_sortDropdown", _sortDropdown);
    fields.Required("_storeView", _storeView);
}

void StoreScroller::OnAwake() {
    // Without a parent, or a scroll view on it, the reference stays null; the position then reads
    // as 0 and setting it does nothing.
    if (const Ref<SceneObject> parent = GetObject().Parent())
        _scrollRect = parent->GetComponent<ScrollView>();
}

float StoreScroller::HorizontalNormalizedPosition() const {
    return _scrollRect ? _scrollRect->NormalisedPosition().x : 0;
}

void StoreScroller::SetHorizontalNormalizedPosition(float position) {
    if (_scrollRect)
        _scrollRect->SetHorizontalPosition(Math::Clamp01(position));
}

// Gives the scroll fraction that puts a section at the view's left edge, less the padding. With a
// strip of 3000 and a view of 1000, 2000 can move; a section at 900 with padding 100 gives 800 /
// 2000 = 0.4. It also refreshes _sortAppearThreshold whatever section is asked for, which OnUpdate
// relies on.
float StoreScroller::PositionOf(StoreScrollPosition position) {
    viewportWidth = _scrollRect ? _scrollRect->GetRect().Size().x : 0;
    scrollRectWidth = GetRect().Size().x;
    moveWidth = scrollRectWidth - viewportWidth;
    const auto leftOf = [this](const Ref<RectTransform>& section) {
        return section->AnchoredPosition().x - _edgePadding;
    };
    _sortAppearThreshold = moveWidth > 0 ? leftOf(_fullStockStore) / moveWidth : 0;
    // The whole strip fits in the view, so there is nothing to scroll and no width to divide by.
    if (moveWidth <= 0)
        return 0;
    switch (position) {
    case StoreScrollPosition::Start:
        return 0;
    case StoreScrollPosition::DailyDeal:
        return Math::Clamp01(leftOf(_dailyStore) / moveWidth);
    case StoreScrollPosition::SoftCurrency:
        return Math::Clamp01(leftOf(_scStore) / moveWidth);
    case StoreScrollPosition::HardCurrency:
        return Math::Clamp01(leftOf(_hcStore) / moveWidth);
    case StoreScrollPosition::FullStock:
        return Math::Clamp01(_sortAppearThreshold);
    }
    return 0;
}

// Listed in the order of the strip, which matters: MakeCardsFor stops at the section asked for and
// FillView at the first row beyond the view, both taking later rows to lie further right. The
// bundles are not among them.
std::vector<StoreCardRow*> StoreScroller::Rows() const {
    const StoreScreenViewBehaviour& view = *_storeView;
    return {view._dailyStore.Get(), view._softCurrencyStore.Get(), view._hardCurrencyStore.Get(),
            view._fullStockStore.Get()};
}

bool StoreScroller::MakeNextCard() const {
    // any_of stops at the first row that readies a card, so one call makes at most one, and a row
    // is filled up before the next one is begun.
    return std::ranges::any_of(Rows(), [](StoreCardRow* row) { return row->ReadyNextCard(); });
}

void StoreScroller::MakeAllCards() const {
    for (StoreCardRow* row : Rows())
        row->ReadyAllCards();
}

bool StoreScroller::MakeSpareCard() const {
    // Not the full stock's, which lie beyond the first view of any section but their own.
    const StoreScreenViewBehaviour& view = *_storeView;
    return view._dailyStore->MakeSpareCard() || view._softCurrencyStore->MakeSpareCard() ||
           view._hardCurrencyStore->MakeSpareCard();
}

void StoreScroller::HideCards() const {
    for (StoreCardRow* row : Rows())
        row->HideCards();
}

void StoreScroller::Reset() {
    // A glide left pending would go on in the next OnUpdate and pull the strip away from its
    // start.
    _target.reset();
    _makingCards = false;
    _sortDropdown->SetActive(false);
    if (_scrollRect)
        _scrollRect->StopMovement();
    SetHorizontalNormalizedPosition(0);
}

// Readies what must exist before the strip can show a section: all cards of the rows before it,
// whose widths push it to its final place, then enough from there on to fill the view. For Start
// no section is set, so the loop ends at once and the view is filled from the left edge.
void StoreScroller::MakeCardsFor(StoreScrollPosition position) {
    using enum StoreScrollPosition;
    const Ref<RectTransform> section = position == DailyDeal      ? _dailyStore
                                       : position == SoftCurrency ? _scStore
                                       : position == HardCurrency ? _hcStore
                                       : position == FullStock    ? _fullStockStore
                                                                  : nullptr;
    for (StoreCardRow* row : Rows()) {
        if (!section || &row->GetRect() == section.Get())
            break;
        row->ReadyAllCards();
    }
    // The section's anchored position is read next and is out of date until the new cards are laid
    // out.
    GetRect().RebuildLayout();
    FillView(section ? section->AnchoredPosition().x - _edgePadding : 0);
}

void StoreScroller::MakeCardsInView() {
    GetRect().RebuildLayout();
    // The strip's local x falls below zero as it scrolls, so its negative is the left edge of the
    // view in strip units; an overshoot past the start counts as 0.
    FillView(std::max(0.0f, -GetObject().LocalPosition().x));
}

// Readies cards until the rows reach the view's right edge. With left at 800 and a view of 1000
// that edge is 1800: a row at 900 whose grid is 600 wide ends at 1500 and gets another card, while
// a row at 1900 ends the loop.
void StoreScroller::FillView(float left) {
    const float viewRight = left + (_scrollRect ? _scrollRect->GetRect().Size().x : 0);
    for (StoreCardRow* row : Rows()) {
        // Read only after the rows before it were filled and laid out, as their growth moves this
        // one.
        const float rowLeft = row->GetRect().AnchoredPosition().x;
        if (rowLeft >= viewRight)
            break;
        // A card readied changes its own row's room, and the places of the sections after it: laying out that row
        // alone, and its ancestors, tells both, without going again through the cards of every other row.
        while (rowLeft + row->Grid().GetRect().Size().x < viewRight && row->ReadyNextCard())
            row->Grid().GetRect().RebuildLayout();
    }
}

void StoreScroller::JumpTo(StoreScrollPosition position) {
    if (!_scrollRect)
        return;
    MakeCardsFor(position);
    // A glide under way would overwrite the jump in the next OnUpdate.
    _target.reset();
    GetRect().RebuildLayout();
    SetHorizontalNormalizedPosition(PositionOf(position));
}

void StoreScroller::LerpToScrollerPosition(StoreScrollPosition position) {
    MakeCardsFor(position);
    _time = 0;
    // Starts from wherever the strip is now, so a new target in the middle of a glide causes no
    // leap.
    _startPos = HorizontalNormalizedPosition();
    // The section is kept rather than its fraction, which changes while cards are still being
    // made.
    _target = position;
}

void StoreScroller::OnUpdate() {
    // Only while no screen is coming or going, which then has the frames to itself.
    const Ref<NimbraUIScreenManager> screens = ApplicationBehaviour::ScreenManager();
    const bool settled = screens && screens->CanDoAction(UIActions::SetScreen);
    // The condition does the work, so the body is empty. MakeNextCard comes last, so no card is
    // made once the frame's quota is used; running out of cards ends the loop but leaves
    // _makingCards set, and cards that turn up later are still made.
    for (int made = 0; _makingCards && settled && made < CardsMadeAFrame && MakeNextCard(); ++made) {
    }
    if (_target) {
        const float target = PositionOf(*_target);
        // The time is advanced after the move, so the first frame stays at the start position.
        // With a scroll time of zero this is skipped and the strip goes straight to the target,
        // without a division by zero.
        if (_time < _scrollTime) {
            const float t = _time / _scrollTime;
            // Eases out: fast at first, settling on the section.
            SetHorizontalNormalizedPosition(_startPos + (1 - (1 - t) * (1 - t)) * (target - _startPos));
            _time += Time::Delta();
        } else {
            SetHorizontalNormalizedPosition(target);
            _target.reset();
        }
    }
    if (_storeView && _storeView->_readyToCheckScrollPos) {
        // Called for its effect on _sortAppearThreshold, as the strip's width may have changed;
        // the result is not needed.
        PositionOf(StoreScrollPosition::FullStock);
        // The small tolerance keeps the dropdown shown when rounding leaves the strip a hair short
        // of the section: with a threshold of 0.8, a position of 0.7995 still counts.
        _sortDropdown->SetActive(HorizontalNormalizedPosition() >= _sortAppearThreshold - 1e-3f);
    }
}

void StoreScreenViewBehaviour::Bind(Fields& fields) {
    UIScreenViewBehaviour::Bind(fields);
    fields.Required("_storeScroller", _storeScroller);
    fields.Required("_bundleStore", _bundleStore);
    fields.Required("_dailyStore", _dailyStore);
    fields.Required("_softCurrencyStore", _softCurrencyStore);
    fields.Required("_hardCurrencyStore", _hardCurrencyStore);
    fields.Required("_fullStockStore", _fullStockStore);
    fields.Optional("_introTooltip", _introTooltip);
}

/// The store: bundles, the daily deals, the coin and gem packs and the full stock of blueprints, on one strip. Its
/// view is kept between visits; each visit is a session of the store manager's, from the opening to the closing.
class StoreScreenController : public NimbraUIScreenController<StoreScreenViewBehaviour> {
public:
    void CheckUnacknowledgedRewards();
    /// With this screen to return to, or with none for a scan taken while an overlay was open.
    void EnableScanning(bool enable, bool withScreen = false);
    void OnShopButton() { View->_storeScroller->GoToMainShop(); }
    void OnSCButton() { View->_storeScroller->GoToSCShop(); }
    void OnHCButton() { View->_storeScroller->GoToHCShop(); }

private:
    void OnInitView() override;
    Routine OnInitRoutine(AsyncResult result) override;
    void OnResetView() override;
    bool BuildAhead() override;
    void OnActivationStart() override;
    void OnActivationEnd() override;
    void OnDeactivationStart() override;
    void OnViewParked() override;
    void OnDeInitView() override;
    void OnRewardScreenRequested() { shouldShowRewardScreen = true; }
    void OnOffersUpdated();
    void PostLayoutEvents() const;

    void BeginVisit();
    void EndVisit();
    /// The sections take what the store offers now.
    void ShowOffers();

    bool shouldShowRewardScreen = false;
    int screenPicked = -1;
    bool _visiting = false;
    /// Whether the offers were shown, for the cards made ahead of the first visit.
    bool _offersShownAhead = false;
};

REGISTER_COMPONENT(StoreScroller);
REGISTER_SCREEN(StoreScreenViewBehaviour, StoreScreenController);

Ref<StoreScreenViewBehaviour>& StoreScreen::storeScreen() {
    return Global<Ref<StoreScreenViewBehaviour>>();
}

// Set from the start of activation to the start of deactivation and null otherwise, so the static
// calls that go through it do nothing while the store is not active.
Ref<StoreScreenController>& StoreScreen::storeController() {
    return Global<Ref<StoreScreenController>>();
}

void StoreScreen::EnableScanning(bool enable) {
    if (const Ref<StoreScreenController> controller = storeController())
        controller->EnableScanning(enable);
}

void StoreScreenController::EnableScanning(bool enable, bool withScreen) {
    const Ref<FrontendMetaStateContext> frontend = _context.As<FrontendMetaStateContext>();
    // In a context other than the frontend's there is no scanning to switch.
    if (!frontend)
        return;
    if (enable)
        frontend->EnableScanning(withScreen ? Ref<IUIScreenController>(this) : nullptr);
    else
        frontend->DisableScanning();
}

void StoreScreen::CheckUnacknowledgedRewards() {
    if (const Ref<StoreScreenController> controller = storeController())
        controller->CheckUnacknowledgedRewards();
}

void StoreScreenController::OnInitView() {
    StoreScreen::storeScreen() = View;
}

Routine StoreScreenController::OnInitRoutine(AsyncResult) {
    BeginVisit();
    return {};
}

void StoreScreenController::BeginVisit() {
    _visiting = true;
    const Ref<StoreManager> store = ApplicationBehaviour::StoreManager();
    store->Enter();
    SetShopFunction([this] { OnShopButton(); });
    SetSCFunction([this] { OnSCButton(); });
    SetHCFunction([this] { OnHCButton(); });
    ShowOffers();
    store->Initialise();
    store->OnOffersUpdated.Add(this, &StoreScreenController::OnOffersUpdated);
}

// Runs ahead of the first visit and again as each visit begins, so rows that were filled early or
// kept from an earlier visit take the current offers.
void StoreScreenController::ShowOffers() {
    const Ref<StoreManager> store = ApplicationBehaviour::StoreManager();
    if (FeatureToggleService::Instance().IsFeatureEnabled(Features::BundleIAP))
        View->_bundleStore->Init();
    else
        View->_bundleStore->DisableFeature();
    View->_dailyStore->Init(store);
    View->_fullStockStore->Init();
    View->_softCurrencyStore->Init(store);
    View->_hardCurrencyStore->Init(store);
}

void StoreScreenController::EndVisit() {
    // Both parking and tearing down the view end the visit; the flag lets Exit run once for each
    // Enter, and not at all for a view built ahead but never visited.
    if (!std::exchange(_visiting, false))
        return;
    const Ref<StoreManager> store = ApplicationBehaviour::StoreManager();
    store->OnOffersUpdated.Remove(this, &StoreScreenController::OnOffersUpdated);
    store->Exit();
}

/// Opens as a fresh view would: at the section asked for, with the stock in its first order and the strip still. Its
/// overlays closed themselves as it was parked.
void StoreScreenController::OnResetView() {
    // No section has this number, so the next activation scrolls even if the same section is asked
    // for again.
    screenPicked = -1;
    shouldShowRewardScreen = false;
    // Keeps OnUpdate from showing the sort dropdown, which Reset hides, until the next activation
    // has ended.
    View->_readyToCheckScrollPos = false;
    View->_fullStockStore->CloseSort();
    View->_storeScroller->Reset();
    if (View->_introTooltip)
        View->_introTooltip->Rewind();
}

/// The cards that the store opens with are made while it waits, hidden, and the deals are filled too: a card's first
/// filling costs many times what the later ones do.
bool StoreScreenController::BuildAhead() {
    // The first call only shows the offers, which gives the rows something to make cards for.
    // Later calls make spare cards first and turn to the deals once none is left to make; false
    // means there is nothing more to do.
    if (!std::exchange(_offersShownAhead, true)) {
        ShowOffers();
        return true;
    }
    return View->_storeScroller->MakeSpareCard() || View->_dailyStore->ReadyNextCard();
}

void StoreScreenController::OnOffersUpdated() {
    View->_dailyStore->Init(ApplicationBehaviour::StoreManager());
    View->_storeScroller->MakeCardsInView();
}

void StoreScreenController::OnActivationStart() {
    StoreScreen::storeController() = this;
    const int section = DataManager::global().TryGet(Keys::SHOP_SELECTED_SECTION).value_or(0);
    // Coming back without a reset and with the same section leaves the strip where the player had
    // it. A missing key counts as 0, the main shop.
    if (section != screenPicked) {
        screenPicked = section;
        StoreScroller& scroller = *View->_storeScroller;
        switch (section) {
        case 0:
            scroller.GoToMainShop();
            break;
        case 1:
            scroller.GoToSCShop();
            break;
        case 2:
            scroller.GoToHCShop();
            break;
        case 3:
            scroller.GoToFullStock();
            break;
        default:
            break;
        }
    }
    ApplicationBehaviour::StoreManager()->OnRewardScreenRequested.Add(this,
                                                                      &StoreScreenController::OnRewardScreenRequested);
}

void StoreScreenController::OnActivationEnd() {
    DataManager& blackboard = DataManager::global();
    if (blackboard.TryGet(Keys::STORE_PURCHASEMADE).value_or(false)) {
        // Cleared at once, so a purchase restores the position for one return only.
        blackboard.UnSet(Keys::STORE_PURCHASEMADE);
        if (const auto position = blackboard.TryGet(Keys::STORE_SCROLLERPOS)) {
            // The saved position is a fraction of the movable width and needs the full strip to
            // mean the same place: 0.5 is 1000 in when 2000 can move, but only 500 in when half of
            // that can.
            View->_storeScroller->MakeAllCards();
            View->_storeScroller->GetRect().RebuildLayout();
            View->_storeScroller->SetHorizontalNormalizedPosition(*position);
        }
    }
    EnableScanning(true, true);
    View->_readyToCheckScrollPos = true;
    View->_storeScroller->SetMakingCards(true);
    // Shown once, as the store first opens before the player, and not while it is built out of sight.
    if (View->_introTooltip)
        View->_introTooltip->ActivateForced();

    const Ref<GeneralSave> save = ApplicationBehaviour::GeneralSave();
    // Cut down to the local day, so two openings on one day compare equal, while 23:59 and 00:01
    // do not; the layout is posted once a day.
    const DateTime today = std::chrono::floor<std::chrono::days>(Time::LocalNow());
    if (save && save->LastDaySeenStoreScreen() != today) {
        save->SetLastDaySeenStoreScreen(today);
        PostLayoutEvents();
    }
}

void StoreScreenController::PostLayoutEvents() const {
    auto* analytics = Analytics();
    if (!analytics)
        return;
    // The lists run in parallel: the same index in amounts and prices is the same pack, and
    // likewise for the four lists of the deals below.
    std::vector<int> softAmounts, hardAmounts;
    std::vector<std::string> softPrices, hardPrices;
    const auto collect = [](const auto& packs, std::vector<int>& amounts, std::vector<std::string>& prices) {
        for (const auto& pack : packs) {
            amounts.push_back(pack->currencyAmount);
            prices.push_back(pack->cost);
        }
    };
    collect(View->_softCurrencyStore->Packs(), softAmounts, softPrices);
    collect(View->_hardCurrencyStore->Packs(), hardAmounts, hardPrices);
    analytics->PostIAPLayoutEvent(softAmounts, softPrices, hardAmounts, hardPrices);

    std::vector<int64_t> apns;
    std::vector<std::string> currencies;
    std::vector<int> costs, units;
    for (const auto& offer : View->_dailyStore->Offers()) {
        const BlueprintShopData& data = *offer;
        apns.push_back(data.APN);
        currencies.push_back(data.currency == Currencies::Hard ? "HC" : "SC");
        // The price of the whole offer rather than of one blueprint: 4 units at 50 are reported as
        // 200.
        costs.push_back(data.offerCostDefinition.UnitCost * data.offerCostDefinition.Units);
        units.push_back(data.offerCostDefinition.Units);
    }
    analytics->PostDailyDealLayoutEvent(apns, currencies, costs, units);
}

void StoreScreenController::OnDeactivationStart() {
    View->_storeScroller->SetMakingCards(false);
    // Saved on each leaving, but OnActivationEnd reads it only after a purchase.
    DataManager::global().Set(Keys::STORE_SCROLLERPOS, View->_storeScroller->HorizontalNormalizedPosition());
    StoreScreen::storeController() = nullptr;
    EnableScanning(false);
    SetShopFunction({});
    SetSCFunction({});
    SetHCFunction({});
    ApplicationBehaviour::StoreManager()->OnRewardScreenRequested.Remove(
        this, &StoreScreenController::OnRewardScreenRequested);
}

/// The cards wait hidden until the strip needs them again, as what they offer may change meanwhile.
void StoreScreenController::OnViewParked() {
    EndVisit();
    View->_storeScroller->HideCards();
}

void StoreScreenController::OnDeInitView() {
    EndVisit();
}

void StoreScreenController::CheckUnacknowledgedRewards() {
    // Takes the request as it reads it, so several requests before one check lead to a single
    // sequence, and a check without a request does nothing.
    if (!std::exchange(shouldShowRewardScreen, false))
        return;
    const auto sequence = NimbraSequentialsHelper::CreateRewardsSequence(
        MetaStateContextType::None, GetSharedUIVars<NimbraSharedUIVars>()->CarFactory, true);
    if (!sequence->IsEmpty())
        StartSequence(sequence);
}

} // namespace Nimbra
