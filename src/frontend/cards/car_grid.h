#pragma once

#include "app/ui/grid/grid_layout_data_binding.h"
#include "engine/ui/graphics.h"
#include "gamedata/cars/car_filter_criteria.h"

namespace Nimbra {

/// The sort control of a car grid. The order is one setting for the whole game, kept in the general save.
class CarGridSorter : public Component {
public:
    static constexpr size_t SortCount = 8;

    /// Also stores the index as the saved order. An index that names no sort leaves the list as it is.
    static std::vector<CarData> ApplySortToCarList(std::vector<CarData> cars, int sortIndex);

    void Bind(Fields& fields) override;

    Ref<Dropdown> CarSortingDropdown() const { return _carSortingDropdown; }
    Ref<Toggle> ToggleShowNonOwned() const { return _toggleShowNonOwned; }
    /// Selects the saved order, so call it before listening to the drop-down.
    void SetupDropdownMenus();

private:
    Ref<Dropdown> _carSortingDropdown;
    std::array<Ref<Image>, SortCount> _optionSprites;
    Ref<Toggle> _toggleShowNonOwned;
};

/// Shows cars in a grid of car cards.
class CarGridDataBinding : public GridLayoutDataBinding<CarData> {
public:
    using GridLayoutDataBinding::GridLayoutDataBinding;

    const CarFilterCriteria& Filters() const { return _filters; }
    /// Fills the grid with the cars that match, unsorted.
    void SetFilters(CarFilterCriteria filters);

private:
    CarFilterCriteria _filters;
};

} // namespace Nimbra
