#pragma once

#include "gamedata/catalogue/car_definitions.h"
#include "gamedata/catalogue/career_definitions.h"
#include "gamedata/catalogue/mission_definitions.h"
#include "gamedata/catalogue/store_definitions.h"
#include "platform/device.h"

#include <map>
#include <set>

namespace Nimbra {

class DynamicAssetManager;

NAMED_ENUM(Properties, MaxCarMilestoneLevel, MaxCarSeriesLevelStat, SupportedCarCount, SupportedCarProductSeries,
           SupportedCarProductSeason, PreviousSupportedCarProductSeries, PreviousSupportedCarProductSeason);
using PropertyValue = std::variant<int, int64_t, float, double, std::string>;

/// A feature is wanted when it is both ready and enabled.
struct FeatureDefinition {
    bool Ready = false;
    bool Enabled = false;

    void Members(auto& visit) {
        visit("Ready", Ready);
        visit("Enabled", Enabled);
    }
};

/// A language that the player can choose.
struct LanguageMetadataDefinition {
    std::string IsoCode;
    std::string NativeName;
    /// The device language that selects it by default.
    Platform::SystemLanguage PlatformLanguage = Platform::SystemLanguage::Unknown;

    void Members(auto& visit) {
        visit("IsoCode", IsoCode);
        visit("NativeName", NativeName);
        visit("PlatformLanguage", PlatformLanguage);
    }
};

/// One language's texts by key.
struct LanguageDefinition {
    std::map<std::string, std::string, std::less<>> Contents;

    void Members(auto& visit) { visit("Contents", Contents); }
};

/// The catalogue of all static game data. It is replaced as a whole, and only its asset bindings ever change.
struct Definitions {
    /// Identifies this build of the catalogue.
    std::string PatchHash;
    /// Identifies the layout of its records.
    std::string PatchSchema;
    /// The lowest content version needed, by platform; empty for any.
    OrderedMap<std::string, std::string> CMSManifests;
    OrderedMap<int64_t, CarDefinition> Cars;
    OrderedMap<std::string, CarMilestoneDefinition> CarMilestones;
    std::vector<CarMilestoneLevelDefinition> CarMilestoneLevels;
    OrderedMap<std::string, CareerRaceDefinition> CareerRaces;
    OrderedMap<std::string, CareerEventDefinition> CareerEvents;
    std::vector<DigitalCareerDefinition> DigitalCareers;
    std::vector<CareerChapterDefinition> CareerChapters;
    OrderedMap<Nimbra::CarSeries, CarSeriesDefinition> CarSeries;
    OrderedMap<CarRarities, int> CarRarityStockUnitCosts;
    OrderedMap<Nimbra::CarArchetypes, CarArchetypeDefinition> CarArchetypes;
    OrderedMap<std::string, LanguageMetadataDefinition> LanguagesMetadata;
    OrderedMap<std::string, LanguageDefinition> Languages;
    OrderedMap<std::string, MiniCollectionDefinition> MiniCollections;
    OrderedMap<std::string, MiniCollectionDisplayOverrideDefinition> MiniCollectionDisplayOverrides;
    OrderedMap<Nimbra::MiniGames, MiniGameDefinition> MiniGames;
    OrderedMap<Currencies, OfferDefinition> Offers;
    OrderedMap<std::string, ProductDefinition> Products;
    OrderedMap<Nimbra::Features, FeatureDefinition> Features;
    OrderedMap<int, RewardMap> PlayerLevelRewards;
    /// The ids that the server knows track-set challenges by, by race.
    OrderedMap<std::string, OrderedMap<CareerRaceChallenges, std::string>> LoopwayChallenges;
    OrderedMap<std::string, VastwayRaceDefinition> Tracks;
    OrderedMap<std::string, MissionDefinition> Missions;
    OrderedMap<std::string, TargetedMissionDefinition> TargetedMissions;
    OrderedMap<std::string, ObjectiveDefinition> Objectives;
    OrderedMap<std::string, ShowdownActivityDefinition> ShowdownActivities;
    std::set<std::string> ShowdownActivityGroups;
    OrderedMap<Tiers, ShowdownActivityTierDefinition> ShowdownActivityTiers;
    OrderedMap<std::string, ShowdownProgressTrackerDefinition> ShowdownProgressTrackers;
    OrderedMap<ShowdownTeams, TeamDefinition> Teams;
    OrderedMap<Properties, PropertyValue> properties;

    // Not stored: bound while the assets that the names above refer to are loaded.
    std::vector<std::shared_ptr<Template>> RaceMapLayouts;
    std::vector<std::shared_ptr<Template>> ChapterLayouts;
    /// The blueprint atlas: gives its own sprite of the same name, or an absent one.
    std::function<Sprite(const Sprite&)> BindBlueprintAtlasSprite;

    /// Loads the bundles that stay for as long as the game runs, and binds their pictures to the live catalogue.
    /// Shaders need no warming up here, so the flag changes nothing.
    static Routine LoadCommonAssetBundles(bool preloadCarShaders, Ref<DynamicAssetManager> content);
    /// The same for the front end's bundles and layouts, which a race does without. What is missing stays unbound.
    static Routine LoadMetagameCommon(Ref<DynamicAssetManager> content);
    static Routine UnloadMetagameCommon();

    /// What the app needs before the whole catalogue is loaded: identity, content versions, properties and texts.
    Definitions AsBoot() const;
    /// Zero for a missing property; halves round to even. Throws for one that is no number.
    int GetPropertyInt(Properties property) const;
    float GetPropertyFloat(Properties property) const;
    /// Absent unless the blueprint atlas is bound and holds the sprite.
    Sprite GetLateBindShowdownTeamSprite(const Sprite& sprite) const;
    /// Null when there is none.
    const CareerChapterDefinition* FindChapter(std::string_view id) const;

    void Members(auto& visit) {
        visit("PatchHash", PatchHash);
        visit("PatchSchema", PatchSchema);
        visit("CMSManifests", CMSManifests);
        visit("Cars", Cars);
        visit("CarMilestones", CarMilestones);
        visit("CarMilestoneLevels", CarMilestoneLevels);
        visit("CareerRaces", CareerRaces);
        visit("CareerEvents", CareerEvents);
        visit("DigitalCareers", DigitalCareers);
        visit("CareerChapters", CareerChapters);
        visit("CarSeries", CarSeries);
        visit("CarRarityStockUnitCosts", CarRarityStockUnitCosts);
        visit("CarArchetypes", CarArchetypes);
        visit("LanguagesMetadata", LanguagesMetadata);
        visit("Languages", Languages);
        visit("MiniCollections", MiniCollections);
        visit("MiniCollectionDisplayOverrides", MiniCollectionDisplayOverrides);
        visit("MiniGames", MiniGames);
        visit("Offers", Offers);
        visit("Products", Products);
        visit("Features", Features);
        visit("PlayerLevelRewards", PlayerLevelRewards);
        visit("LoopwayChallenges", LoopwayChallenges);
        visit("Tracks", Tracks);
        visit("Missions", Missions);
        visit("TargetedMissions", TargetedMissions);
        visit("Objectives", Objectives);
        visit("ShowdownActivities", ShowdownActivities);
        visit("ShowdownActivityGroups", ShowdownActivityGroups);
        visit("ShowdownActivityTiers", ShowdownActivityTiers);
        visit("ShowdownProgressTrackers", ShowdownProgressTrackers);
        visit("Teams", Teams);
        visit("properties", properties);
    }
};

/// The live catalogue, which the backend gateway chooses. Until it has, this is the built-in one.
Definitions& Catalogue();
/// The same, for those who keep it or a record of it beyond the frame.
const std::shared_ptr<Definitions>& SharedCatalogue();
void SetCatalogue(std::shared_ptr<Definitions> catalogue);

/// A record of the live catalogue, kept valid even if the catalogue is replaced.
template <class Record>
std::shared_ptr<const Record> ShareDefinition(const Record& record) {
    return {SharedCatalogue(), &record};
}

} // namespace Nimbra
