/*
 * Describes a developer command as an ordinary backend request, made of a command and an optional
 * set of general-purpose arguments. `AddAttributes` sends the command under "command" and the
 * arguments under "data", with an empty object when there are none.
 */
#pragma once

#include "backend/server/requests.h"

namespace Nimbra {

// A command travels as its member's name, so `ScanCar` is sent as "ScanCar". Renaming a member
// changes what the server receives, while reordering the list does not.
NAMED_ENUM(DebugCommands, DeleteCar, DeletePlayer, DepleteCarFuel, Disconnect, RefuelCar, ResetCarScanHistory,
           ResetCarUpgrades, ScanCar, ScanAllCars, SetCurrency, ClearCarStats, UpdateCarStats, ClearPlayerStats,
           UpdatePlayerStats, RefreshOffers, RefreshMissions, RedrawMission, ReplaceMission, ResetMission,
           ClearMissionRedraw, CompleteMission, ClearMissions, CompleteCareerRaces, LevelCarMilestone,
           LevelAllCarMilestones, ResetCarMilestone, ResetAllCarMilestones, ExpireSession, LeaveShowdown, ResetShowdown,
           StartShowdown, EndShowdown, ClearTargetedMissionsHistory, CompleteShowdownActivity, ResetShowdownActivity,
           AddShowdownPoints, ResetShowdownProgressTracker, ResetShowdownActivityTier, OverviewURL, SetActiveMix,
           SetTargetedMission, ClearMigration, RemoveVerifiedPurchase, SetFeature, SetSchoolsOut, CreateAnnouncement,
           ClearAnnouncements, InvalidatePatch, CreateCareerSeason, ClearCareerSeasons, ScheduleProduct,
           ClearProductSchedule, RankUpCar, RankDownCar, UpgradeCar, DowngradeCar, UpdateMixCareer, ResetMixes,
           SelectNextDailyCareer, ResetDailyCareerSelection, SetDailyCareerLimit, EnablePRPlus, DisablePRPlus,
           ClearCareerRaces);

/// A developer's command to the game server. No flow of the game sends one.
struct DebugCommand : TBackendRequest<BackendEvents::DebugCommand> {
    // One shape shared by all commands; the type does not tell which fields a given command uses.
    struct Data {
        void Members(auto& visit) {
            visit("amount", amount);
            visit("type", type);
            visit("condition", condition);
            visit("otherCondition", otherCondition);
            visit("id", id);
            visit("otherId", otherId);
            visit("keys", keys);
            visit("values", values);
        }

        int amount = 0;
        std::string type;
        bool condition = false;
        bool otherCondition = false;
        std::string id;
        std::string otherId;
        std::vector<std::string> keys;
        std::vector<std::string> values;
    };

    void AddAttributes(NLogEventRequest& call) const override;
    // No time limit applies, so a caller that waits for the result cannot count on a timeout to
    // release it.
    bool HasTimeout() const override { return false; }

    // Starts at the value 0, and the list has no neutral member such as `None`, so set it before
    // sending.
    DebugCommands commandType{};
    std::optional<Data> data;
};

} // namespace Nimbra
