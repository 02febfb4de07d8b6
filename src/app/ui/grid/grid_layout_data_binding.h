/*
 * Holds the filtered records and serves them to the grid by index. The grid calls back with a card
 * and its index, the card is given the record at that place, and a later selection reads the
 * record back from the card.
 */
#pragma once

#include "app/ui/grid/grid_layout_view_behaviour.h"

namespace Nimbra {

/// Shows a list of records in a grid whose cards are `RepresentationViewBehaviour<Record>`s.
template <class Record>
class GridLayoutDataBinding : public GridLayoutListener {
public:
    explicit GridLayoutDataBinding(Ref<GridLayoutViewBehaviour> grid) : _gridLayoutViewBehaviour(grid) {
        grid->SetEventCallbacks(this);
    }

    const std::vector<Record>& GridData() const { return _gridData; }
    /// Leaves out cars that the player can neither buy nor has nor can build.
    void SetGridData(std::vector<Record> records) {
        std::erase_if(records, [](const Record& record) { return !IsListed(record); });
        // Stored before the count is set, because the reset calls `OnVisibleGridLayout` at once,
        // which reads `_gridData`. Indices count the filtered list, not the one passed in.
        _gridData = std::move(records);
        _gridLayoutViewBehaviour->SetItemCountAndReset(static_cast<int>(_gridData.size()));
    }

    void OnVisibleGridLayout(GridLayoutItemBehaviour& card, int index) override {
        if (auto* view = dynamic_cast<RepresentationViewBehaviour<Record>*>(&card))
            view->SetData(_gridData.at(static_cast<size_t>(index)));
    }
    void OnItemSelected(GridLayoutItemBehaviour& card, int /*index*/) override {
        // Casts by reference, so a card of another type throws here, whereas `OnVisibleGridLayout`
        // passes over it.
        ItemSelected(dynamic_cast<RepresentationViewBehaviour<Record>&>(card).Data());
    }
    void OnItemSelectionCleared() override { ItemSelectionCleared(); }

    Event<Record> ItemSelected;
    Event<> ItemSelectionCleared;

protected:
    // Dereferences pointer-like records until a plain one is reached, so pointers must not be
    // null. A car that is neither purchasable nor an instance is dropped at 0 BP and kept at 1.
    static bool IsListed(const auto& record) {
        if constexpr (requires { *record; })
            return IsListed(*record);
        else if constexpr (requires { record.CurrentBP(); })
            return record.Purchasable() || record.IsInstance() || record.CurrentBP() >= 1;
        else
            return true;
    }

    Ref<GridLayoutViewBehaviour> _gridLayoutViewBehaviour;
    std::vector<Record> _gridData;
};

} // namespace Nimbra
