/*
 * Answers questions about one race from its catalogue definition, the player's inventory and its
 * parent event. Required challenges are folded into a bit mask, completed ones come from the
 * inventory as a mask of the same kind, and flags are the set bits of either. Rewards are looked
 * up by challenge type, and whether the race is finished decides which kind is paid.
 */
#include "gamedata/careers/race_data.h"

#include "gamedata/careers/event_data.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"

#include <bit>

namespace Nimbra {

namespace {

// A negative mask counts as no flags; without the clamp, -1 would count every bit of the integer.
int CountFlags(int mask) {
    return std::popcount(static_cast<unsigned>(std::max(mask, 0)));
}

} // namespace

RaceData::RaceData(std::string_view id) : _race(ShareDefinition(Catalogue().CareerRaces.at(id))) {}

RaceData::RaceData(const CareerRaceDefinition& definition)
    : _race(std::make_shared<CareerRaceDefinition>(definition)) {}

// The third id in the event's list gives "03"; a race that the list lacks gives "00".
std::string RaceData::Name() const {
    const std::vector<std::string>& ids = Catalogue().CareerEvents.at(_race->EventId).RaceIds;
    const auto found = std::ranges::find(ids, _race->Id);
    return FormatNumber(found == ids.end() ? 0 : found - ids.begin() + 1, "00");
}

EventData RaceData::Event() const {
    return EventData(_race->EventId);
}

std::map<CareerRaceChallenges, ChallengeData> RaceData::Challenges() const {
    std::map<CareerRaceChallenges, ChallengeData> byType;
    for (const ChallengeData& challenge : ChallengeList())
        byType.emplace(challenge.Type(), challenge);
    return byType;
}

std::vector<ChallengeData> RaceData::ChallengeList() const {
    std::vector<ChallengeData> challenges;
    // Each pointer aims at a definition inside the race but shares ownership of the whole race, so
    // a challenge stays valid after this object is gone.
    for (const auto& [type, definition] : _race->Challenges)
        challenges.emplace_back(std::shared_ptr<const CareerRaceChallengeDefinition>(_race, &definition));
    return challenges;
}

int RaceData::RequiredChallenges() const {
    int mask = 0;
    for (const auto& [type, definition] : _race->Challenges)
        mask |= static_cast<int>(definition.Type);
    return mask;
}

int RaceData::CompletedChallenges() const {
    return PlayerInventory::GetCompletedChallenges(_race->Id);
}

int RaceData::FlagCount() const {
    return CountFlags(CompletedChallenges());
}

int RaceData::TotalFlags() const {
    return CountFlags(RequiredChallenges());
}

bool RaceData::CanRace() const {
    return std::ranges::any_of(Event().AvailableRaces(), [this](const RaceData& race) { return race.ID() == ID(); });
}

// Throws for a type that the race lacks, because the lookup uses `at`.
ChallengeData::Rewards RaceData::GetRewards(CareerRaceChallenges type) const {
    return Finished() ? Challenges().at(type).RepeatableRewards() : GetFirstTimeRewards(type);
}

ChallengeData::Rewards RaceData::GetFirstTimeRewards(CareerRaceChallenges type) const {
    return Challenges().at(type).FirstTimeRewards();
}

} // namespace Nimbra
