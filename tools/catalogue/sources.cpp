/*
 * Turns folders of JSON and text sources into one `Definitions` object. `Read` walks a parsed
 * value and the matching C++ type side by side, picking the conversion at compile time and
 * entering a struct through its `Members` visitor, so the types themselves set the format. All
 * JSON files are read into the same object; the texts come second, because that JSON names the
 * languages. Keys, parent links and totals are derived last, from the joined data.
 */
#include "compiler.h"

#include "engine/data/fields.h"
#include "platform/files.h"

#include <cmath>

namespace Nimbra {
namespace fs = std::filesystem;

namespace {

/// A level table as a formula. `power` bends the way from the first entry to the last; entries are multiples of `step`.
struct Ramp {
    void Bind(Fields& fields) {
        fields.Required("from", from);
        fields.Required("to", to);
        fields.Optional("power", power);
        fields.Optional("step", step);
    }

    // `share` runs from 0 to 1. With from 0, to 100, power 2 and step 10, a share of 0.5 is bent
    // to 0.25, which gives 25, or 2.5 steps; halves round away from zero, so the entry is 30. The
    // two ends are rounded to steps as well.
    int At(double share) const { return step * std::lround(std::lerp(from, to, std::pow(share, power)) / step); }

    double from = 0;
    double to = 0;
    double power = 1;
    int step = 1;
};

int64_t ParseRewardKey(const std::string& text) {
    // A currency's name is tried first; only text that names none is read as a plain number.
    if (const auto currency = ParseEnum<Currencies>(text))
        return RewardKey(*currency);
    if (const auto number = ParseNumber<int64_t>(text))
        return *number;
    throw LoadError(fmt::format("\"{}\" is neither a number nor a currency", text));
}

DateTime ParseDate(const std::string& text) {
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0, d = 0;
    const bool isWhole = std::sscanf(text.c_str(), "%4d-%2u-%2u", &y, &m, &d) == 3;
    const year_month_day date = year(y) / month(m) / day(d);
    // Text can fit the pattern and still name no day: 2026-02-30 fills all three numbers, and `ok`
    // turns it down.
    if (!isWhole || !date.ok())
        throw LoadError("expected a date such as 2026-12-31");
    return sys_days(date);
}

// Puts the place in front of a `LoadError` and lets other exceptions through unchanged. Nested
// calls add theirs from the inside out, so the message ends up reading from the file down to the
// member.
template <class Action>
void Within(std::string_view place, Action action) {
    try {
        action();
    } catch (const LoadError& error) {
        throw LoadError(fmt::format("{}: {}", place, error.what()));
    }
}

/// Maps and lists are added to, so that several files can each hold a share of one.
template <class T>
void Read(const Value& source, T& out) {
    // The first branch that fits wins, so special cases must stand before the general ones they
    // would also match: `int64_t` is a scalar too, the level table also has a tuple size, and
    // strings, maps and arrays are ranges as well.
    if constexpr (std::same_as<T, DateTime>) {
        out = ParseDate(ValueAs<std::string>(source));
    } else if constexpr (std::same_as<T, PropertyValue>) {
        out = ValueAs<int>(source);
    } else if constexpr (std::same_as<T, int64_t>) {
        const auto* name = std::get_if<std::string>(&source.data);
        out = name ? ParseRewardKey(*name) : ValueAs<int64_t>(source);
    } else if constexpr (std::same_as<T, std::array<int, CarSeriesDefinition::MaxLevel>>) {
        const auto ramp = ValueAs<Ramp>(source);
        // The first entry gets share 0 and the last share 1. Subtracting 1.0 keeps the division in
        // floating point; in integers, every entry but the last would get share 0.
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = ramp.At(i / (out.size() - 1.0));
    } else if constexpr (std::is_scalar_v<T> || std::same_as<T, std::string>) {
        out = ValueAs<T>(source);
    } else if constexpr (requires { typename T::mapped_type; }) {
        for (const auto& [name, value] : Detail::AsRecord(source)) {
            Within(name, [&] {
                using Key = typename T::key_type;
                // A record's keys are always text. For a map with integer keys, "12" becomes 12
                // and a currency's name becomes its reward key; other key types are converted from
                // the name itself.
                const auto key = ValueAs<Key>(std::integral<Key> ? Value(ParseRewardKey(name)) : Value(name));
                // The map may already hold entries from earlier files, so a key shared by two
                // files is refused too. Otherwise the second entry would be read over the first
                // and mix with it.
                if (out.contains(key))
                    throw LoadError("is listed twice");
                Read(value, out[key]);
            });
        }
    } else if constexpr (requires { std::tuple_size<T>::value; }) {
        const auto items = ValueAs<std::array<Value, std::tuple_size_v<T>>>(source);
        for (size_t i = 0; i < out.size(); ++i)
            Read(items[i], out[i]);
    } else if constexpr (std::ranges::range<T>) {
        for (const Value& element : Detail::AsList(source)) {
            typename T::value_type item{};
            Read(element, item);
            // Inserting at the end serves lists and sets alike: a list keeps the source's order,
            // while a set takes the position as a hint and drops a repeated element.
            out.insert(out.end(), std::move(item));
        }
    } else {
        Fields fields(source);
        const auto visit = [&](const char* name, auto& member) {
            // A member the source leaves out keeps what it holds, which for the catalogue itself
            // may come from an earlier file.
            if (Value value; fields.Optional(name, value))
                Within(name, [&] { Read(value, member); });
        };
        out.Members(visit);
        fields.CheckAllUsed();
    }
}

/// Calls `read` with the text of each such file, in the order of their names.
void ReadFiles(const fs::path& folder, std::string_view extension,
               const std::function<void(const std::string&)>& read) {
    // A directory iterator promises no order, so the set sorts the paths first. The order shows in
    // the result: lists grow file by file, and the first text for a key stays. Sub-folders are not
    // entered.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (file.extension() == extension)
            Within(file.string(), [&] { read(Platform::Files::ReadText(file).value()); });
    }
}

/// "KEY = text" lines. Merges can repeat a key; the first one holds.
void ReadTexts(const std::string& source, LanguageDefinition& language) {
    for (const std::string& untrimmed : Split(source, "\n")) {
        const std::string line = Trim(untrimmed);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Only the first equals sign divides the line, so "A = b = c" gives the key "A" and the
        // text "b = c". An empty text is allowed, an empty key is not.
        const size_t equals = line.find('=');
        if (equals == 0 || equals == line.npos)
            throw LoadError(fmt::format("expected KEY = text, not \"{}\"", line));
        // `emplace` leaves an existing key alone, even one from another file of the same language.
        language.Contents.emplace(Trim(line.substr(0, equals)), Replace(Trim(line.substr(equals + 1)), "\\n", "\n"));
    }
}

template <class Map, class Record>
void CopyKeys(Map& map, typename Map::key_type Record::* member) {
    // Overwrites whatever the source gave for the member, so a record cannot disagree with the key
    // it is stored under.
    for (auto& [key, record] : map)
        record.*member = key;
}

void FillInKeys(Definitions& catalogue) {
    CopyKeys(catalogue.Cars, &CarDefinition::APN);
    CopyKeys(catalogue.CarSeries, &CarSeriesDefinition::Series);
    CopyKeys(catalogue.CareerEvents, &CareerEventDefinition::Id);
    CopyKeys(catalogue.CareerRaces, &CareerRaceDefinition::Id);
    CopyKeys(catalogue.LanguagesMetadata, &LanguageMetadataDefinition::IsoCode);
    CopyKeys(catalogue.MiniCollections, &MiniCollectionDefinition::Id);
    CopyKeys(catalogue.Missions, &MissionDefinition::Id);
    CopyKeys(catalogue.Objectives, &ObjectiveDefinition::Id);
    CopyKeys(catalogue.Offers, &OfferDefinition::Currency);
    CopyKeys(catalogue.Products, &ProductDefinition::Id);
    CopyKeys(catalogue.ShowdownActivities, &ShowdownActivityDefinition::Id);
    CopyKeys(catalogue.ShowdownActivityTiers, &ShowdownActivityTierDefinition::id);
    CopyKeys(catalogue.ShowdownProgressTrackers, &ShowdownProgressTrackerDefinition::Id);
    CopyKeys(catalogue.TargetedMissions, &TargetedMissionDefinition::Id);
}

// The sources list children under their parents; this adds the links back. Ids that match nothing
// are passed over here. A child listed by several parents keeps the one visited last.
void FillInParents(Definitions& catalogue) {
    for (const CareerChapterDefinition& chapter : catalogue.CareerChapters) {
        for (const std::string& id : chapter.EventIds) {
            if (CareerEventDefinition* event = catalogue.CareerEvents.Find(id))
                event->ChapterId = chapter.Id;
        }
    }
    for (const auto& [eventId, event] : catalogue.CareerEvents) {
        for (const std::string& id : event.RaceIds) {
            if (CareerRaceDefinition* race = catalogue.CareerRaces.Find(id))
                race->EventId = eventId;
        }
    }
    for (auto& [raceId, race] : catalogue.CareerRaces) {
        for (auto& [type, challenge] : race.Challenges) {
            challenge.RaceId = raceId;
            challenge.Type = type;
            // A race whose only challenge is `Win` adds nothing to this map.
            if (type != CareerRaceChallenges::Win)
                catalogue.LoopwayChallenges[raceId][type] = raceId + "_" + EnumName(type);
        }
    }
}

void FillInTotals(Definitions& catalogue) {
    int largestStat = 0;
    for (const auto& [series, tables] : catalogue.CarSeries) {
        for (const auto& row : tables.LevelStats)
            largestStat = std::max(largestStat, std::ranges::max(row));
    }
    // These three replace values the sources may have given for the same properties. Without any
    // series the largest stat is 0.
    catalogue.properties[Properties::MaxCarSeriesLevelStat] = largestStat;
    catalogue.properties[Properties::MaxCarMilestoneLevel] = static_cast<int>(catalogue.CarMilestoneLevels.size());
    catalogue.properties[Properties::SupportedCarCount] = static_cast<int>(catalogue.Cars.size());
}

} // namespace

Definitions ReadCatalogueSources(const fs::path& assets) {
    Definitions catalogue;
    ReadFiles(assets / "catalogue", ".json", [&](const std::string& text) { Read(Value::ParseJson(text), catalogue); });
    // Text folders of languages without metadata are never looked at, while a language with
    // metadata must have its folder, or the directory iterator throws.
    for (const auto& [isoCode, metadata] : catalogue.LanguagesMetadata) {
        LanguageDefinition& language = catalogue.Languages[isoCode];
        ReadFiles(assets / "strings" / isoCode, ".txt", [&](const std::string& text) { ReadTexts(text, language); });
    }
    // This waits until every file is read, since a chapter in one file may list events from
    // another.
    FillInKeys(catalogue);
    FillInParents(catalogue);
    FillInTotals(catalogue);
    return catalogue;
}

} // namespace Nimbra
