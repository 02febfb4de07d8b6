#pragma once

#include "gamedata/catalogue/definition_types.h"

namespace Nimbra {

class EventCardColoursDefinition;

/// A campaign of chapters.
struct DigitalCareerDefinition {
    Careers Career{};
    std::string Name;
    /// Open only while the server schedules it.
    bool Seasonal = false;
    bool Physical = false;
    bool Daily = false;
    std::string Thumbnail;
    std::string Background;
    std::string BGColourHTML;
    std::string BGPatternColourHTML;
    std::string BGDotsColourHTML;

    // Not stored: bound while the assets that the names above refer to are loaded.
    Sprite CareerImage;
    Sprite BackgroundImage;
    Color BGColour;
    Color BGPatternColour;
    Color BGDotsColour;

    void Members(auto& visit) {
        visit("Career", Career);
        visit("Name", Name);
        visit("Seasonal", Seasonal);
        visit("Physical", Physical);
        visit("Daily", Daily);
        visit("Thumbnail", Thumbnail);
        visit("Background", Background);
        visit("BGColourHTML", BGColourHTML);
        visit("BGPatternColourHTML", BGPatternColourHTML);
        visit("BGDotsColourHTML", BGDotsColourHTML);
    }
};

/// A run of events.
struct CareerChapterDefinition {
    Careers Career{};
    std::string Id;
    std::string Name;
    std::string Description;
    /// A template of "UI/Chapters".
    std::string LayoutTemplateName;
    FixedArray<std::string> EventIds;

    // Not stored: bound while the assets that the names above refer to are loaded.
    std::shared_ptr<Template> LayoutTemplate;

    void Members(auto& visit) {
        visit("Career", Career);
        visit("Id", Id);
        visit("Name", Name);
        visit("Description", Description);
        visit("LayoutTemplateName", LayoutTemplateName);
        visit("EventIds", EventIds);
    }
};

/// A run of races, with the cars that may enter and what it takes to unlock.
struct CareerEventDefinition {
    std::string Id;
    std::string Name;
    std::string Description;
    std::string ChapterId;
    /// The event to finish first, if any.
    std::string CompletedEventId;
    FixedArray<std::string> RaceIds;
    std::string Thumbnail;
    std::array<std::string, 2> RestrictionImageNames{};
    /// A template of "UI/RaceMaps".
    std::string RaceMapLayoutName;
    std::string EventCardColoursDefName;
    /// With the four lists after it, the cars that may enter; zero or empty allows all.
    int64_t Apn = 0;
    FixedArray<CarSeries> Series;
    FixedArray<CarArchetypes> Archetypes;
    FixedArray<CarRarities> Rarities;
    FixedArray<std::string> MiniCollections;
    /// With the three counts after it, what unlocks the event.
    OrderedMap<CarSeries, int> OwnedCarSeriesCounts;
    int OwnedCarCount = 0;
    int FlagCount = 0;
    int EventCount = 0;
    bool StarterKit = false;

    // Not stored: bound while the assets that the names above refer to are loaded.
    Sprite FeatureImage;
    std::array<Sprite, 2> RestrictionImages;
    std::shared_ptr<Template> RaceMapLayout;
    std::shared_ptr<EventCardColoursDefinition> EventCardColoursDef;

    void Members(auto& visit) {
        visit("Id", Id);
        visit("Name", Name);
        visit("Description", Description);
        visit("ChapterId", ChapterId);
        visit("CompletedEventId", CompletedEventId);
        visit("RaceIds", RaceIds);
        visit("Thumbnail", Thumbnail);
        visit("RestrictionImageNames", RestrictionImageNames);
        visit("RaceMapLayoutName", RaceMapLayoutName);
        visit("EventCardColoursDefName", EventCardColoursDefName);
        visit("Apn", Apn);
        visit("Series", Series);
        visit("Archetypes", Archetypes);
        visit("Rarities", Rarities);
        visit("MiniCollections", MiniCollections);
        visit("OwnedCarSeriesCounts", OwnedCarSeriesCounts);
        visit("OwnedCarCount", OwnedCarCount);
        visit("FlagCount", FlagCount);
        visit("EventCount", EventCount);
        visit("StarterKit", StarterKit);
    }
};

/// One goal of a race. Its type decides which of the numbers count.
struct CareerRaceChallengeDefinition {
    std::string RaceId;
    std::string Description;
    int LaunchCount = 0;
    int Count = 0;
    int PumpCount = 0;
    int CarCount = 0;
    int RPM = 0;
    int RPMHighThreshold = 0;
    int MPH = 0;
    float Seconds = 0;
    CareerRaceChallenges Type{};
    OrderedMap<CareerRewardCategories, RewardMap> Rewards;

    void Members(auto& visit) {
        visit("RaceId", RaceId);
        visit("Description", Description);
        visit("LaunchCount", LaunchCount);
        visit("Count", Count);
        visit("PumpCount", PumpCount);
        visit("CarCount", CarCount);
        visit("RPM", RPM);
        visit("RPMHighThreshold", RPMHighThreshold);
        visit("MPH", MPH);
        visit("Seconds", Seconds);
        visit("Type", Type);
        visit("Rewards", Rewards);
    }
};

/// A track, an opponent and the challenges to meet.
struct CareerRaceDefinition {
    std::string Id;
    std::string EventId;
    std::string Track;
    int64_t OpponentCarAPN = 1101783080;
    int OpponentCarPR = 1;
    OrderedMap<CareerRaceChallenges, CareerRaceChallengeDefinition> Challenges;

    void Members(auto& visit) {
        visit("Id", Id);
        visit("EventId", EventId);
        visit("Track", Track);
        visit("OpponentCarAPN", OpponentCarAPN);
        visit("OpponentCarPR", OpponentCarPR);
        visit("Challenges", Challenges);
    }
};

/// A track of the digital race.
struct VastwayRaceDefinition {
    float LengthMeters = 0;
    std::string TrackStringID;

    void Members(auto& visit) {
        visit("LengthMeters", LengthMeters);
        visit("TrackStringID", TrackStringID);
    }
};

/// A portal game's high score and rewards.
struct MiniGameDefinition {
    PlayerStats HighScoreStat{};
    /// By the score that earns them.
    OrderedMap<int, RewardMap> Rewards;

    void Members(auto& visit) {
        visit("HighScoreStat", HighScoreStat);
        visit("Rewards", Rewards);
    }
};

} // namespace Nimbra
