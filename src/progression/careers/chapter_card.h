#pragma once

#include "app/ui/grid/grid_layout_item_behaviour.h"
#include "gamedata/careers/chapter_data.h"

namespace Engine {
class Text;
}

namespace Nimbra {

/// The event cards of a chapter are grid items of the events they show.
using EventCardBehaviour = RepresentationViewBehaviour<EventData>;

/// A chapter's own arrangement of event cards: columns side by side, each a stack of slots.
class ChapterLayoutBehaviour : public UIComponent {
public:
    struct ChapterItem {
        void Bind(Fields& fields);

        /// Of the column's height.
        float Height = 0.33333f;
        /// In place of the layout's own event card.
        std::shared_ptr<Template> EventTemplate;
    };

    struct ChapterColumn {
        void Bind(Fields& fields) { fields.Optional("Items", Items); }

        std::vector<ChapterItem> Items;
    };

    void Bind(Fields& fields) override;
    /// Makes the columns and their event cards anew.
    void RefreshGrid();

private:
    std::shared_ptr<Template> _eventTemplate;
    Ref<SceneObject> _container;
    std::vector<ChapterColumn> _columns;
};

/// The card of a chapter in the event list: its name, number and description, and its events in the chapter's
/// layout. Pressing an event raises `OnEventSelected`. Shown again with the chapter it shows, it fills its event cards
/// anew; another chapter, or the same in other room, has its layout made for it.
class ChapterRepresentationViewBehaviour : public RepresentationViewBehaviour<ChapterData> {
public:
    void Bind(Fields& fields) override;
    void SetData(ChapterData chapter) override;
    /// Makes, hidden, the layout that a chapter's events are laid out in, for the next filling to take instead of
    /// making one; false when one made ahead for the same template and size waits already.
    bool PrepareLayout(const ChapterData& chapter);

    const std::vector<Ref<EventCardBehaviour>>& EventViews() const { return _eventViews; }

    Event<const EventData&> OnEventSelected;

private:
    void RefreshEvents(const ChapterData& chapter);
    Ref<SceneObject> MakeLayout(const std::shared_ptr<Template>& layout) const;
    bool HasSpareLayoutFor(const std::shared_ptr<Template>& layout) const;
    void OnEventPressed(GridLayoutItemBehaviour& item);

    Ref<Text> _nameText;
    Ref<Text> _descriptionText;
    Ref<Text> _chapterNumText;
    Ref<SceneObject> _LayoutContainer;
    Ref<SceneObject> _currentLayout;
    /// The chapter, template and room that the current layout was made for.
    std::string _currentChapter;
    std::shared_ptr<Template> _currentTemplate;
    Vec2 _currentArea{0};
    /// A layout made ahead and not yet filled, with the template and the room it was made for.
    Ref<SceneObject> _spareLayout;
    std::shared_ptr<Template> _spareTemplate;
    Vec2 _spareArea{0};
    std::vector<Ref<EventCardBehaviour>> _eventViews;
};

} // namespace Nimbra
