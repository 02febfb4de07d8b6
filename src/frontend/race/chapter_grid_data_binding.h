#pragma once

#include "app/ui/grid/grid_layout_data_binding.h"
#include "engine/ui/graphics.h"
#include "gamedata/careers/chapter_data.h"

namespace Nimbra {

class PaginationDotController;

/// Feeds chapter cards to an event list, and passes on the events that are picked on them.
class ChapterGridDataBinding : public GridLayoutDataBinding<ChapterData> {
public:
    using GridLayoutDataBinding::GridLayoutDataBinding;

    /// Shows every chapter of the career, in catalogue order.
    void SetCareer(Careers career);
    Careers Career() const { return _career; }
    /// Writes the flags won over all the chapters shown, out of all that they hold, and gives the dots one a chapter.
    /// Either may be absent.
    void ShowTotals(const Ref<Text>& flagCounter, const Ref<PaginationDotController>& pageDots) const;

    void OnVisibleGridLayout(GridLayoutItemBehaviour& card, int index) override;
    void OnHiddenGridLayout(GridLayoutItemBehaviour& card, int index) override;

    Event<EventData> OnEventSelected;

private:
    void EventSelected(const EventData& event) { OnEventSelected(event); }

    Careers _career{};
};

} // namespace Nimbra
