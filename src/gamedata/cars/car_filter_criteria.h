#pragma once

#include "gamedata/cars/car_data.h"

namespace Nimbra {

struct CareerEventDefinition;

/// The states of the cars that the player has: owned in the game, or scanned from a toy.
inline const std::vector<CarData::CarState> HeldCarStates{CarData::CarState::Owned, CarData::CarState::Scanned};

/// Conditions on a car card. All that are set must hold, and a list holds when it contains the car's value.
struct CarFilterCriteria {
    static CarFilterCriteria FromEventRequirements(const CareerEventDefinition& event);

    bool DoesCarMeetCriteria(const CarData& car) const;
    /// Tests only what a model has: series, archetype, rarity, mini-collection and number.
    bool DoesCarDefinitionMeetCriteria(const CarDefinition& model) const;
    int GetNumCarsPasseed(const std::vector<CarData>& cars) const;
    std::vector<CarData> GetFilteredCars(std::vector<CarData> cars) const;
    std::vector<CarDefinition> GetFilteredCarDefinitions(std::vector<CarDefinition> models) const;
    /// Appends the other's lists; its `IsInstance`, `UseBaseSeries` and `Apn` are not taken over.
    CarFilterCriteria& MergeWithOtherFilter(const CarFilterCriteria& other);

    std::optional<bool> IsInstance;
    /// Lets a physical car match `Series` by its model's series too.
    bool UseBaseSeries = false;
    std::vector<CarInstanceType> InstanceTypes;
    std::vector<CarData::CarState> States;
    std::vector<int> Levels;
    /// Zero allows every model.
    int64_t Apn = 0;
    std::vector<CarSeries> Series;
    std::vector<CarArchetypes> Archetypes;
    std::vector<CarRarities> Rarities;
    std::vector<std::string> MiniCollections;
};

} // namespace Nimbra
