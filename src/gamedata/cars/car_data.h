#pragma once

#include "gamedata/cars/car_instance_data.h"
#include "gamedata/catalogue/car_definitions.h"
#include "gamedata/metagame_data.h"
#include "gamedata/mixes/mix_id.h"

namespace Nimbra {

/// A car card: a model, with the player's instance of it if there is one. The instance is a copy, so screens rebuild
/// their cards when the inventory changes.
class CarData : public MetagameData {
public:
    NESTED_NAMED_ENUM(CarState, Owned, HaveBlueprints, NoBlueprints, Scanned, Seen, Unseen);

    /// These throw `std::out_of_range` for a model that the catalogue lacks; see `APNExists`.
    explicit CarData(const CarInstanceData& instance);
    explicit CarData(const ServerCar& car) : CarData(CarInstanceData(car)) {}
    CarData(int64_t apn, CarInstanceType type);

    static bool APNExists(int64_t apn);

    /// "Digital::1234", or "Physical::1234::abc" with an instance.
    std::string ID() const override;
    std::string ToString() const override { return "CarData: " + ID(); }
    CarState State() const;

    const CarDefinition& Meta() const { return *_meta; }
    int64_t APN() const { return _meta->APN; }
    int ProductSeries() const { return _meta->ProductSeries; }
    int ProductSeason() const { return _meta->ProductSeason; }
    MixId Mix() const { return {ProductSeries(), ProductSeason()}; }
    const std::string& ProductID() const { return _meta->ProductId; }
    CarArchetypes Archetype() const { return _meta->Archetype; }
    CarRarities Rarity() const { return _meta->Rarity; }
    const std::string& MiniCollection() const { return _meta->MiniCollection; }
    bool Scannable() const { return _meta->Scannable; }
    bool Purchasable() const { return _meta->Purchasable; }
    bool InPhysicalTotal() const { return _meta->PhysicalTotal; }
    bool InDigitalTotal() const { return _meta->DigitalTotal; }
    bool IsMixRewardCar() const { return _meta->MixReward; }
    const std::vector<std::string>& TorvaneDesigners() const { return _meta->ToyDesigners; }
    const std::vector<std::string>& OEMDesigners() const { return _meta->CarDesigners; }
    /// In local time: of the toy, and of the car that it is a model of.
    DateTime CarReleaseDate() const;
    DateTime OriginalReleaseDate() const;

    /// A text key, unlike the localised names below.
    const std::string& ColorText() const { return _meta->ColorName; }
    std::string ModelName() const;
    std::string ModelShortName() const;
    std::string EnglishModelName() const;
    std::string ManufacturerName() const;
    std::string SeasonText() const;
    std::string MiniCollectionName() const;

    Color CarColour1() const { return _meta->CarColour1; }
    Color CarColour2() const { return _meta->CarColour2; }
    Color CarColour3() const { return _meta->CarColour3; }
    const std::string& GarageFloorLogo() const { return _meta->GarageFloorLogo; }
    const Sprite& CarCardImage() const { return _meta->CarCardThumbnail; }
    const Sprite& BlueprintImage() const { return _meta->BlueprintThumbnail; }
    const Sprite& BrandImage() const { return _meta->BrandImage; }
    Sprite MiniCollectionImage() const;
    bool AreDynamicCarSpritesAvailable() const { return CarCardImage() && BlueprintImage(); }

    CarSeries BaseSeries() const { return _meta->Series; }
    /// Every physical car races in `S2`, whatever its model's series.
    CarSeries Series() const { return InstanceType == CarInstanceType::Physical ? CarSeries::S2 : BaseSeries(); }
    const CarSeriesDefinition& SeriesDefinition() const;
    const std::string& SeriesName() const { return SeriesDefinition().Name; }

    // Without an instance these read as those of an empty one.
    bool IsInstance() const { return _instance.has_value(); }
    const CarInstanceData& Instance() const;
    const std::string& InstanceID() const { return Instance().Id; }
    const std::string& Uid() const { return Instance().Uid; }
    bool IsPhysical() const { return InstanceType == CarInstanceType::Physical; }
    int Level() const { return Instance().Level; }
    int ProgressLevel() const { return Instance().ProgressLevel; }
    const OrderedMap<std::string, MilestoneInstanceData>& Milestones() const { return Instance().Milestones; }
    bool HasMilestoneToClaim() const;
    /// The tiers reached and not yet claimed, over all milestones: one claim each.
    int MilestoneClaimsWaiting() const;
    bool IsMaxMilestoneLevel() const { return ProgressLevel() == Constants::MaxCarProgressLevel; }
    int64_t UpdatedAt() const { return Instance().UpdatedAt; }
    bool UpdatedSinceLastGame() const;

    int Rank() const;
    /// The blueprints held.
    int CurrentBP() const;
    /// Performance ratings; zero without an instance.
    int CurrentPR() const { return RatingAt(Level()); }
    int MaxPRForCurrentRank() const { return RatingAt(Rank() * CarSeriesDefinition::LevelsPerRank); }
    /// Zero at the last level.
    int UpgradeCost() const;
    bool CanRankUp() const { return State() == CarState::Owned && Rank() < CarSeriesDefinition::MaxRank; }
    /// The blueprints that unlock the car, or that raise its rank once it is owned.
    int RankUpCost() const;
    bool CanUnlock() const { return State() == CarState::HaveBlueprints && CurrentBP() >= RankUpCost(); }

    int MaxFuel() const { return SeriesDefinition().FuelCount; }
    /// False while a refuel is running.
    bool HasFuel() const;
    TimeSpan RefuelTimeRemaining() const;
    int CurrentFuel() const;

    /// Whether its mix is the active one or later; `PlayerInventory::IsCarNew` asks something else.
    bool IsCarNew() const;
    bool IsCarInActiveMix() const;
    /// Whether the selected event, if there is one, admits this car.
    bool IsCarValidForEvent() const;

    CarInstanceType InstanceType;

    /// The same model and kind, with the same instance as the server reported it, or both without one.
    bool operator==(const CarData& other) const {
        return InstanceType == other.InstanceType && APN() == other.APN() && _instance == other._instance;
    }

private:
    int RatingAt(int level) const;

    std::optional<CarInstanceData> _instance;
    std::shared_ptr<const CarDefinition> _meta;
};

/// Orders cards by the best rating of their rank, weakest first.
struct CardDataComparer {
    bool operator()(const CarData& a, const CarData& b) const {
        return a.MaxPRForCurrentRank() < b.MaxPRForCurrentRank();
    }
};

} // namespace Nimbra
