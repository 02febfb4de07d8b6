#pragma once

#include "gamedata/catalogue/definition_types.h"

namespace Nimbra {

/// One car model.
struct CarDefinition {
    /// The model number.
    int64_t APN = 0;
    int ProductSeries = 0;
    int ProductSeason = 0;
    CarArchetypes Archetype{};
    CarSeries Series{};
    CarRarities Rarity{};
    std::string ProductId;
    std::string AssetBundleName;
    std::string MetaGameEffectsAssetBundleName;
    /// These four and `SeasonName` are text keys.
    std::string ColorName;
    std::string ModelName;
    std::string ModelShortName;
    std::string ManufacturerName;
    std::string MiniCollection;
    std::string MiniCollectionDisplayOverride;
    std::string WheelName;
    std::string CarCardThumbnailName;
    std::string BlueprintThumbnailName;
    std::string BrandImageName;
    std::string GarageFloorLogo;
    DateTime ToyReleaseDateUTC;
    DateTime CarReleaseDateUTC;
    bool Scannable = false;
    bool Purchasable = false;
    bool Refuelable = false;
    bool DigitalTotal = false;
    bool PhysicalTotal = false;
    bool MixReward = false;
    FixedArray<std::string> ToyDesigners;
    FixedArray<std::string> CarDesigners;
    std::string SeasonName;
    std::string CarColour1HTML;
    std::string CarColour2HTML;
    std::string CarColour3HTML;

    // Not stored: bound while the assets that the names above refer to are loaded.
    Sprite CarCardThumbnail;
    Sprite BlueprintThumbnail;
    Sprite BrandImage;
    Color CarColour1;
    Color CarColour2;
    Color CarColour3;

    void Members(auto& visit) {
        visit("APN", APN);
        visit("ProductSeries", ProductSeries);
        visit("ProductSeason", ProductSeason);
        visit("Archetype", Archetype);
        visit("Series", Series);
        visit("Rarity", Rarity);
        visit("ProductId", ProductId);
        visit("AssetBundleName", AssetBundleName);
        visit("MetaGameEffectsAssetBundleName", MetaGameEffectsAssetBundleName);
        visit("ColorName", ColorName);
        visit("ModelName", ModelName);
        visit("ModelShortName", ModelShortName);
        visit("ManufacturerName", ManufacturerName);
        visit("MiniCollection", MiniCollection);
        visit("MiniCollectionDisplayOverride", MiniCollectionDisplayOverride);
        visit("WheelName", WheelName);
        visit("CarCardThumbnailName", CarCardThumbnailName);
        visit("BlueprintThumbnailName", BlueprintThumbnailName);
        visit("BrandImageName", BrandImageName);
        visit("GarageFloorLogo", GarageFloorLogo);
        visit("ToyReleaseDateUTC", ToyReleaseDateUTC);
        visit("CarReleaseDateUTC", CarReleaseDateUTC);
        visit("Scannable", Scannable);
        visit("Purchasable", Purchasable);
        visit("Refuelable", Refuelable);
        visit("DigitalTotal", DigitalTotal);
        visit("PhysicalTotal", PhysicalTotal);
        visit("MixReward", MixReward);
        visit("ToyDesigners", ToyDesigners);
        visit("CarDesigners", CarDesigners);
        visit("SeasonName", SeasonName);
        visit("CarColour1HTML", CarColour1HTML);
        visit("CarColour2HTML", CarColour2HTML);
        visit("CarColour3HTML", CarColour3HTML);
    }
};

/// The costs and level tables of one series.
struct CarSeriesDefinition {
    static constexpr int MaxRank = 5;
    static constexpr int LevelsPerRank = 10;
    static constexpr int MaxLevel = MaxRank * LevelsPerRank;

    CarSeries Series{};
    std::string Name;
    /// Blueprints.
    int UnlockCost = 0;
    /// Blueprints, by the rank that is left.
    std::array<int, MaxRank> RankCosts{};
    /// By the level that is left.
    std::array<int, MaxLevel> LevelCosts{};
    /// From level 1.
    std::array<int, MaxLevel> LevelPerformanceRatings{};
    /// By the statistic's priority for the car's archetype, then from level 1.
    std::array<std::array<int, MaxLevel>, 4> LevelStats{};
    int FuelCount = 0;
    /// The price of skipping a whole refuel.
    int RefuelCost = 0;
    float RefuelSeconds = 0;
    int PRPlusAmount = 0;

    void Members(auto& visit) {
        visit("Series", Series);
        visit("Name", Name);
        visit("UnlockCost", UnlockCost);
        visit("RankCosts", RankCosts);
        visit("LevelCosts", LevelCosts);
        visit("LevelPerformanceRatings", LevelPerformanceRatings);
        visit("LevelStats", LevelStats);
        visit("FuelCount", FuelCount);
        visit("RefuelCost", RefuelCost);
        visit("RefuelSeconds", RefuelSeconds);
        visit("PRPlusAmount", PRPlusAmount);
    }
};

/// What an archetype is best at.
struct CarArchetypeDefinition {
    std::array<CarSeriesStats, 4> StatPriorities{};

    void Members(auto& visit) { visit("StatPriorities", StatPriorities); }
};

/// One step of a milestone.
struct CarMilestoneTierDefinition {
    float Goal = 0;

    void Members(auto& visit) { visit("Goal", Goal); }
};

/// A goal that each car works towards, tier by tier.
struct CarMilestoneDefinition {
    ValueCategories Category{};
    /// The key of its description; with "_Label" appended, of its title.
    std::string Name;
    std::string Icon;
    std::vector<CarMilestoneTierDefinition> Levels;
    /// The name of the car statistic that it counts, where that is not its id: the id is what saved progress is
    /// filed under, so a milestone keeps it when the statistic behind it changes.
    std::string Stat;

    void Members(auto& visit) {
        visit("Category", Category);
        visit("Name", Name);
        visit("Icon", Icon);
        visit("Levels", Levels);
        visit("Stat", Stat);
    }
};

/// The name of a milestone tier.
struct CarMilestoneLevelDefinition {
    std::string Name;

    void Members(auto& visit) { visit("Name", Name); }
};

/// A themed group of cars.
struct MiniCollectionDefinition {
    std::string Id;
    std::string Name;
    std::string SpriteName;

    // Not stored: bound while the assets that the names above refer to are loaded.
    Engine::Sprite Sprite;

    void Members(auto& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("SpriteName", SpriteName);
    }
};

/// A picture that some cars show in place of their mini-collection's.
struct MiniCollectionDisplayOverrideDefinition {
    std::string SpriteName;

    // Not stored: bound while the assets that the names above refer to are loaded.
    Engine::Sprite Sprite;

    void Members(auto& visit) { visit("SpriteName", SpriteName); }
};

} // namespace Nimbra
