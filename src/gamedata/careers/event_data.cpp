/*
 * Resolves an event into its races and measures progress through them. The constructors all end in
 * the one that takes a shared definition, which builds the race list once; flags and finished
 * races are then summed or filtered from that list at each call. Chapter, career and unlock checks
 * go back to the catalogue, and car requirements to the player's inventory.
 */
#include "gamedata/careers/event_data.h"

#include "gamedata/careers/chapter_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

namespace {

int Sum(const std::vector<RaceData>& races, int (RaceData::*count)() const) {
    int sum = 0;
    for (const RaceData& race : races)
        sum += (race.*count)();
    return sum;
}

std::vector<std::string> RestrictionWords(const CarFilterCriteria& filter) {
    if (filter.Apn > 0)
        return {CarData(filter.Apn, CarInstanceType::Digital).ModelName()};

    std::vector<std::string> words;
    // Only the first series is named: `S1` is written "S", `S2` adds no word, and the others use
    // their enum name.
    if (!filter.Series.empty() && filter.Series[0] != CarSeries::S2) {
        const std::string series = filter.Series[0] == CarSeries::S1 ? "S" : EnumName(filter.Series[0]);
        words.push_back(series + " " + Localise(Strings("SORTING_CarSeries")));
    }
    if (!filter.Rarities.empty())
        words.push_back(EnumName(filter.Rarities[0]));
    if (!filter.Archetypes.empty())
        words.push_back(EnumName(filter.Archetypes[0]));
    if (!filter.MiniCollections.empty())
        words.push_back(filter.MiniCollections[0]);
    return words;
}

} // namespace

EventData::EventData(std::string_view id) : EventData(ShareDefinition(Catalogue().CareerEvents.at(id))) {}

EventData::EventData(const CareerEventDefinition& definition)
    : EventData(std::make_shared<const CareerEventDefinition>(definition)) {}

// The races are built from `_eventData` because the parameter has been moved from by then, so
// `_eventData` must stay declared before `_races`.
EventData::EventData(std::shared_ptr<const CareerEventDefinition> definition)
    : _eventData(std::move(definition)), _races(_eventData->RaceIds.begin(), _eventData->RaceIds.end()) {}

std::string EventData::Name() const {
    return Localise(_eventData->Name);
}

std::string EventData::Description() const {
    return Localise(_eventData->Description);
}

Careers EventData::Career() const {
    return Chapter().Definition().Career;
}

ChapterData EventData::Chapter() const {
    return ChapterData(_eventData->ChapterId);
}

int EventData::Index() const {
    // Kept in a variable because `ids` refers into it; a temporary chapter would be gone by the
    // next line.
    const ChapterData chapter = Chapter();
    const std::vector<std::string>& ids = chapter.Definition().EventIds;
    const auto found = std::ranges::find(ids, _eventData->Id);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

int EventData::FlagCount() const {
    return Sum(_races, &RaceData::FlagCount);
}

int EventData::TotalFlags() const {
    return Sum(_races, &RaceData::TotalFlags);
}

std::vector<RaceData> EventData::FinishedRaces() const {
    std::vector<RaceData> finished;
    std::ranges::copy_if(_races, std::back_inserter(finished), &RaceData::Finished);
    return finished;
}

std::vector<RaceData> EventData::AvailableRaces() const {
    std::vector<RaceData> available = FinishedRaces();
    // Finished races are taken to be the first ones in order: with two of five finished, the
    // third, at index 2, is added.
    if (available.size() < _races.size())
        available.push_back(_races[available.size()]);
    return available;
}

RaceData EventData::LatestAvailableRace() const {
    const std::vector<RaceData> available = AvailableRaces();
    // For an event without races the index wraps round, and `at` throws.
    return available.at(available.size() - 1);
}

std::string EventData::EventRestrictionString() const {
    std::vector<std::string> words = RestrictionWords(CarRestrictions());
    // Makes sure that both words exist: a single restriction gets an empty second word, and a
    // third or later one is dropped.
    words.resize(2);
    return Localise(_eventData->Description, ToUpper(words[0]), ToUpper(words[1]));
}

bool EventData::RequirementsMet() const {
    if (!OwnsEnoughCars())
        return false;

    const Careers career = Career();
    // Both tallies cover the whole career, this event included. The event named by
    // `CompletedEventId` must itself be finished when the loop meets it, however high the tallies
    // are.
    int flags = 0;
    int finishedEvents = 0;
    for (const CareerChapterDefinition& chapter : Catalogue().CareerChapters) {
        if (chapter.Career != career)
            continue;
        for (const std::string& id : chapter.EventIds) {
            const EventData event(id);
            flags += event.FlagCount();
            if (event.Finished())
                ++finishedEvents;
            else if (id == _eventData->CompletedEventId)
                return false;
        }
    }
    return flags >= _eventData->FlagCount && finishedEvents >= _eventData->EventCount;
}

bool EventData::OwnsEnoughCars() const {
    // Each listed series must reach its own count, and the whole collection must then reach
    // `OwnedCarCount`; an exact match is enough for both.
    for (const auto& [series, count] : _eventData->OwnedCarSeriesCounts) {
        if (std::ssize(PlayerInventory::GetAllCarData({.States = {CarData::CarState::Owned}, .Series = {series}})) <
            count)
            return false;
    }
    return PlayerInventory::DigitalCarCount() >= _eventData->OwnedCarCount;
}

} // namespace Nimbra
