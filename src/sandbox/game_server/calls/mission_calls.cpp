/*
 * Keeps a player's missions in a section of the player state and measures them against the
 * statistics of the player's cars. Progress is not added up event by event: Advance works it out
 * anew from the cars' totals, less the total noted when the mission was dealt. The calls that
 * claim or redraw run Advance first, then change the dealt list, then let Report write the whole
 * list into the reply. Follow-ups after races, scans, mini-games and level-ups do the counting in
 * between, and the setup and sync calls are the ones that refill empty places.
 */
#include "sandbox/game_server/call.h"
#include "sandbox/game_server/calls/objective_progress.h"

// Missions: three of each category are dealt, count what the player's cars do from then on, pay on a claim, and can
// be swapped for another once in a while. A running targeted-missions event deals its own City missions first and pays
// a prize once enough of them are claimed.

namespace Sandbox {
namespace {

constexpr int64_t HourMilliseconds = 3'600'000;
// Added to `call.now`, so it has to be in the same milliseconds: 24 * 3,600,000 = 86,400,000.
constexpr int64_t RefreshMilliseconds = 24 * HourMilliseconds;
constexpr int64_t RedrawMilliseconds = 4 * HourMilliseconds;
// A refresh fills up to this number. Finished missions that wait for a claim take up places too,
// so with two of them only one new mission is dealt in that category.
constexpr size_t MissionsPerCategory = 3;

// One mission in the player's hands. Everything about its task stays in the catalogue under `id`;
// only what differs from player to player is kept here.
struct DealtMission {
    void Members(auto& visit) {
        visit("id", id);
        visit("createdAt", createdAt);
        visit("headCreatedAt", headCreatedAt);
        visit("startTotal", startTotal);
        visit("progress", progress);
        visit("completed", completed);
    }

    // Occurs once at most in the dealt list, as Candidates passes over ids that are already there;
    // claims and redraws find the mission by it.
    std::string id;
    int64_t createdAt = 0;
    // Same as `createdAt` for a mission dealt by a refresh. A redraw hands on the value of the
    // mission it replaces, so this stays the time at which the place was first filled.
    int64_t headCreatedAt = 0;
    /// What its objective had counted when it was dealt.
    float startTotal = 0;
    // The count at the last Advance, between 0 and the goal. The next gain is measured from it.
    float progress = 0;
    // Once set it stays set, because Advance passes over finished missions. That also keeps the
    // completion from being counted twice in the player's statistics.
    bool completed = false;
};

struct Missions {
    static constexpr const char* Name = "missions";

    void Members(auto& visit) {
        visit("dealt", dealt);
        visit("refreshEndTime", refreshEndTime);
        visit("redrawEndTime", redrawEndTime);
        visit("dealCount", dealCount);
        visit("targetedProgressId", targetedProgressId);
        visit("targetedProgress", targetedProgress);
        visit("targetedClaimed", targetedClaimed);
    }

    std::vector<DealtMission> dealt;
    // Zero in a new section, so the first setup or sync deals at once.
    int64_t refreshEndTime = 0;
    /// Until then the free redraw is used up.
    int64_t redrawEndTime = 0;
    /// Deals so far, which turn the choice of the next missions.
    int dealCount = 0;
    /// The event that `targetedProgress` counts for.
    std::string targetedProgressId;
    // Goes up together with `targetedClaimed`; both start again when a claim falls in a different
    // event.
    int targetedProgress = 0;
    /// Its missions that have been claimed, which are not dealt again.
    std::vector<std::string> targetedClaimed;
};

struct TargetedEvent {
    /// The scheduled instance, and the catalogue's entry that it is of.
    std::string id;
    // Missions name the type they belong to, while `id` tells one run of the same type from the
    // next.
    std::string type;
    const TargetedMissionDefinition* definition = nullptr;
};

std::string SettingOf(const Call& call, Settings setting) {
    const auto found = call.settings.find(setting);
    return found == call.settings.end() ? "" : found->second;
}

// Both bounds are exclusive: with a start of 1000 and an end of 2000 the event runs from 1001 to
// 1999. A time that is missing or unreadable counts as 0, so an event without an end does not run.
std::optional<TargetedEvent> RunningEvent(const Call& call) {
    const std::string type = SettingOf(call, Settings::ScheduledTargetedMissionsType);
    const TargetedMissionDefinition* definition = call.catalogue.TargetedMissions.Find(type);
    const int64_t start =
        ParseNumber<int64_t>(SettingOf(call, Settings::ScheduledTargetedMissionsStartTimeUTC)).value_or(0);
    const int64_t end =
        ParseNumber<int64_t>(SettingOf(call, Settings::ScheduledTargetedMissionsEndTimeUTC)).value_or(0);
    if (!definition || call.now <= start || call.now >= end)
        return std::nullopt;
    return TargetedEvent{SettingOf(call, Settings::ScheduledTargetedMissionsId), type, definition};
}

bool IsDealt(const Missions& missions, const std::string& id) {
    return std::ranges::find(missions.dealt, id, &DealtMission::id) != missions.dealt.end();
}

/// The missions that could be dealt next into a category, best first: those of a running targeted-missions event,
/// then the others from a place that turns with each deal, and of those first the ones unlike any dealt already.
std::vector<std::string> Candidates(const Call& call, const Missions& missions, MissionCategories category) {
    const std::optional<TargetedEvent> event = RunningEvent(call);
    // The list of claimed missions belongs to the event in `targetedProgressId`. For another run
    // it is ignored, so its missions can be dealt even before the first claim resets that list.
    const bool sameEvent = event && missions.targetedProgressId == event->id;
    std::vector<std::string> targeted;
    std::vector<std::string> regular;
    for (const auto& [id, mission] : call.catalogue.Missions) {
        if (mission.MissionCategory != category || IsDealt(missions, id))
            continue;
        // A mission tied to an event that is not running goes into neither list and so is not
        // dealt.
        if (mission.TargetedMissionsId.empty())
            regular.push_back(id);
        else if (event && mission.TargetedMissionsId == event->type &&
                 !(sameEvent && std::ranges::count(missions.targetedClaimed, id) > 0))
            targeted.push_back(id);
    }
    // The check also keeps the remainder from dividing by zero. With 5 missions and a deal count
    // of 7 the list starts at index 2.
    if (!regular.empty())
        std::ranges::rotate(regular, regular.begin() + missions.dealCount % static_cast<int>(regular.size()));
    // Missions are alike when they share a Name, even under different ids. In a redraw the mission
    // being replaced is still among those dealt, so its likes are put last as well.
    const auto isNew = [&](const std::string& id) {
        return std::ranges::none_of(missions.dealt, [&](const DealtMission& dealt) {
            const MissionDefinition* other = call.catalogue.Missions.Find(dealt.id);
            return other && other->Name == call.catalogue.Missions.at(id).Name;
        });
    };
    // Stable, so that both groups keep the turned order. Those alike are moved back, not dropped,
    // and still serve when nothing else is left.
    std::ranges::stable_partition(regular, isNew);
    targeted.insert(targeted.end(), regular.begin(), regular.end());
    return targeted;
}

const MissionDefinition& DefinitionOf(const Call& call, const DealtMission& mission) {
    const MissionDefinition* definition = call.catalogue.Missions.Find(mission.id);
    Require(definition, "The mission " + mission.id + " is no longer offered");
    return *definition;
}

// The id must be in the catalogue. What the cars did before does not count: if they have 40 wins
// now, a mission for 5 wins is complete at 45.
DealtMission Deal(Call& call, const std::string& id, int64_t headCreatedAt) {
    const MissionDefinition& definition = call.catalogue.Missions.at(id);
    const float total =
        definition.ObjectiveIds.empty() ? 0 : ObjectiveTotal(call.player, definition.ObjectiveIds.front());
    return {.id = id, .createdAt = call.now, .headCreatedAt = headCreatedAt, .startTotal = total};
}

/// Once the period is over, open missions are replaced and the empty places filled; finished ones wait for a claim.
void RefreshIfDue(Call& call, Missions& missions) {
    if (call.now < missions.refreshEndTime)
        return;
    // Finished missions that the catalogue no longer has must go too, since DefinitionOf in the
    // count below would fail on them.
    std::erase_if(missions.dealt, [&](const DealtMission& mission) {
        return !mission.completed || !call.catalogue.Missions.contains(mission.id);
    });
    for (const MissionCategories category : EnumValues<MissionCategories>()) {
        const auto inCategory = [&] {
            return std::ranges::count_if(missions.dealt, [&](const DealtMission& mission) {
                return DefinitionOf(call, mission).MissionCategory == category;
            });
        };
        while (static_cast<size_t>(inCategory()) < MissionsPerCategory) {
            // Worked out again for each place, because the mission just dealt is no longer a
            // candidate and changes which others are unlike it.
            const std::vector<std::string> candidates = Candidates(call, missions, category);
            // Without this a category with too few missions would keep the loop running forever.
            if (candidates.empty())
                break;
            missions.dealt.push_back(Deal(call, candidates.front(), call.now));
        }
    }
    // Moves on once for a whole refresh, however many missions it dealt.
    ++missions.dealCount;
    // Counted from now and not from the old end, so a player who stays away for a week gets one
    // refresh, not seven.
    missions.refreshEndTime = call.now + RefreshMilliseconds;
}

/// Brings every open mission up to what the cars have counted, and gives each one's gain by id.
std::map<std::string, float> Advance(Call& call, Missions& missions) {
    std::map<std::string, float> gains;
    for (DealtMission& mission : missions.dealt) {
        const MissionDefinition* definition = call.catalogue.Missions.Find(mission.id);
        if (mission.completed || !definition || definition->ObjectiveIds.empty())
            continue;
        // The goal and the total both go by the first objective; further ones are not counted.
        const float goal = ObjectiveGoal(call.catalogue, definition->ObjectiveIds);
        const float counted = ObjectiveTotal(call.player, definition->ObjectiveIds.front()) - mission.startTotal;
        // With a start of 40, a total of 47 and a goal of 5, the count of 7 is held at 5. A total
        // that has fallen below the start gives 0.
        const float progress = std::clamp(counted, 0.f, goal);
        if (progress > mission.progress)
            gains[mission.id] = progress - mission.progress;
        mission.progress = progress;
        // A goal of 0 means that the catalogue lacks the objective; without the first test, 0 >= 0
        // would complete such a mission at once.
        mission.completed = goal > 0 && progress >= goal;
        if (mission.completed)
            call.player.stats[PlayerStats::PlayerMissionsComplete] += 1;
    }
    return gains;
}

void Report(Call& call, const Missions& missions, const std::map<std::string, float>& gains) {
    ServerMissionUpdate& update = call.reply.missionsUpdate;
    // The list is sent whole, so a mission that was claimed or replaced is simply absent from it.
    update.update = ServerUpdates::Full;
    update.missions.clear();
    for (const DealtMission& mission : missions.dealt) {
        const MissionDefinition* definition = call.catalogue.Missions.Find(mission.id);
        const auto gain = gains.find(mission.id);
        const float delta = gain == gains.end() ? 0 : gain->second;
        ServerMission& reported = update.missions.emplace_back();
        reported.id = mission.id;
        reported.createdAt = mission.createdAt;
        reported.headCreatedAt = mission.headCreatedAt;
        reported.completed = mission.completed;
        reported.progressed = delta > 0;
        // A mission that has left the catalogue is still reported, but without an objective.
        if (definition && !definition->ObjectiveIds.empty())
            reported.objectives.push_back({definition->ObjectiveIds.front(), mission.progress, delta});
    }
    update.refreshEndTime = missions.refreshEndTime;
    update.redrawEndTime = missions.redrawEndTime;
    update.targetedProgress = missions.targetedProgress;
    update.targetedProgressId = missions.targetedProgressId;
}

} // namespace

// Outside the unnamed namespace, so that other sources can call it. It neither refreshes nor
// counts: it reports what is stored, with no gains.
void ReportMissions(Call& call) {
    Report(call, call.player.Section<Missions>(), {});
}

namespace {

void DealAndReport(Call& call) {
    Missions& missions = call.player.Section<Missions>();
    RefreshIfDue(call, missions);
    // Advance is an argument here, so it has finished before Report reads the missions that it
    // changes. Missions just dealt show no gain, as their start total was taken a moment ago.
    Report(call, missions, Advance(call, missions));
}
REGISTER_FOLLOW_UP(Setup, DealAndReport);
REGISTER_CALL(SyncMissions, DealAndReport);

/// After anything that can move a car's statistics.
void CountTowardsMissions(Call& call) {
    Missions& missions = call.player.Section<Missions>();
    // When nothing was gained, the missions in the reply are left untouched.
    if (const std::map<std::string, float> gains = Advance(call, missions); !gains.empty())
        Report(call, missions, gains);
}
REGISTER_FOLLOW_UP(CampaignEnd, CountTowardsMissions);
REGISTER_FOLLOW_UP(LoopwayEnd, CountTowardsMissions);
REGISTER_FOLLOW_UP(MiniGameEnd, CountTowardsMissions);
REGISTER_FOLLOW_UP(CarLevelUp, CountTowardsMissions);
REGISTER_FOLLOW_UP(CarScan, CountTowardsMissions);

void CountTargetedClaim(Call& call, Missions& missions, const std::string& id, const MissionDefinition& definition) {
    const std::optional<TargetedEvent> event = RunningEvent(call);
    if (!event || definition.TargetedMissionsId != event->type)
        return;
    // The first claim in a new run drops the count and the list of the run before.
    if (missions.targetedProgressId != event->id) {
        missions.targetedProgressId = event->id;
        missions.targetedProgress = 0;
        missions.targetedClaimed.clear();
    }
    missions.targetedClaimed.push_back(id);
    // Tested for equality so that the prize is paid once: with a goal of 5 the fifth claim pays
    // and the sixth does not.
    if (++missions.targetedProgress == event->definition->RewardGoalCount)
        call.Grant(event->definition->Rewards);
}

void ClaimMission(Call& call) {
    Missions& missions = call.player.Section<Missions>();
    // Counting first lets a mission be claimed in the very call that finds its goal met.
    const std::map<std::string, float> gains = Advance(call, missions);
    const std::string id = call.Get<std::string>("missionId");
    const auto mission = std::ranges::find(missions.dealt, id, &DealtMission::id);
    RequireInSync(mission != missions.dealt.end(), "No such mission");
    RequireInSync(mission->completed, "The mission is not complete");
    const MissionDefinition definition = DefinitionOf(call, *mission);

    call.Grant(definition.Rewards);
    // Ends the use of the iterator, so the steps below work from the id and the copied definition.
    // The place stays empty until the next refresh.
    missions.dealt.erase(mission);
    call.player.stats[PlayerStats::PlayerMissionsClaimed] += 1;
    CountTargetedClaim(call, missions, id, definition);
    Report(call, missions, gains);
}
REGISTER_CALL(MissionClaim, ClaimMission);

void RedrawMission(Call& call) {
    Missions& missions = call.player.Section<Missions>();
    const std::map<std::string, float> gains = Advance(call, missions);
    RequireInSync(call.now >= missions.redrawEndTime, "The free redraw is not due yet");
    const auto mission = std::ranges::find(missions.dealt, call.Get<std::string>("missionId"), &DealtMission::id);
    RequireInSync(mission != missions.dealt.end(), "No such mission");
    RequireInSync(!mission->completed, "A finished mission is claimed, not redrawn");
    // The old mission is still in the dealt list at this point, which keeps it from being drawn as
    // its own replacement.
    const std::vector<std::string> candidates =
        Candidates(call, missions, DefinitionOf(call, *mission).MissionCategory);
    Require(!candidates.empty(), "There is no other mission to deal");

    *mission = Deal(call, candidates.front(), mission->headCreatedAt);
    // Turns the order, so that the next redraw starts from another place in the list.
    ++missions.dealCount;
    missions.redrawEndTime = call.now + RedrawMilliseconds;
    Report(call, missions, gains);
}
REGISTER_CALL(MissionRedraw, RedrawMission);

} // namespace
} // namespace Sandbox
