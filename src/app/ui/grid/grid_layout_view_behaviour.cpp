#include "app/ui/grid/grid_layout_view_behaviour.h"

#include "engine/ui/scroll_view.h"

namespace Nimbra {

const Vec2 OffScreenPosition{-10000, 0};

REGISTER_COMPONENT(GridLayoutViewBehaviour);

void GridLayoutViewBehaviour::Bind(Fields& fields) {
    fields.Optional("_activeItemCount", _activeItemCount);
    fields.Optional("_precacheCount", _precacheCount);
    fields.Optional("_fillByRows", _fillByRows);
    fields.Optional("_itemDimensions", _itemDimensions);
    fields.Optional("_spacingDimensions", _spacingDimensions);
    fields.Optional("PaddingDimensions", PaddingDimensions);
    fields.Optional("_endPadding", _endPadding);
    fields.Required("_viewRectTransform", _viewRectTransform);
    fields.Required("_contentRectTransform", _contentRectTransform);
    fields.Required("_ItemTemplate", _ItemTemplate);
    fields.Optional("_doNotDisableOffScreenItems", _doNotDisableOffScreenItems);
    fields.Optional("_linkCarRepresentationPopup", _linkCarRepresentationPopup);
    fields.Optional("_popupCloser", _popupCloser);
}

void GridLayoutViewBehaviour::Init() {
    // A template has no size until something is made from it, so the first spare card stands in for it.
    if (_gridLayoutItems.empty() && !CreateCard())
        return;
    _itemDimensions = _gridLayoutItems.front()->GetRect().Size();
    // A content that was coasting stops at the start.
    if (const Ref<ScrollView> scroll = _viewRectTransform->GetComponent<ScrollView>())
        scroll->StopMovement();
    _contentRectTransform->SetAnchoredPosition({0, 0});
}

void GridLayoutViewBehaviour::SetItemCountAndReset(int count) {
    UpdateLayout({});
    _activeItemCount = count;
    _visibleGridLayoutItems.resize(static_cast<size_t>(count));
    Init();
    _viewRectTransform->RebuildLayout();
    Measure();
    UpdateLayout(VisibleRange());
}

void GridLayoutViewBehaviour::RepopulateLayout() {
    const Range shown = _shown;
    UpdateLayout({});
    UpdateLayout(shown);
}

bool GridLayoutViewBehaviour::PrepareCard() {
    // As many as `VisibleRange` takes with the content at its start.
    const int along = ScrollAxis(), across = 1 - along;
    const Vec2 view = _viewRectTransform->Size();
    const int perLine = std::max(Math::TruncateToInt((view[across] + _spacingDimensions[across]) / Step()[across]), 1);
    const int needed = (Math::FloorToInt(view[along] / Step()[along]) + 1 + _precacheCount) * perLine;
    return std::ssize(_gridLayoutItems) < needed && CreateCard() && std::ssize(_gridLayoutItems) < needed;
}

void GridLayoutViewBehaviour::OnUpdate() {
    if (_itemsPerLine == 0)
        return;
    // A card's place follows from its index and the cards a line holds, so only a change of those moves the cards.
    if (_viewRectTransform->Size() != _viewSize) {
        const int perLine = _itemsPerLine;
        Measure();
        if (_itemsPerLine != perLine)
            UpdateLayout({});
    }
    UpdateLayout(VisibleRange());
}

/// Sizes the content, and works out how many cards can be needed at once. They are made as the view first needs them,
/// so that a grid opens with the cards in view alone.
void GridLayoutViewBehaviour::Measure() {
    const int along = ScrollAxis(), across = 1 - along;
    _viewSize = _viewRectTransform->Size();
    // The last card of a line needs no spacing after it.
    _itemsPerLine = std::max(Math::TruncateToInt((_viewSize[across] + _spacingDimensions[across]) / Step()[across]), 1);

    Vec2 cells;
    cells[across] = static_cast<float>(_itemsPerLine);
    cells[along] = static_cast<float>((_activeItemCount + _itemsPerLine - 1) / _itemsPerLine);
    _contentRectTransform->SetSize(glm::max(cells * Step() - _spacingDimensions, Vec2(0)) + PaddingDimensions +
                                   _endPadding);

    const int linesInView = std::max(Math::TruncateToInt(_viewSize[along] / Step()[along]), 1) + 2;
    _cardLimit = std::min(_activeItemCount, (linesInView + 2 * _precacheCount) * _itemsPerLine);
}

bool GridLayoutViewBehaviour::CreateCard() {
    const Ref<SceneObject> object = Instantiate(_ItemTemplate, _contentRectTransform->GetObject());
    const Ref<GridLayoutItemBehaviour> card = object->GetComponent<GridLayoutItemBehaviour>();
    if (!card) {
        Log::Fault("The item template of the grid \"{}\" is no card", GetObject().Path());
        Destroy(object);
        return false;
    }
    if (const Ref<ICardWithPopup> popup = object->GetComponent<ICardWithPopup>(); popup && _linkCarRepresentationPopup)
        popup->SetAlternativeCloseButton(_popupCloser);
    _gridLayoutItems.push_back(card);
    Hide(*card);
    card->OnPressed.Add(this, &GridLayoutViewBehaviour::OnGridItemPressed);
    card->OnToggled.Add(this, &GridLayoutViewBehaviour::OnGridItemToggled);
    return true;
}

void GridLayoutViewBehaviour::Hide(GridLayoutItemBehaviour& card) {
    if (_doNotDisableOffScreenItems)
        card.SetPosition(OffScreenPosition);
    else
        card.SetVisibleAndEnabled(false);
    card.GridIndex = -1;
    _hiddenGridLayoutItems.push_back(card);
}

GridLayoutViewBehaviour::Range GridLayoutViewBehaviour::VisibleRange() const {
    const int along = ScrollAxis();
    const Vec2 firstCard = _contentRectTransform->AnchoredPosition() + PaddingDimensions;
    const float scrolled = _fillByRows ? -firstCard.x : firstCard.y;
    const int firstLine = Math::TruncateToInt(scrolled / Step()[along]);
    const int endLine = Math::FloorToInt((scrolled + _viewSize[along]) / Step()[along]) + 1;
    return {std::clamp((firstLine - _precacheCount) * _itemsPerLine, 0, _activeItemCount),
            std::clamp((endLine + _precacheCount) * _itemsPerLine, 0, _activeItemCount)};
}

void GridLayoutViewBehaviour::UpdateLayout(Range range) {
    const Range before = std::exchange(_shown, range);
    // Backwards, so that the spares go out in the order of their places: cards that are hidden and shown again, as
    // when the grid is given its records anew, take their places again and mostly show what they showed.
    for (int index = before.end - 1; index >= before.start; --index) {
        if (range.Contains(index))
            continue;
        if (const auto card = std::exchange(_visibleGridLayoutItems[static_cast<size_t>(index)], nullptr)) {
            Hide(*card);
            if (_listener)
                _listener->OnHiddenGridLayout(*card, index);
        }
    }

    for (int index = range.start; index < range.end; ++index) {
        if (before.Contains(index))
            continue;
        if (_hiddenGridLayoutItems.empty() && (std::ssize(_gridLayoutItems) >= _cardLimit || !CreateCard()))
            break;
        const Ref<GridLayoutItemBehaviour> card = _hiddenGridLayoutItems.back();
        _hiddenGridLayoutItems.pop_back();
        const int line = index / _itemsPerLine, place = index % _itemsPerLine;
        card->SetPosition(PaddingDimensions + Step() * (_fillByRows ? Vec2(line, -place) : Vec2(place, -line)));
        card->GridIndex = index;
        card->SetVisibleAndEnabled(true);
        _visibleGridLayoutItems[static_cast<size_t>(index)] = card;
        if (_listener)
            _listener->OnVisibleGridLayout(*card, index);
    }
    DrawCardsInView();
}

void GridLayoutViewBehaviour::DrawCardsInView() {
    const int along = ScrollAxis();
    const Vec2 firstCard = _contentRectTransform->AnchoredPosition() + PaddingDimensions;
    const float scrolled = _fillByRows ? -firstCard.x : firstCard.y;
    // The content may move again before the frame is drawn, as far as it moved since the last.
    const float moving = std::abs(scrolled - std::exchange(_drawnScroll, scrolled));
    for (int index = _shown.start; index < _shown.end; ++index) {
        if (const Ref<GridLayoutItemBehaviour>& card = _visibleGridLayoutItems[static_cast<size_t>(index)]) {
            const float start = static_cast<float>(index / _itemsPerLine) * Step()[along] - scrolled;
            const std::optional<float> reach = card->Reach();
            const float margin = reach.value_or(0) + moving;
            card->SetDrawn(!reach ||
                           (start + _itemDimensions[along] + margin > 0 && start - margin < _viewSize[along]));
        }
    }
}

void GridLayoutViewBehaviour::OnGridItemPressed(GridLayoutItemBehaviour& card) {
    if (_listener)
        _listener->OnItemSelected(card, card.GridIndex);
}

void GridLayoutViewBehaviour::OnGridItemToggled(GridLayoutItemBehaviour& card, bool on) {
    const bool isCurrent = _currentToggledItem.Get() == &card;
    if (on) {
        if (_currentToggledItem && !isCurrent)
            _currentToggledItem->SetSelected(false);
        _currentToggledItem = card;
        OnGridItemPressed(card);
    } else if (isCurrent) {
        _currentToggledItem = nullptr;
        if (_listener)
            _listener->OnItemSelectionCleared();
    }
}

} // namespace Nimbra
