#pragma once

#include "backend/server/server_synced_feature.h"
#include "gamedata/showdowns/showdown_data.h"

namespace Nimbra {

class Garage;

/// The showdown that the server last reported, and the assets of its teams.
class ShowdownManager : public ServerSyncedFeature<RequestSyncShowdowns> {
public:
    NESTED_NAMED_ENUM(State, Inactive, ActiveTeamNotSelected, ActiveTeamSelected, FinishedClaimable,
                      FinishedUnclaimable);

    /// After a full update one of the two is raised: the second when a team's asset is not loaded.
    static Event<>& ShowdownsUpdated();
    static Event<>& ShowdownAssetLoadRequired();

    explicit ShowdownManager(UserSettings gate) : ServerSyncedFeature(gate) {}

    void Update() override;
    void FullUpdate(const ServerShowdownUpdate& update);
    /// Queues notifications for the activities that the update completed and the points that it brought.
    void ProcessShowdownRewards(const ServerStateUpdate& update);

    /// The last one that this game supports; it stays readable once it is over.
    const ShowdownInstanceData& ActiveShowdown() const { return _activeShowdown; }
    bool EverBeenAShowdown() const { return _everBeenAShowdown; }
    bool SupportedClient() const { return _supportedClient; }

    State GetShowdownState() const;
    bool ShowdownValid() const { return _supportedClient && _everBeenAShowdown; }
    bool IsShowdownInProgress() const;
    bool ShowdownHasFinished() const;
    bool ClientHasChosenTeam() const { return _activeShowdown.HasChosenTeam; }
    bool NeedsToShowTeamSelect() const;
    bool ShowHomeScreenButton() const;
    /// The largest span when there is no showdown.
    TimeSpan TimeUntilShowdownEnd() const;

    /// Null while it is not loaded.
    std::shared_ptr<ShowdownTeamDefinition> GetTeamDefinition(ShowdownTeams team) const;
    /// Loads the missing assets and, if there is a showroom, those teams' prize cars.
    Routine LoadTeamResourcesAsync();
    /// Loads the prize cars of the teams whose looks are loaded into the showroom, where one is missing, as after a
    /// download has brought their content.
    Routine LoadMissingPrizeCarsAsync();
    void UnloadTeamResources(bool unloadAll);

    bool NeedsResync() const override { return _resyncDue; }
    void OnInventoryChanged() override { TestForResynceAfterEnabling(); }

    /// Set by the front end while it is active.
    Ref<Garage> GarageService;
    /// The activity or tracker claim in flight, which the screens share so that there is only one.
    std::shared_ptr<BackendResult> ShowdownClaimRequestResult;

private:
    struct TeamResource {
        std::shared_ptr<ShowdownTeamDefinition> Definition;
        bool CurrentlyUsed = false;
    };

    void OnSyncRequested() override { _resyncDue = false; }
    Routine LoadPrizeCar(ShowdownTeams team);

    ShowdownInstanceData _activeShowdown;
    bool _everBeenAShowdown = false;
    bool _supportedClient = false;
    OrderedMap<ShowdownTeams, TeamResource> _teamResources;
    State _lastState = State::Inactive;
    bool _resyncDue = false;
    /// Expires when the routine that loads ends or is stopped.
    std::weak_ptr<void> _assetLoadInProgress;
};

} // namespace Nimbra
