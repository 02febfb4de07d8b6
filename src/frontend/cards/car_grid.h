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
    enum class Refill { Always, IfChanged };
    /// Fills the grid with the cars and scrolls it to its start. With `IfChanged`, a grid that shows them already, just
    /// as their cards would show them now, is left as it is: an update of the inventory that changed none of them
    /// leaves the cards, and how far the grid is scrolled. That needs every filling to come through here.
    void ShowCars(std::vector<CarData> cars, Refill refill);
    /// Every card in the grid looks as its filling left it, and the grid stands at its start.
    bool ShowsAsFilled() const;

private:
    /// What a car card shows: its car's record, and what it reads of the car elsewhere in the inventory and the
    /// choices of the race and event.
    struct ShownCar {
        explicit ShownCar(const CarData& shown);
        bool operator==(const ShownCar&) const = default;

        CarData car;
        int blueprints = 0;
        CarData::CarState state{};
        bool isNew = false;
        bool allowedInEvent = false;
        int fuel = 0;
        std::string race;
    };

    CarFilterCriteria _filters;
    std::vector<ShownCar> _shown;
};

} // namespace Nimbra
