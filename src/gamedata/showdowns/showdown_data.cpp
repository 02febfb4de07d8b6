/*
 * Wraps the server's records of a showdown in cards for the screens, joined with catalogue
 * entries, loaded team assets and the player's points. Apart from what the constructors copy,
 * values are worked out at each call, so a team card gains its name and mascot once the asset
 * arrives. ShowdownData hands out fresh team and tracker cards from its instance. The tracker's
 * claim list and next-reward text both build on the last threshold passed.
 */
#include "gamedata/showdowns/showdown_data.h"

#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"
#include "gamedata/localisation/localisation_manager.h"
#include "gamedata/showdowns/showdown_manager.h"

namespace Nimbra {
namespace {

std::optional<RewardData> FirstReward(const RewardMap& rewards) {
    return rewards.empty() ? std::nullopt : std::optional(RewardData(*rewards.begin()));
}

} // namespace

std::shared_ptr<ShowdownTeamDefinition> ShowdownTeamData::UIInfo() const {
    const auto& showdowns = PlayerInventory::ShowdownManager();
    return showdowns ? showdowns->GetTeamDefinition(Team()) : nullptr;
}

int64_t ShowdownTeamData::CarAPN() const {
    const auto info = UIInfo();
    return info ? info->CarAPN : 0;
}

std::string ShowdownTeamData::Name() const {
    // Both checks are needed: a car team whose APN the car data does not know falls back to the
    // team's own localised name.
    if (IsCarTeam() && CarData::APNExists(CarAPN()))
        return CarData(CarAPN(), CarInstanceType::Digital).ModelShortName();
    const auto info = UIInfo();
    return info ? Localise(info->NameLocKey) : "";
}

std::optional<RewardData> ShowdownTeamData::Prize() const {
    return FirstReward(_teamInstance.WinnerRewards);
}

Sprite ShowdownTeamData::FrontMascotSprite() const {
    const auto info = UIInfo();
    if (!info)
        return {};
    return IsCarTeam() ? Catalogue().GetLateBindShowdownTeamSprite(info->MascotFrontView) : info->MascotFrontView;
}

// An id that the catalogue lacks takes its category and tier from an empty definition.
ShowdownActivityData::ShowdownActivityData(const ShowdownActivityInstanceData& instance)
    : ShowdownActivityData(instance, FindOrEmpty(Catalogue().ShowdownActivities, instance.Id)) {}

ShowdownActivityData::ShowdownActivityData(const ShowdownActivityInstanceData& instance,
                                           const ShowdownActivityDefinition& definition)
    : TaskData(instance, definition),
      _claimed(instance.Claimed),
      _category(definition.ActivityCategory),
      _tier(definition.Tier) {}

// A negative index is raised to 0 because ClaimableProgressRewards uses it directly as a position
// in the list.
ShowdownProgressTrackerData::ShowdownProgressTrackerData(std::string_view trackerId, int nextUnclaimedProgressIndex)
    : _nextUnclaimedProgressIndex(std::max(nextUnclaimedProgressIndex, 0)) {
    if (const auto* tracker = Catalogue().ShowdownProgressTrackers.Find(trackerId))
        _meta = *tracker;
}

int ShowdownProgressTrackerData::PersonalPoints() const {
    return PlayerInventory::GetCurrencyOwned(Currencies::Showdown);
}

// Needs thresholds in ascending order, since it stops at the first one above the points. With 100,
// 250 and 500, 300 points stop at index 2 and give 1; exactly 250 also gives 1, as a threshold
// that is met counts as passed.
int ShowdownProgressTrackerData::MostRecentlyPassedProgressIndex() const {
    const auto next = std::ranges::find_if(
        ProgressRewards(), [points = PersonalPoints()](const auto& step) { return step.Threshold > points; });
    return static_cast<int>(next - ProgressRewards().begin()) - 1;
}

std::vector<RewardData> ShowdownProgressTrackerData::ClaimableProgressRewards() const {
    std::vector<RewardData> rewards;
    // With steps 0 and 1 passed and 1 the next unclaimed, only step 1 is returned. When no step is
    // passed, -1 keeps the loop from running.
    const int passed = MostRecentlyPassedProgressIndex();
    for (int i = _nextUnclaimedProgressIndex; i <= passed; ++i)
        rewards.emplace_back(ProgressRewards()[i].Reward, ProgressRewards()[i].RewardCount);
    return rewards;
}

std::string ShowdownProgressTrackerData::NextRewardString() const {
    const int next = MostRecentlyPassedProgressIndex() + 1;
    // An empty tracker also ends here, since -1 + 1 equals its size of 0.
    if (next >= std::ssize(ProgressRewards()))
        return Localise(Strings("SHOWDOWN_AllRewardsClaimed"));
    return Localise(Strings("SHOWDOWN_Next_Reward"), ProgressRewards()[next].Threshold);
}

// The end time is part of the id, so a later showdown between the same two teams gets a different
// one.
std::string ShowdownData::ID() const {
    return Format("{0}_vs_{1}_{2}", TeamAData().ID(), TeamBData().ID(),
                  FormatDate(_instance.EndTime, "yyyy-MM-ddTHH:mm:ss"));
}

std::string ShowdownData::Name() const {
    return Localise(Strings("SHOWDOWN_NAME_X_VS_Y"), ToUpper(TeamAData().Name()), ToUpper(TeamBData().Name()));
}

ShowdownTeamData ShowdownData::WinningTeam() const {
    return _instance.TeamA.Score > _instance.TeamB.Score ? TeamAData() : TeamBData();
}

ShowdownTeamData ShowdownData::LosingTeam() const {
    return _instance.TeamA.Score < _instance.TeamB.Score ? TeamAData() : TeamBData();
}

std::optional<RewardData> ShowdownData::LoserReward() const {
    return FirstReward(_instance.LoserRewards);
}

std::map<Tiers, ShowdownActivityData> ShowdownData::Activities() const {
    std::map<Tiers, ShowdownActivityData> byTier;
    for (const ShowdownActivityInstanceData& activity : _instance.Activities) {
        if (const auto* definition = Catalogue().ShowdownActivities.Find(activity.Id))
            byTier.try_emplace(definition->Tier, activity);
    }
    return byTier;
}

bool ShowdownData::HasActiviyToClaim() const {
    return std::ranges::any_of(_instance.Activities,
                               [](const auto& activity) { return activity.Completed && !activity.Claimed; });
}

} // namespace Nimbra
