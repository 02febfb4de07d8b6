/*
 * Tracks the current showdown from server updates and the clock, and loads what its teams need on
 * screen. FullUpdate stores the showdown, marks the teams in use and raises one of two events: the
 * showdown changed, or team assets are missing. LoadTeamResourcesAsync fills those gaps, announces
 * the change and then brings in prize cars. Between updates, Update watches the state derived from
 * the end time and sets the resync flag at certain transitions.
 */
#include "gamedata/showdowns/showdown_manager.h"

#include "app/core/routine_runner.h"
#include "backend/server_clock.h"
#include "carview/showroom/garage.h"
#include "gamedata/catalogue/definitions.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
namespace {

constexpr const char* TeamAssetFolder = "Definitions/ShowdownTeamDefinitions/";

struct ShowdownEvents {
    Event<> updated;
    Event<> assetLoadRequired;
};

bool AreShowdownsEnabled() {
    return PlayerInventory::GetUserSettingBool(UserSettings::ShowdownsEnabled);
}

} // namespace

Event<>& ShowdownManager::ShowdownsUpdated() {
    return Global<ShowdownEvents>().updated;
}

Event<>& ShowdownManager::ShowdownAssetLoadRequired() {
    return Global<ShowdownEvents>().assetLoadRequired;
}

void ShowdownManager::Update() {
    // The very instant of the end reads as inactive, and must not hide the step from running to finished.
    if (const State state = GetShowdownState(); state != State::Inactive || !ShowdownValid()) {
        // A claimed result leaves no showdown in the record; the one that has begun since is asked for once, or
        // the player would not meet it before the next race or start.
        _resyncDue |= (state == State::FinishedClaimable && _lastState == State::ActiveTeamSelected) ||
                      (state == State::FinishedUnclaimable && _lastState != state) ||
                      (state == State::Inactive && _lastState == State::FinishedClaimable);
        // Written after the comparisons, so each transition is noticed once, while the |= above
        // keeps a resync that is already due.
        _lastState = state;
    }
    ServerSyncedFeature::Update();
}

void ShowdownManager::FullUpdate(const ServerShowdownUpdate& update) {
    CacheUserSetting();
    _supportedClient = update.unsupportedShowdownId.empty();
    // Without an end time, or with an id that this client does not support, this is false and the
    // previous _activeShowdown is left as it was.
    _everBeenAShowdown = update.endTime > 0 && _supportedClient;
    if (_everBeenAShowdown)
        _activeShowdown = ShowdownInstanceData(update);

    // Marks afresh which teams are in use, so that the unload below releases just those that the
    // update no longer lists. The index operator adds an entry without a definition for a team
    // seen for the first time, which then counts as lacking its asset.
    for (auto& [team, resource] : _teamResources)
        resource.CurrentlyUsed = false;
    bool lacksAsset = false;
    for (const ServerShowdownTeam& team : update.teams) {
        TeamResource& resource = _teamResources[team.team];
        resource.CurrentlyUsed = true;
        lacksAsset |= !resource.Definition;
    }
    UnloadTeamResources(false);
    (lacksAsset ? ShowdownAssetLoadRequired() : ShowdownsUpdated())();
}

void ShowdownManager::ProcessShowdownRewards(const ServerStateUpdate& update) {
    PlayerInventory::PlayerNotifications& pending = PlayerInventory::PendingNotifications();
    for (const ServerShowdownActivity& activity : update.showdownUpdate.activities) {
        if (activity.progressed && activity.completed && Catalogue().ShowdownActivities.contains(activity.id))
            pending.Activities.push_back(
                std::make_shared<ShowdownActivityData>(ShowdownActivityInstanceData(activity)));
    }
    // Points are announced from a partial delta only; for other kinds of currency update none are
    // queued.
    if (update.currenciesUpdate.update != ServerUpdates::PartialDelta)
        return;
    // A key missing from the map reads as 0 and is left out by the check.
    if (const int points = update.currenciesUpdate.ToDictionary()[RewardKey(Currencies::Showdown)]; points > 0)
        pending.Rewards.emplace_back(Currencies::Showdown, points);
}

ShowdownManager::State ShowdownManager::GetShowdownState() const {
    if (IsShowdownInProgress())
        return ClientHasChosenTeam() ? State::ActiveTeamSelected : State::ActiveTeamNotSelected;
    if (ShowdownHasFinished())
        return ClientHasChosenTeam() ? State::FinishedClaimable : State::FinishedUnclaimable;
    return State::Inactive;
}

// This and ShowdownHasFinished both compare strictly, so at the exact end time neither holds and
// the state is Inactive.
bool ShowdownManager::IsShowdownInProgress() const {
    return ShowdownValid() && _activeShowdown.EndTime > ServerTime();
}

bool ShowdownManager::ShowdownHasFinished() const {
    return ShowdownValid() && _activeShowdown.EndTime < ServerTime();
}

bool ShowdownManager::NeedsToShowTeamSelect() const {
    return GetShowdownState() == State::ActiveTeamNotSelected && AreShowdownsEnabled();
}

// A finished showdown keeps its button only for a player who had joined a team, as that result can
// still be claimed.
bool ShowdownManager::ShowHomeScreenButton() const {
    const State state = GetShowdownState();
    return state != State::Inactive && state != State::FinishedUnclaimable && AreShowdownsEnabled();
}

TimeSpan ShowdownManager::TimeUntilShowdownEnd() const {
    return ShowdownValid() ? TimeUntil(_activeShowdown.EndTime) : TimeSpan::max();
}

std::shared_ptr<ShowdownTeamDefinition> ShowdownManager::GetTeamDefinition(ShowdownTeams team) const {
    const TeamResource* resource = _teamResources.Find(team);
    return resource ? resource->Definition : nullptr;
}

Routine ShowdownManager::LoadTeamResourcesAsync() {
    if (!_assetLoadInProgress.expired())
        co_return;
    // The routine owns the only strong reference and the member just observes it, so the guard
    // lifts by itself whichever way the routine ends. A call made while prize cars are still
    // loading returns at once.
    const auto inProgress = std::make_shared<bool>();
    _assetLoadInProgress = inProgress;

    std::vector<ShowdownTeams> loaded;
    for (auto& [team, resource] : _teamResources) {
        const TeamDefinition* definition = Catalogue().Teams.Find(team);
        if (resource.Definition || !definition)
            continue;
        resource.Definition = Resources::Load<ShowdownTeamDefinition>(TeamAssetFolder + definition->ResourceId);
        if (resource.Definition)
            loaded.push_back(team);
    }
    // The update that asked for these looks told nobody of its showdown: a new pair of teams that arrives while the
    // front end is up would stay out of sight until the next update.
    if (!loaded.empty())
        ShowdownsUpdated()();
    // Walking the local list keeps this loop valid if an update changes _teamResources during a
    // wait.
    for (const ShowdownTeams team : loaded)
        co_await LoadPrizeCar(team);
}

Routine ShowdownManager::LoadMissingPrizeCarsAsync() {
    // Both teams are copied before the first wait; LoadPrizeCar checks each again against the
    // showdown that is current by then.
    for (const ShowdownTeams team : {_activeShowdown.TeamA.Team, _activeShowdown.TeamB.Team}) {
        if (GetTeamDefinition(team))
            co_await LoadPrizeCar(team);
    }
}

Routine ShowdownManager::LoadPrizeCar(ShowdownTeams team) {
    // Team A's prize stands on the left of the showroom's showdown set and team B's on the right, whichever of the two
    // this run loaded.
    const bool left = team == _activeShowdown.TeamA.Team;
    if (!GarageService || (!left && team != _activeShowdown.TeamB.Team))
        co_return;
    const ShowdownTeamData data(left ? _activeShowdown.TeamA : _activeShowdown.TeamB);
    const std::optional<RewardData> prize = data.Prize();
    if (!prize)
        co_return;
    const auto slot = left ? Garage::CarSlot::ShowdownLeft : Garage::CarSlot::ShowdownRight;
    co_await RoutineRunner::StartRoutine(GarageService->LoadCar(NewResult(), prize->Type, slot, true));
}

// Only the definition is released. The entry stays, so a team that comes back is found without one
// and FullUpdate asks for a load.
void ShowdownManager::UnloadTeamResources(bool unloadAll) {
    for (auto& [team, resource] : _teamResources) {
        if (unloadAll || !resource.CurrentlyUsed)
            resource.Definition = nullptr;
    }
}

} // namespace Nimbra
