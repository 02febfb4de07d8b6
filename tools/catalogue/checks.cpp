/*
 * Cross-checks a catalogue's records and returns one readable message for each rule that fails, or
 * an empty list when all hold. The walk goes table by table; for each record it notes a subject
 * such as "car 1234", then overload resolution on the record's type picks the rules to apply.
 * Those rules end in a shared test that files a message under the current subject and carries on,
 * so one pass reports many faults. Nothing in the catalogue is changed.
 */
#include "compiler.h"

namespace Nimbra {

namespace {

/// Walks a catalogue and notes whatever the game or its server would trip over.
class Checker {
public:
    explicit Checker(const Definitions& catalogue) : _catalogue(catalogue) {}

    // Faults come out in the order of these calls. They pile up in the member list, so a second
    // run on the same object would repeat the first run's messages after them.
    std::vector<std::string> Run() {
        Each("car", _catalogue.Cars);
        Each("series", _catalogue.CarSeries);
        // The statistic is tested here because its fallback is the map key, which `Check` doesn't
        // receive. The test must follow `One`, which sets the subject that the fault is filed
        // under.
        for (const auto& [id, milestone] : _catalogue.CarMilestones) {
            One("milestone", id, milestone);
            const std::string& stat = milestone.Stat.empty() ? id : milestone.Stat;
            Expect(ParseEnum<CarStats>(stat).has_value(), Format("counts no car statistic \"{0}\"", stat));
        }
        Each("mini-collection", _catalogue.MiniCollections);
        Each("event", _catalogue.CareerEvents);
        Each("race", _catalogue.CareerRaces);
        Each("track", _catalogue.Tracks);
        Each("mini-game", _catalogue.MiniGames);
        Each("product", _catalogue.Products);
        Each("driver level", _catalogue.PlayerLevelRewards);
        Each("mission", _catalogue.Missions);
        Each("mission set", _catalogue.TargetedMissions);
        Each("objective", _catalogue.Objectives);
        Each("activity", _catalogue.ShowdownActivities);
        Each("tier", _catalogue.ShowdownActivityTiers);
        Each("tracker", _catalogue.ShowdownProgressTrackers);
        // Chapters, like careers below, are a plain sequence without keys, so the subject takes
        // its id from the record itself.
        for (const CareerChapterDefinition& chapter : _catalogue.CareerChapters)
            One("chapter", chapter.Id, chapter);
        for (const DigitalCareerDefinition& career : _catalogue.DigitalCareers)
            One("career", career.Career, career);
        return _faults;
    }

private:
    void Each(std::string_view kind, const auto& map) {
        for (const auto& [key, record] : map)
            One(kind, key, record);
    }

    // `Check` is chosen by the record's type at compile time, so a new table needs an overload for
    // its records before it can be walked.
    void One(std::string_view kind, const auto& key, const auto& record) {
        _subject = Format("{0} {1}", kind, key);
        Check(record);
    }

    // A failure doesn't stop the caller: the statements after it still run, and must cope with the
    // value that has just failed. The message is built by the caller even when the rule holds.
    void Expect(bool holds, std::string_view fault) {
        if (!holds)
            _faults.push_back(fmt::format("{}: {}", _subject, fault));
    }

    void Known(std::string_view kind, const auto& collection, const auto& id) {
        Expect(collection.contains(id), Format("unknown {0} \"{1}\"", kind, id));
    }

    // An empty list is itself a fault here. Where a list may be empty, loop over `Known` instead,
    // as the event's mini-collections do.
    void AllKnown(std::string_view kind, const auto& collection, const std::vector<std::string>& ids) {
        Expect(!ids.empty(), Format("has no {0}", kind));
        for (const std::string& id : ids)
            Known(kind, collection, id);
    }

    // Each key is looked up in every language, so a key missing from three languages gives three
    // faults, each naming its language code.
    void Texts(std::initializer_list<std::string> keys) {
        for (const auto& [isoCode, language] : _catalogue.Languages) {
            for (const std::string& key : keys)
                Known(isoCode + " text", language.Contents, key);
        }
    }

    // Reached from other checks rather than through `One`, so a bad reward is reported under the
    // product, mission or race that holds it.
    void Check(const RewardMap& rewards) {
        for (const auto& [key, amount] : rewards) {
            Expect(amount > 0, "has an empty reward");
            // Keys from 0 to `PRPlus` stand for currencies and need no lookup; anything outside
            // that range is taken as a car's model number.
            if (key < 0 || key > RewardKey(Currencies::PRPlus))
                Known("car", _catalogue.Cars, key);
        }
    }

    void Check(const CarDefinition& car) {
        // Rewards share one key space between currencies and cars, so a model number within the
        // currencies' range would be read as a currency. The upper bound keeps it within 32 signed
        // bits: 2147483648 fails.
        Expect(car.APN > RewardKey(Currencies::PRPlus) && std::in_range<int32_t>(car.APN),
               "blueprints need a model number from 7 to 2147483647");
        Known("series", _catalogue.CarSeries, car.Series);
        Known("archetype", _catalogue.CarArchetypes, car.Archetype);
        Known("stock rarity", _catalogue.CarRarityStockUnitCosts, car.Rarity);
        // Every offer has to price this car's rarity, so a new rarity needs a cost in each of
        // them.
        for (const auto& [currency, offer] : _catalogue.Offers)
            Known("offer rarity", offer.Costs, car.Rarity);
        Known("mini-collection", _catalogue.MiniCollections, car.MiniCollection);
        if (!car.MiniCollectionDisplayOverride.empty())
            Known("display override", _catalogue.MiniCollectionDisplayOverrides, car.MiniCollectionDisplayOverride);
        Texts({car.ColorName, car.ModelName, car.ModelShortName, car.ManufacturerName, car.SeasonName});
    }

    void Check(const CarSeriesDefinition& series) {
        Expect(series.UnlockCost > 0 && series.RankCosts[0] == series.UnlockCost,
               "the first rank must cost UnlockCost");
        Expect(series.FuelCount > 0 && series.RefuelSeconds > 0, "needs fuel and a refuel time");
        // With the first rating above zero and none lower than the one before, all are positive.
        // Equal neighbours pass: 300, 300, 320 is accepted, 300, 290 is not.
        Expect(series.LevelPerformanceRatings[0] > 0 && std::ranges::is_sorted(series.LevelPerformanceRatings),
               "ratings must rise from above zero");
    }

    void Check(const CarMilestoneDefinition& milestone) {
        Expect(milestone.Levels.size() == _catalogue.CarMilestoneLevels.size(),
               "needs a goal for each milestone level");
        Texts({milestone.Name, milestone.Name + "_Label"});
    }

    void Check(const MiniCollectionDefinition& collection) { Texts({collection.Name}); }
    void Check(const DigitalCareerDefinition& career) { Texts({career.Name}); }
    void Check(const VastwayRaceDefinition& track) { Texts({track.TrackStringID}); }
    void Check(const TargetedMissionDefinition& set) { Check(set.Rewards); }
    // An unlock cost follows the rules of rewards: positive amounts, and known cars for keys that
    // aren't currencies.
    void Check(const ShowdownActivityTierDefinition& tier) { Check(tier.unlockCost); }

    void Check(const CareerChapterDefinition& chapter) {
        AllKnown("event", _catalogue.CareerEvents, chapter.EventIds);
        Texts({chapter.Name, chapter.Description});
    }

    void Check(const CareerEventDefinition& event) {
        Expect(_catalogue.FindChapter(event.ChapterId), "is in no chapter");
        AllKnown("race", _catalogue.CareerRaces, event.RaceIds);
        if (!event.CompletedEventId.empty())
            Known("event", _catalogue.CareerEvents, event.CompletedEventId);
        // An `Apn` of 0 means that the event names no car, so there is nothing to look up.
        if (event.Apn != 0)
            Known("car", _catalogue.Cars, event.Apn);
        for (const std::string& id : event.MiniCollections)
            Known("mini-collection", _catalogue.MiniCollections, id);
        Texts({event.Name, event.Description});
    }

    void Check(const CareerRaceDefinition& race) {
        Expect(_catalogue.CareerEvents.contains(race.EventId), "is in no event");
        Expect(!race.Challenges.empty(), "has no challenge");
        // The track matters only to a race with a `Win` challenge; other races may leave it
        // unknown. The opponent's car is required either way.
        if (race.Challenges.contains(CareerRaceChallenges::Win))
            Known("track", _catalogue.Tracks, race.Track);
        Known("car", _catalogue.Cars, race.OpponentCarAPN);
        for (const auto& [type, challenge] : race.Challenges) {
            if (!challenge.Description.empty())
                Texts({challenge.Description});
            for (const auto& [category, rewards] : challenge.Rewards)
                Check(rewards);
        }
    }

    void Check(const MiniGameDefinition& game) {
        for (const auto& [score, rewards] : game.Rewards)
            Check(rewards);
    }

    void Check(const ProductDefinition& product) {
        Check(product.Rewards);
        Texts({product.Title, product.Body, product.Confirmation});
    }

    // What missions and showdown activities have in common. Its own name keeps this unconstrained
    // template out of the `Check` overloads, where it would also match types that lack an
    // overload.
    void CheckTask(const auto& task) {
        Check(task.Rewards);
        AllKnown("objective", _catalogue.Objectives, task.ObjectiveIds);
        Texts({task.Name, task.Description});
        const size_t count = task.DescriptionParameters.size();
        Expect(task.DescriptionParameterIsLocKey.size() == count, "needs a flag for each description parameter");
        // Stops at the shorter list, since a mismatch in size has been noted but not halted. With
        // three parameters and two flags, one fault is filed and the first two parameters are
        // still examined. Only flagged parameters are text keys; the rest are left alone.
        for (size_t i = 0; i < std::min(count, task.DescriptionParameterIsLocKey.size()); ++i) {
            if (task.DescriptionParameterIsLocKey[i])
                Texts({task.DescriptionParameters[i]});
        }
    }

    void Check(const MissionDefinition& mission) {
        CheckTask(mission);
        if (!mission.TargetedMissionsId.empty())
            Known("mission set", _catalogue.TargetedMissions, mission.TargetedMissionsId);
    }

    void Check(const ShowdownActivityDefinition& activity) {
        CheckTask(activity);
        Known("tier", _catalogue.ShowdownActivityTiers, activity.Tier);
    }

    void Check(const ObjectiveDefinition& objective) {
        Expect(objective.Goal > 0, "has no goal");
        // The part of the id before its first underscore has to name a statistic; whatever follows
        // is free.
        Expect(ParseEnum<CarStats>(Split(objective.Id, "_")[0]).has_value(),
               "must begin with the car statistic it counts");
    }

    void Check(const ShowdownProgressTrackerDefinition& tracker) {
        Expect(std::ranges::is_sorted(tracker.ProgressRewards, {}, &ProgressRewardDefinition::Threshold),
               "thresholds must rise");
        // Each step is wrapped as a map of one entry to reuse the reward rules, so a count of 0 is
        // reported as an empty reward.
        for (const ProgressRewardDefinition& step : tracker.ProgressRewards)
            Check(RewardMap{{step.Reward, step.RewardCount}});
    }

    // Held by reference, so the catalogue must outlive the checker.
    const Definitions& _catalogue;
    // Set by `One` and read by `Expect`; nested checks leave it as it is.
    std::string _subject;
    std::vector<std::string> _faults;
};

} // namespace

std::vector<std::string> FindCatalogueFaults(const Definitions& catalogue) {
    return Checker(catalogue).Run();
}

} // namespace Nimbra
