/*
 * Fills a grid of chapter cards from one career's chapters and passes on the events picked on
 * them. SetCareer loads the list that both the totals and the card callbacks read, so it has to
 * run before ShowTotals.
 */
#include "frontend/race/chapter_grid_data_binding.h"

#include "app/ui/widgets/pagination_dot_controller.h"
#include "engine/ui/view_parts.h"
#include "gamedata/careers/career_manager.h"
#include "gamedata/inventory/player_inventory.h"
#include "progression/careers/chapter_card.h"

namespace Nimbra {

void ChapterGridDataBinding::SetCareer(Careers career) {
    _career = career;
    SetGridData(PlayerInventory::CareerManager()->GetAllChapters(career));
}

void ChapterGridDataBinding::ShowTotals(const Ref<Text>& flagCounter,
                                        const Ref<PaginationDotController>& pageDots) const {
    int earned = 0;
    int obtainable = 0;
    for (const ChapterData& chapter : _gridData) {
        earned += chapter.FlagCount();
        obtainable += chapter.TotalFlags();
    }
    SetText(flagCounter, Format("{0}/{1}", earned, obtainable));
    if (pageDots)
        pageDots->SetDotAmount(static_cast<int>(_gridData.size()));
}

void ChapterGridDataBinding::OnVisibleGridLayout(GridLayoutItemBehaviour& card, int index) {
    // The reference cast throws for a card of another type, and at() for an index past the
    // chapters. OnHiddenGridLayout undoes this subscription, so both must name the same object and
    // method.
    auto& chapter = dynamic_cast<ChapterRepresentationViewBehaviour&>(card);
    chapter.OnEventSelected.Add(this, &ChapterGridDataBinding::EventSelected);
    chapter.SetData(_gridData.at(static_cast<size_t>(index)));
}

void ChapterGridDataBinding::OnHiddenGridLayout(GridLayoutItemBehaviour& card, int /*index*/) {
    dynamic_cast<ChapterRepresentationViewBehaviour&>(card).OnEventSelected.Remove(
        this, &ChapterGridDataBinding::EventSelected);
}

} // namespace Nimbra
