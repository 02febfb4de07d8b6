/*
 * Tests cars and models against lists of accepted values, where an empty list accepts anything. A
 * card is tested on its instance, type, state, level and series, then passes through the same
 * model checks that a bare definition gets. Filtering and counting apply these tests to each
 * entry, and an event's requirements are turned into such a filter first.
 */
#include "gamedata/cars/car_filter_criteria.h"

#include "gamedata/catalogue/definitions.h"

namespace Nimbra {

namespace {

template <class T>
bool Allows(const std::vector<T>& accepted, const T& value) {
    return accepted.empty() || std::ranges::find(accepted, value) != accepted.end();
}

// Takes its source by value, so a filter can be merged with itself without inserting a vector's
// own elements into it while it grows.
template <class T>
void Append(std::vector<T>& list, std::vector<T> more) {
    list.insert(list.end(), more.begin(), more.end());
}

bool AllowsModelInAnySeries(const CarFilterCriteria& filter, const CarDefinition& model) {
    return Allows(filter.Archetypes, model.Archetype) && Allows(filter.Rarities, model.Rarity) &&
           Allows(filter.MiniCollections, model.MiniCollection) && (filter.Apn == 0 || filter.Apn == model.APN);
}

} // namespace

CarFilterCriteria CarFilterCriteria::FromEventRequirements(const CareerEventDefinition& event) {
    // A physical car reports `S2` as its series, so without `UseBaseSeries` an event for its
    // model's own series would turn it away.
    CarFilterCriteria filter{.UseBaseSeries = true,
                             .Apn = event.Apn,
                             .Series = event.Series,
                             .Archetypes = event.Archetypes,
                             .Rarities = event.Rarities,
                             .MiniCollections = event.MiniCollections};
    // Events of this career admit only physical cars. If the chapter is not found, both kinds stay
    // allowed.
    if (const auto* chapter = Catalogue().FindChapter(event.ChapterId); chapter && chapter->Career == Careers::Loopway)
        filter.InstanceTypes = {CarInstanceType::Physical};
    return filter;
}

// An unset `IsInstance` is ignored. A card without an instance has level 0, so a list of levels
// shuts it out unless it contains 0.
bool CarFilterCriteria::DoesCarMeetCriteria(const CarData& car) const {
    return (!IsInstance || *IsInstance == car.IsInstance()) && Allows(InstanceTypes, car.InstanceType) &&
           Allows(States, car.State()) && Allows(Levels, car.Level()) &&
           (Allows(Series, car.Series()) || (UseBaseSeries && Allows(Series, car.BaseSeries()))) &&
           AllowsModelInAnySeries(*this, car.Meta());
}

// A definition has just its own series, so `UseBaseSeries` plays no part here.
bool CarFilterCriteria::DoesCarDefinitionMeetCriteria(const CarDefinition& model) const {
    return Allows(Series, model.Series) && AllowsModelInAnySeries(*this, model);
}

int CarFilterCriteria::GetNumCarsPasseed(const std::vector<CarData>& cars) const {
    return static_cast<int>(
        std::ranges::count_if(cars, [this](const CarData& car) { return DoesCarMeetCriteria(car); }));
}

// Works on its own copy; the caller's list is untouched and the order is kept.
std::vector<CarData> CarFilterCriteria::GetFilteredCars(std::vector<CarData> cars) const {
    std::erase_if(cars, [this](const CarData& car) { return !DoesCarMeetCriteria(car); });
    return cars;
}

std::vector<CarDefinition> CarFilterCriteria::GetFilteredCarDefinitions(std::vector<CarDefinition> models) const {
    std::erase_if(models, [this](const CarDefinition& model) { return !DoesCarDefinitionMeetCriteria(model); });
    return models;
}

// Levels {1} merged with {3} accept both, but an empty list merged with {3} accepts only 3:
// merging can narrow a condition that was open. Conditions in different lists must still all hold.
CarFilterCriteria& CarFilterCriteria::MergeWithOtherFilter(const CarFilterCriteria& other) {
    Append(InstanceTypes, other.InstanceTypes);
    Append(States, other.States);
    Append(Levels, other.Levels);
    Append(Series, other.Series);
    Append(Archetypes, other.Archetypes);
    Append(Rarities, other.Rarities);
    Append(MiniCollections, other.MiniCollections);
    return *this;
}

} // namespace Nimbra
