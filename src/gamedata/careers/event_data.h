#pragma once

#include "gamedata/careers/race_data.h"
#include "gamedata/cars/car_filter_criteria.h"

namespace Nimbra {

class ChapterData;

/// One event of a chapter, with how far the player has got and whether it is unlocked.
class EventData : public MetagameData {
public:
    /// Throws `std::out_of_range` for an event that the catalogue lacks.
    explicit EventData(std::string_view id);
    explicit EventData(const CareerEventDefinition& definition);

    std::string ID() const override { return _eventData->Id; }
    const CareerEventDefinition& Definition() const { return *_eventData; }
    std::string Name() const;
    std::string Description() const;
    Careers Career() const;
    ChapterData Chapter() const;
    /// Its position in its chapter; -1 when the chapter does not list it.
    int Index() const;

    const Sprite& FeatureImage() const { return _eventData->FeatureImage; }
    const std::array<Sprite, 2>& RestrictionImages() const { return _eventData->RestrictionImages; }
    std::shared_ptr<Template> RaceMapLayout() const { return _eventData->RaceMapLayout; }
    std::shared_ptr<EventCardColoursDefinition> EventCardColours() const { return _eventData->EventCardColoursDef; }

    bool StarterSetCompatible() const { return _eventData->StarterKit; }
    bool IsPhysicalMixEvent() const { return _eventData->Id.starts_with("MIX_S"); }
    bool IsDailyEvent() const { return _eventData->Id.starts_with("DLY_D"); }

    const std::vector<RaceData>& Races() const { return _races; }
    int FlagCount() const;
    int TotalFlags() const;
    std::vector<RaceData> FinishedRaces() const;
    /// The finished races and the next one.
    std::vector<RaceData> AvailableRaces() const;
    /// Throws for an event without races.
    RaceData LatestAvailableRace() const;
    bool Finished() const { return std::ranges::all_of(_races, &RaceData::Finished); }

    CarFilterCriteria CarRestrictions() const { return CarFilterCriteria::FromEventRequirements(*_eventData); }
    /// The description, with the cars that may enter filled in.
    std::string EventRestrictionString() const;
    /// Whether the event is unlocked.
    bool RequirementsMet() const;

private:
    explicit EventData(std::shared_ptr<const CareerEventDefinition> definition);

    bool OwnsEnoughCars() const;

    std::shared_ptr<const CareerEventDefinition> _eventData;
    std::vector<RaceData> _races;
};

} // namespace Nimbra
