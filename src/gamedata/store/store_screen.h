#pragma once

#include "app/ui/ui_screen_view_behaviour.h"
#include "gamedata/store/store_sections.h"

namespace Engine {
class Dropdown;
class ScrollView;
} // namespace Engine

namespace Nimbra {

class StoreScreenController;
class StoreScreenViewBehaviour;
class tooltip;

/// Moves the store's strip of sections to a section, at once or eased, and shows the sort control of the full stock
/// once the strip has reached it. The cards of the sections are readied as the strip needs them: those in view at
/// once, the rest a few a frame while no screen comes or goes.
class StoreScroller : public UIComponent {
public:
    NESTED_NAMED_ENUM(StoreScrollPosition, Start, FullStock, SoftCurrency, HardCurrency, DailyDeal);
    static constexpr int CardsMadeAFrame = 2;

    void Bind(Fields& fields) override;
    void OnAwake() override;
    void OnUpdate() override;

    void GoToMainShop() { JumpTo(StoreScrollPosition::Start); }
    void GoToSCShop() { JumpTo(StoreScrollPosition::SoftCurrency); }
    void GoToHCShop() { JumpTo(StoreScrollPosition::HardCurrency); }
    void GoToFullStock() { JumpTo(StoreScrollPosition::FullStock); }
    void GoToDailyShop() { JumpTo(StoreScrollPosition::DailyDeal); }
    void LerpToScrollerPosition(StoreScrollPosition position);

    /// 0 at the left end, 1 at the right.
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float position);
    /// Where the strip stands at the section.
    float PositionOf(StoreScrollPosition position);

    /// Readies the cards still to ready a few a frame, or stops readying them.
    void SetMakingCards(bool making) { _makingCards = making; }
    /// For a position of the whole strip, such as one kept from an earlier visit.
    void MakeAllCards() const;
    /// For sections whose offers have changed under the view.
    void MakeCardsInView();
    /// Makes one of the cards that the store opens with while it waits to open; false when there is none left.
    bool MakeSpareCard() const;
    /// Until the strip needs them again.
    void HideCards() const;
    /// Stands still at the start, as a strip made anew does.
    void Reset();

private:
    /// In the strip's order.
    std::vector<StoreCardRow*> Rows() const;
    /// Readies the next card of the first section with cards to ready, and tells whether there was one.
    bool MakeNextCard() const;
    /// Every card before the section, and then cards until the view at it is full.
    void MakeCardsFor(StoreScrollPosition position);
    /// Cards until the view whose left edge stands this far along the strip is full.
    void FillView(float left);
    void JumpTo(StoreScrollPosition position);

    Ref<ScrollView> _scrollRect;
    Ref<RectTransform> _dailyStore;
    Ref<RectTransform> _scStore;
    Ref<RectTransform> _hcStore;
    Ref<RectTransform> _bundleStore;
    Ref<RectTransform> _fullStockStore;
    float _scrollTime = 0.4f;
    /// Room left before a section that the strip moves to.
    float _edgePadding = 0;
    Ref<SceneObject> _sortDropdown;
    Ref<StoreScreenViewBehaviour> _storeView;
    float _sortAppearThreshold = 1;
    std::optional<StoreScrollPosition> _target;
    float _time = 0;
    float _startPos = 0;
    bool _makingCards = false;
    float viewportWidth = 0;
    float scrollRectWidth = 0;
    float moveWidth = 0;
};

class StoreScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override;

    Ref<StoreScroller> _storeScroller;
    Ref<StoreBundleViewBehaviour> _bundleStore;
    Ref<StoreDailyViewBehaviour> _dailyStore;
    Ref<StoreSoftCurrencyViewBehaviour> _softCurrencyStore;
    Ref<StoreHardCurrencyViewBehaviour> _hardCurrencyStore;
    Ref<StoreFullStockViewBehaviour> _fullStockStore;
    /// The tour of the sections that a first visit shows, where the template has one.
    Ref<tooltip> _introTooltip;
    bool _readyToCheckScrollPos = false;
};

/// Where the cards and overlays reach the open store screen.
struct StoreScreen {
    /// The view of the latest store screen.
    static Ref<StoreScreenViewBehaviour>& storeScreen();
    /// Set exactly while the store screen is active.
    static Ref<StoreScreenController>& storeController();
    /// Shows the rewards that a purchase queued, if there are any.
    static void CheckUnacknowledgedRewards();
    /// While the store screen is active: an overlay takes car scans away from it, and gives them back.
    static void EnableScanning(bool enable);
};

} // namespace Nimbra
