/*
 * Orders lists of cars by a chosen drop-down option and fills a grid with car cards, if asked only
 * when something on them has changed. Each option is a list of comparison functions that the sort
 * tries in turn. One index ties together an option's row in the table, its sprite, its place in
 * the drop-down and the saved order. The grid side keeps a snapshot of what the cards showed at
 * their last filling and compares a new one with it.
 */
#include "frontend/cards/car_grid.h"
#include "frontend/cards/car_card.h"

#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "backend/save/general_save.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {
namespace {

using Order = std::strong_ordering;
using SortKey = Order (*)(const CarData&, const CarData&);

// The operands are swapped, so the larger value sorts first. With a yes-or-no property, the cars
// for which it holds lead, since true is greater than false.
template <auto Property>
Order Highest(const CarData& a, const CarData& b) {
    return std::invoke(Property, b) <=> std::invoke(Property, a);
}

template <auto Property>
Order AToZ(const CarData& a, const CarData& b) {
    return ToLower(std::invoke(Property, a)) <=> ToLower(std::invoke(Property, b));
}

bool IsDigital(const CarData& car) {
    return !car.IsPhysical();
}

template <CarData::CarState State>
bool IsIn(const CarData& car) {
    return car.State() == State;
}

/// One option of the drop-down. Cars that tie on all its keys go by name.
struct Sort {
    Strings label;
    std::vector<SortKey> keys;
};

// A row's position is what the general save stores, so moving a row changes what an already saved
// order means. Keep `_optionSprites` in the same sequence.
const std::array<Sort, CarGridSorter::SortCount>& Sorts() {
    using enum CarData::CarState;
    constexpr SortKey series = Highest<&CarData::Series>;
    constexpr SortKey productSeries = Highest<&CarData::ProductSeries>;
    constexpr SortKey productSeason = Highest<&CarData::ProductSeason>;
    static const std::array<Sort, CarGridSorter::SortCount> sorts{{
        {Strings("SORTING_Blueprints"), {Highest<IsDigital>, Highest<&CarData::CurrentBP>, series}},
        {Strings("SORTING_Rarity"), {Highest<&CarData::Rarity>}},
        {Strings("SORTING_Ownership"),
         {Highest<IsIn<Scanned>>, Highest<IsIn<Owned>>, series, productSeries, productSeason}},
        {Strings("SORTING_PRRating"), {Highest<&CarData::CurrentPR>, series}},
        {Strings("SORTING_CarLevel"), {Highest<&CarData::ProgressLevel>}},
        {Strings("SORTING_MiniCollection"), {AToZ<&CarData::MiniCollectionName>}},
        {Strings("SORTING_CarSeries"), {series}},
        {Strings("SORTING_ReleaseDate"), {productSeries, productSeason, series}},
    }};
    return sorts;
}

} // namespace

REGISTER_COMPONENT(CarGridSorter);

std::vector<CarData> CarGridSorter::ApplySortToCarList(std::vector<CarData> cars, int sortIndex) {
    ApplicationBehaviour::GeneralSave()->SetGarageCarSortOrder(static_cast<uint8_t>(sortIndex));
    if (sortIndex < 0 || std::cmp_greater_equal(sortIndex, SortCount))
        return cars;

    const Sort& sort = Sorts()[static_cast<size_t>(sortIndex)];
    // The first key that tells two cars apart decides: two equally rare cars under the rarity sort
    // fall through to their names. Being stable, the sort leaves cars that tie on the name too in
    // the order they came in.
    std::ranges::stable_sort(cars, [&](const CarData& a, const CarData& b) {
        for (const SortKey key : sort.keys) {
            if (const Order order = key(a, b); order != 0)
                return order < 0;
        }
        return AToZ<&CarData::ModelShortName>(a, b) < 0;
    });
    return cars;
}

void CarGridSorter::Bind(Fields& fields) {
    fields.Required("_carSortingDropdown", _carSortingDropdown);
    fields.Required("_optionSprites", _optionSprites);
    fields.Optional("_toggleShowNonOwned", _toggleShowNonOwned);
}

void CarGridSorter::SetupDropdownMenus() {
    std::vector<Dropdown::Option> options;
    for (size_t i = 0; i < SortCount; ++i)
        options.push_back({Localise(Sorts()[i].label), _optionSprites[i] ? _optionSprites[i]->GetSprite() : Sprite{}});
    _carSortingDropdown->SetOptions(std::move(options));
    _carSortingDropdown->SetValue(ApplicationBehaviour::GeneralSave()->GarageCarSortOrder());
}

void CarGridDataBinding::SetFilters(CarFilterCriteria filters) {
    _filters = std::move(filters);
    SetGridData(PlayerInventory::GetAllCarData(_filters));
}

// Copies the values as they are at filling time, so that a later change elsewhere shows up as a
// difference. The selected race is among them, so choosing another race counts as a change too.
CarGridDataBinding::ShownCar::ShownCar(const CarData& shown)
    : car(shown),
      blueprints(shown.CurrentBP()),
      state(shown.State()),
      isNew(shown.IsCarNew()),
      allowedInEvent(shown.IsCarValidForEvent()),
      fuel(shown.CurrentFuel()),
      race(DataManager::global().Get(Keys::SELECTED_RACE)) {}

void CarGridDataBinding::ShowCars(std::vector<CarData> cars, Refill refill) {
    // Unlisted cars go before the comparison, so a change to one of them causes no refill.
    std::erase_if(cars, [](const CarData& car) { return !IsListed(car); });
    std::vector<ShownCar> shown(cars.begin(), cars.end());
    // Vectors compare element by element, so the same cars in another order count as changed.
    if (refill == Refill::IfChanged && shown == _shown && cars == _gridData)
        return;
    _shown = std::move(shown);
    SetGridData(std::move(cars));
}

bool CarGridDataBinding::ShowsAsFilled() const {
    return _gridLayoutViewBehaviour->IsAtStart() &&
           std::ranges::all_of(_gridLayoutViewBehaviour->GridLayoutItems(), [](const auto& card) {
               // Unused cards, with a negative index, and items that are no car cards do not count
               // against the grid.
               const auto* car = dynamic_cast<const CarRepresentationViewBehaviour*>(card.Get());
               return card->GridIndex < 0 || !car || car->ShowsAsFilled();
           });
}

} // namespace Nimbra
