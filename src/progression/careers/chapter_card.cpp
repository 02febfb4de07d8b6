/*
 * Lays out a chapter's event cards in columns and fills them with its events. A chapter names a
 * layout template; the chapter card instantiates it, lets the grid inside build its columns, then
 * collects the event cards found there. PrepareLayout can build one hidden spare ahead of time,
 * which RefreshEvents takes over when template and room still match. Sizes are worked out when a
 * layout is built, so a change of room calls for a new one.
 */
#include "progression/careers/chapter_card.h"

#include "engine/ui/graphics.h"
#include "engine/ui/view_parts.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

constexpr Vec2 TopLeft{0, 1};

// With anchors and pivot all at the parent's top left corner, the position is the offset of the
// rectangle's own top left corner, and moving down means a negative y.
void PlaceAtTopLeft(RectTransform& rect, Vec2 position, Vec2 size) {
    rect.SetAnchors(TopLeft, TopLeft);
    rect.SetPivot(TopLeft);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

/// At once, so that what is made next finds its parent empty.
void DestroyNow(const Ref<SceneObject>& object) {
    object->SetActive(false);
    // Detaching takes the object out of its parent's children at once; RefreshGrid counts them
    // right after its clearing loop and would build nothing if any were left.
    object->SetParent({});
    Destroy(object);
}

} // namespace

REGISTER_COMPONENT(ChapterLayoutBehaviour);
REGISTER_COMPONENT(ChapterRepresentationViewBehaviour);

void ChapterLayoutBehaviour::ChapterItem::Bind(Fields& fields) {
    fields.Optional("Height", Height);
    fields.Optional("EventTemplate", EventTemplate);
}

void ChapterLayoutBehaviour::Bind(Fields& fields) {
    fields.Optional("_eventTemplate", _eventTemplate);
    fields.Required("_container", _container);
    fields.Optional("_columns", _columns);
}

void ChapterLayoutBehaviour::RefreshGrid() {
    // A copy of the list, since DestroyNow changes the container's children during the loop.
    const std::vector<Ref<SceneObject>> children = _container->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        DestroyNow(*child);
    if (_columns.empty() || _container->ChildCount() > 0)
        return;

    RectTransform& container = _container->GetRect();
    // Brings the container's size up to date before it is read, as every position below is derived
    // from it.
    container.RebuildLayout();
    const Vec2 area = container.Size();
    // The width is shared equally: 900 across three columns gives 300 each, at 0, 300 and 600. The
    // empty check above keeps the divisor from being zero.
    const float width = area.x / static_cast<float>(_columns.size());
    for (size_t index = 0; index < _columns.size(); ++index) {
        const Ref<SceneObject> column = SceneObject::Create(Format("Column{0}", _container->ChildCount()), _container);
        PlaceAtTopLeft(column->GetRect(), {width * static_cast<float>(index), 0}, {width, area.y});
        float top = 0;
        for (const ChapterItem& item : _columns[index].Items) {
            // An item's own template wins over the grid's common one.
            const std::shared_ptr<Template>& card = item.EventTemplate ? item.EventTemplate : _eventTemplate;
            // Height is a share of the container's height: in an area 600 high, items of 0.5 and
            // 0.25 become 300 and 150 high, the second starting 300 down. Nothing scales the
            // shares to fill the column.
            const float height = item.Height * area.y;
            if (card)
                PlaceAtTopLeft(Instantiate(card, column)->GetRect(), {0, -top}, {width, height});
            // Advanced even when there is no template, so such an item leaves a gap of its height.
            top += height;
        }
    }
}

void ChapterRepresentationViewBehaviour::Bind(Fields& fields) {
    RepresentationViewBehaviour::Bind(fields);
    fields.Optional("_nameText", _nameText);
    fields.Optional("_descriptionText", _descriptionText);
    fields.Optional("_chapterNumText", _chapterNumText);
    fields.Required("_LayoutContainer", _LayoutContainer);
}

void ChapterRepresentationViewBehaviour::SetData(ChapterData chapter) {
    RepresentationViewBehaviour::SetData(chapter);
    SetText(_nameText, Localise(chapter.Name()));
    SetText(_descriptionText, Localise(chapter.Description()));
    // The index counts from zero, so the first chapter shows as 1.
    SetText(_chapterNumText, std::to_string(chapter.Index() + 1));
    RefreshEvents(chapter);
}

bool ChapterRepresentationViewBehaviour::PrepareLayout(const ChapterData& chapter) {
    const std::shared_ptr<Template> layout = chapter.LayoutTemplate();
    // True is returned only when a layout was really built; false means that the chapter has no
    // template or that a fitting spare is already waiting.
    if (!layout || HasSpareLayoutFor(layout))
        return false;
    if (_spareLayout)
        DestroyNow(_spareLayout);
    // Recorded with the spare, so that HasSpareLayoutFor can tell later whether the room has
    // changed.
    _spareArea = _LayoutContainer->GetRect().Size();
    _spareLayout = MakeLayout(layout);
    _spareLayout->SetActive(false);
    _spareTemplate = layout;
    return true;
}

Ref<SceneObject> ChapterRepresentationViewBehaviour::MakeLayout(const std::shared_ptr<Template>& layout) const {
    const Ref<SceneObject> made = Instantiate(layout, _LayoutContainer);
    // Stretched before the grid is refreshed, because the grid measures its container to place the
    // columns.
    made->GetRect().Stretch();
    if (const auto grid = made->GetComponent<ChapterLayoutBehaviour>())
        grid->RefreshGrid();
    return made;
}

bool ChapterRepresentationViewBehaviour::HasSpareLayoutFor(const std::shared_ptr<Template>& layout) const {
    // The columns are placed for the room that the card had then.
    return _spareLayout && _spareTemplate == layout && _spareArea == _LayoutContainer->GetRect().Size();
}

void ChapterRepresentationViewBehaviour::RefreshEvents(const ChapterData& chapter) {
    const std::shared_ptr<Template> layout = chapter.LayoutTemplate();
    // Its event cards show its events as a fresh card's would once filled, so only another chapter, or other room,
    // needs a layout made for it.
    const bool refill = _currentLayout && layout && layout == _currentTemplate && chapter.ID() == _currentChapter &&
                        _currentArea == _LayoutContainer->GetRect().Size();
    // When the same chapter is shown again in the same room, the existing cards are kept and just
    // given their data anew.
    if (!refill) {
        if (_currentLayout)
            DestroyNow(_currentLayout);
        _currentLayout = {};
        _currentTemplate = layout;
        _currentChapter = chapter.ID();
        _currentArea = _LayoutContainer->GetRect().Size();
        // These refer to cards of the layout just destroyed. A chapter without a template leaves
        // the list empty, and the loop below then does nothing.
        _eventViews.clear();
        if (layout) {
            if (HasSpareLayoutFor(layout)) {
                // The exchange empties the spare, so this layout has one owner and the next
                // PrepareLayout cannot destroy it while it is shown.
                _currentLayout = std::exchange(_spareLayout, {});
                _spareTemplate = nullptr;
                _currentLayout->SetActive(true);
            } else {
                _currentLayout = MakeLayout(layout);
            }
            _eventViews = _currentLayout->GetComponentsInChildren<EventCardBehaviour>(true);
        }
    }

    // Cleared ahead of the filling, so that cars noted for the cards in an earlier round do not
    // count in this one.
    if (const std::shared_ptr<CareerManager>& careers = PlayerInventory::CareerManager())
        careers->carsUsedInEventPanels.clear();
    // The last event picks its featured car first. A layout with fewer cards leaves the other events out.
    const std::vector<EventData> events = chapter.Events();
    // Five events and three cards start `i` at 3, and the body runs for 2, 1 and 0. Decrementing
    // inside the test keeps the unsigned index from wrapping below zero.
    for (size_t i = std::min(events.size(), _eventViews.size()); i-- > 0;) {
        _eventViews[i]->SetData(events[i]);
        // Cards survive a refill, and adding the handler again would report one press several
        // times.
        if (!_eventViews[i]->OnPressed.Contains(this, &ChapterRepresentationViewBehaviour::OnEventPressed))
            _eventViews[i]->OnPressed.Add(this, &ChapterRepresentationViewBehaviour::OnEventPressed);
    }
}

void ChapterRepresentationViewBehaviour::OnEventPressed(GridLayoutItemBehaviour& item) {
    // The event is shared by all grid items, so the cast yields null for anything but an event
    // card, and a card not yet filled is ignored.
    if (const auto* card = dynamic_cast<EventCardBehaviour*>(&item); card && card->HasData())
        OnEventSelected(card->Data());
}

} // namespace Nimbra
