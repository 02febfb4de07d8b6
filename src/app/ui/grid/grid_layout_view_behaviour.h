#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"

namespace Nimbra {

/// What a grid asks to fill its cards, and tells of their selection.
class GridLayoutListener : public Object {
public:
    virtual void OnVisibleGridLayout(GridLayoutItemBehaviour& card, int index) = 0;
    virtual void OnHiddenGridLayout(GridLayoutItemBehaviour& /*card*/, int /*index*/) {}
    virtual void OnItemSelected(GridLayoutItemBehaviour& card, int index) = 0;
    virtual void OnItemSelectionCleared() = 0;
};

/// A card that opens a pop-up, which a button outside the grid can close.
class ICardWithPopup {
public:
    virtual ~ICardWithPopup() = default;
    virtual void SetAlternativeCloseButton(Ref<Button> button) = 0;
};

/// A long scrolling list that has cards only for what is in view, and hands them on as the content moves.
class GridLayoutViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

    /// Measures the card and hangs the content from the view's top left corner.
    void Init();
    void SetEventCallbacks(Ref<GridLayoutListener> listener) { _listener = listener; }
    /// Also scrolls back to the start.
    void SetItemCountAndReset(int count);
    /// Hands every shown card its index again.
    void RepopulateLayout();
    /// Makes one more of the cards that a full view at the start needs, ahead of the data; false once all are made.
    /// Call `Init` first.
    bool PrepareCard();

    /// Every card made so far, spare ones included.
    const std::vector<Ref<GridLayoutItemBehaviour>>& GridLayoutItems() const { return _gridLayoutItems; }
    int ActiveItemCount() const { return _activeItemCount; }
    /// The content is scrolled to its start, as a reset leaves it.
    bool IsAtStart() const { return _contentRectTransform->AnchoredPosition() == Vec2(0); }
    /// The room between neighbouring cards.
    Vec2 SpacingDimensions() const { return _spacingDimensions; }

    Vec2 PaddingDimensions{0};

protected:
    virtual void OnGridItemToggled(GridLayoutItemBehaviour& card, bool on);
    virtual void OnGridItemPressed(GridLayoutItemBehaviour& card);

private:
    struct Range {
        bool Contains(int index) const { return index >= start && index < end; }

        int start = 0;
        int end = 0;
    };

    /// 0 when the content scrolls sideways, 1 when it scrolls up and down.
    int ScrollAxis() const { return _fillByRows ? 0 : 1; }
    Vec2 Step() const { return _itemDimensions + _spacingDimensions; }
    void Measure();
    bool CreateCard();
    void Hide(GridLayoutItemBehaviour& card);
    Range VisibleRange() const;
    void UpdateLayout(Range range);
    /// Leaves out of the drawing the shown cards that lie wholly outside the view, of those that say how far they
    /// draw beyond their box.
    void DrawCardsInView();

    int _activeItemCount = 5;
    /// Lines of cards kept ready on each side of the view.
    int _precacheCount = 2;
    bool _fillByRows = true;
    Vec2 _itemDimensions{100, 100};
    Vec2 _spacingDimensions{10, 10};
    /// Room after the last card.
    Vec2 _endPadding{0};
    Ref<RectTransform> _viewRectTransform;
    Ref<RectTransform> _contentRectTransform;
    std::shared_ptr<Template> _ItemTemplate;
    bool _doNotDisableOffScreenItems = false;
    bool _linkCarRepresentationPopup = false;
    Ref<Button> _popupCloser;

    Vec2 _viewSize{0};
    /// Cards in one line across the scroll direction; 0 until the grid has been given a count.
    int _itemsPerLine = 0;
    /// The most cards that can be shown at once.
    int _cardLimit = 0;
    Range _shown;
    /// How far the content was scrolled when the cards in view were last worked out.
    float _drawnScroll = 0;
    std::vector<Ref<GridLayoutItemBehaviour>> _gridLayoutItems;
    /// By data index.
    std::vector<Ref<GridLayoutItemBehaviour>> _visibleGridLayoutItems;
    std::vector<Ref<GridLayoutItemBehaviour>> _hiddenGridLayoutItems;
    Ref<GridLayoutListener> _listener;
    Ref<GridLayoutItemBehaviour> _currentToggledItem;
};

} // namespace Nimbra
