#include "backend/server/debug_command.h"
#include "sandbox/game_server/call.h"
#include "sandbox/game_server/calls/objective_progress.h"
#include "sandbox/game_server/car_progress.h"

// Showdowns: back-to-back contests of two of the catalogue's teams, each three days long, on the server's clock. A
// player joins one team, earns points by racing and by finishing the showdown's activities (four of each tier, the
// higher tiers bought open with gems), claims rewards along the points tracker and, once the contest is over, the
// prize of the winners or the reward of the losers. Each team's score is a crowd of other drivers, whose points grow
// steadily over the contest, and the points of the players who joined it.

namespace Sandbox {
namespace {

constexpr int64_t DayMilliseconds = 86'400'000;
constexpr int64_t ShowdownMilliseconds = 3 * DayMilliseconds;
/// The first showdown began at 2026-01-05 00:00 UTC.
constexpr int64_t FirstShowdownStart = 1'767'571'200'000;
/// Points for every race or game played while in a team.
constexpr int PointsPerRace = 5;
constexpr int LoserSoftCurrency = 1000;
constexpr int64_t ActivitiesPerTier = 4;

int64_t FloorDivide(int64_t value, int64_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

int64_t FloorModulo(int64_t value, int64_t divisor) {
    return value - FloorDivide(value, divisor) * divisor;
}

struct ActivityProgress {
    void Members(auto& visit) {
        visit("id", id);
        visit("startTotal", startTotal);
        visit("progress", progress);
        visit("completed", completed);
        visit("claimed", claimed);
    }

    std::string id;
    /// What its objective had counted when its tier opened.
    float startTotal = 0;
    float progress = 0;
    bool completed = false;
    bool claimed = false;
};

/// The player's share of the showdowns.
struct PlayerShowdown {
    static constexpr const char* Name = "showdown";

    void Members(auto& visit) {
        visit("joined", joined);
        visit("number", number);
        visit("team", team);
        visit("tier", tier);
        visit("nextTrackerIndex", nextTrackerIndex);
        visit("activities", activities);
        visit("scheduleShift", scheduleShift);
    }

    /// In a team of the showdown `number`, whose result is not claimed yet.
    bool joined = false;
    int64_t number = 0;
    ShowdownTeams team{};
    /// The highest open tier of activities.
    Tiers tier = Tiers::Bronze;
    int nextTrackerIndex = 0;
    std::vector<ActivityProgress> activities;
    /// Milliseconds by which developer commands moved this player's schedule.
    int64_t scheduleShift = 0;
};

/// One showdown of the schedule.
struct Contest {
    int64_t number = 0;
    int64_t start = 0;
    int64_t end = 0;
    std::array<ShowdownTeams, 2> teams{};
};

class Schedule {
public:
    Schedule(const Call& call, const PlayerShowdown& record) : _call(call), _shift(record.scheduleShift) {
        for (const auto& [team, definition] : call.catalogue.Teams)
            _teams.push_back(team);
    }

    bool Exists() const { return _teams.size() >= 2; }
    int64_t NumberAt(int64_t time) const {
        return FloorDivide(time - FirstShowdownStart - _shift, ShowdownMilliseconds);
    }

    /// The teams take turns in pairs, in the catalogue's order.
    Contest Get(int64_t number) const {
        const int64_t start = FirstShowdownStart + _shift + number * ShowdownMilliseconds;
        const auto count = static_cast<int64_t>(_teams.size());
        const auto teamAt = [&](int64_t index) { return _teams[static_cast<size_t>(FloorModulo(index, count))]; };
        return {number, start, start + ShowdownMilliseconds, {teamAt(2 * number), teamAt(2 * number + 1)}};
    }

    Contest Current() const { return Get(NumberAt(_call.now)); }

private:
    const Call& _call;
    int64_t _shift;
    std::vector<ShowdownTeams> _teams;
};

bool IsRunning(const Call& call, const Contest& contest) {
    return call.now >= contest.start && call.now < contest.end;
}

/// The showdown's activities, tier by tier from Bronze, four to a tier: the game finds the activity of a tier's slot
/// at slot + tier * 4. Each showdown takes the next four of a tier's activities in the catalogue's order, so that
/// they change from one showdown to the next; a tier with fewer leaves its last places empty.
std::vector<std::string> ActivitiesOf(const Call& call, int64_t number) {
    std::vector<std::string> chosen;
    for (const Tiers tier : EnumValues<Tiers>()) {
        std::vector<std::string> ofTier;
        for (const auto& [id, activity] : call.catalogue.ShowdownActivities) {
            if (activity.Tier == tier)
                ofTier.push_back(id);
        }
        const auto count = std::ssize(ofTier);
        for (int64_t slot = 0; slot < ActivitiesPerTier; ++slot) {
            chosen.push_back(slot < count ? ofTier[static_cast<size_t>(FloorModulo(number + slot, count))]
                                          : std::string());
        }
    }
    return chosen;
}

/// The prize of the winners: enough blueprints of a car that the store does not sell to build it.
RewardMap PrizeOf(const Call& call, const Contest& contest, size_t side) {
    std::vector<int64_t> exclusive;
    for (const auto& [apn, car] : call.catalogue.Cars) {
        if (!car.Purchasable && call.catalogue.CarSeries.at(car.Series).UnlockCost > 0)
            exclusive.push_back(apn);
    }
    if (exclusive.empty())
        return {};
    std::ranges::sort(exclusive);
    const int64_t apn = exclusive[static_cast<size_t>(
        FloorModulo(2 * contest.number + static_cast<int64_t>(side), std::ssize(exclusive)))];
    return {{apn, call.catalogue.CarSeries.at(call.catalogue.Cars.at(apn).Series).UnlockCost}};
}

size_t SideOf(const PlayerShowdown& record, const Contest& contest) {
    return record.team == contest.teams[0] ? 0 : 1;
}

/// What an activity pays: a showdown prize reward stands for that many blueprints of the prize car of the player's
/// team.
RewardMap ActivityRewards(const Call& call, const PlayerShowdown& record, const Contest& contest,
                          const ShowdownActivityDefinition& activity) {
    RewardMap rewards;
    for (const auto& [key, amount] : activity.Rewards) {
        if (key != RewardKey(Currencies::ShowdownPrize)) {
            rewards[key] += amount;
            continue;
        }
        for (const auto& [car, count] : PrizeOf(call, contest, SideOf(record, contest)))
            rewards[car] += amount;
    }
    return rewards;
}

const ShowdownProgressTrackerDefinition* Tracker(const Call& call) {
    return call.catalogue.ShowdownProgressTrackers.empty() ? nullptr
                                                           : &call.catalogue.ShowdownProgressTrackers.begin()->second;
}

/// The other drivers' points: each crowd reaches its total at the end, and the totals take turns in leading.
float CrowdScore(const Call& call, const Contest& contest, size_t side) {
    const int64_t turn = FloorModulo(contest.number, 3);
    const double total = side == 0 ? 600 + 100 * turn : 750 - 100 * turn;
    const double elapsed = std::clamp(static_cast<double>(call.now - contest.start) / ShowdownMilliseconds, 0.0, 1.0);
    return static_cast<float>(std::floor(total * elapsed));
}

int Points(const Call& call) {
    const auto found = call.player.currencies.find(RewardKey(Currencies::Showdown));
    return found == call.player.currencies.end() ? 0 : found->second;
}

bool IsMember(const PlayerShowdown& record, const Contest& contest, ShowdownTeams team) {
    return record.joined && record.number == contest.number && record.team == team;
}

float Score(const Call& call, const PlayerShowdown& record, const Contest& contest, size_t side) {
    const bool member = IsMember(record, contest, contest.teams[side]);
    return CrowdScore(call, contest, side) + (member ? static_cast<float>(Points(call)) : 0.f);
}

/// The winners as the game shows them: team A only when it is strictly ahead.
size_t WinningSide(const Call& call, const PlayerShowdown& record, const Contest& contest) {
    return Score(call, record, contest, 0) > Score(call, record, contest, 1) ? 0 : 1;
}

/// The showdown that the player takes part in: the joined one until its result is claimed, else the current one.
Contest ShownContest(const Call& call, const PlayerShowdown& record) {
    const Schedule schedule(call, record);
    return record.joined ? schedule.Get(record.number) : schedule.Current();
}

bool IsOpen(const Call& call, const PlayerShowdown& record, const ActivityProgress& activity) {
    const ShowdownActivityDefinition* definition = call.catalogue.ShowdownActivities.Find(activity.id);
    return definition && definition->Tier <= record.tier;
}

void StartCounting(Call& call, ActivityProgress& activity) {
    const ShowdownActivityDefinition& definition = call.catalogue.ShowdownActivities.at(activity.id);
    activity.startTotal =
        definition.ObjectiveIds.empty() ? 0 : ObjectiveTotal(call.player, definition.ObjectiveIds.front());
    activity.progress = 0;
    activity.completed = activity.claimed = false;
}

/// Brings the open activities of a running showdown up to what the cars have counted, and gives each one's gain.
std::map<std::string, float> Advance(Call& call, PlayerShowdown& record) {
    std::map<std::string, float> gains;
    if (!record.joined || !IsRunning(call, ShownContest(call, record)))
        return gains;
    for (ActivityProgress& activity : record.activities) {
        const ShowdownActivityDefinition* definition = call.catalogue.ShowdownActivities.Find(activity.id);
        if (activity.completed || !definition || definition->ObjectiveIds.empty() || !IsOpen(call, record, activity))
            continue;
        const float goal = ObjectiveGoal(call.catalogue, definition->ObjectiveIds);
        const float counted = ObjectiveTotal(call.player, definition->ObjectiveIds.front()) - activity.startTotal;
        const float progress = std::clamp(counted, 0.f, goal);
        if (progress > activity.progress)
            gains[activity.id] = progress - activity.progress;
        activity.progress = progress;
        activity.completed = goal > 0 && progress >= goal;
    }
    return gains;
}

ServerAnyCurrenciesUpdate ToUpdate(const RewardMap& rewards) {
    ServerAnyCurrenciesUpdate update;
    for (const auto& [key, amount] : rewards)
        update.Set(RewardKeyText(key), amount);
    return update;
}

void Report(Call& call, const PlayerShowdown& record, const std::map<std::string, float>& gains = {}) {
    ServerShowdownUpdate& update = call.reply.showdownUpdate;
    update = {};
    update.update = ServerUpdates::Full;
    const Schedule schedule(call, record);
    if (!schedule.Exists())
        return;

    const Contest contest = ShownContest(call, record);
    const bool joined = record.joined && record.number == contest.number;
    update.endTime = contest.end;
    update.activityTier = joined ? record.tier : Tiers::Bronze;
    update.nextProgressTrackerIndex = joined ? record.nextTrackerIndex : 0;
    if (const ShowdownProgressTrackerDefinition* tracker = Tracker(call))
        update.progressTrackerId = tracker->Id;
    update.loserRewards = ToUpdate({{RewardKey(Currencies::Soft), LoserSoftCurrency}});
    for (size_t side = 0; side < contest.teams.size(); ++side) {
        ServerShowdownTeam& team = update.teams.emplace_back();
        team.team = contest.teams[side];
        team.member = IsMember(record, contest, team.team);
        team.score = Score(call, record, contest, side);
        team.winnerRewards = ToUpdate(PrizeOf(call, contest, side));
    }

    for (const std::string& id : ActivitiesOf(call, contest.number)) {
        ServerShowdownActivity& reported = update.activities.emplace_back();
        reported.id = id;
        if (id.empty())
            continue;
        const auto progress = std::ranges::find(record.activities, id, &ActivityProgress::id);
        const ShowdownActivityDefinition& definition = call.catalogue.ShowdownActivities.at(id);
        reported.objective.id = definition.ObjectiveIds.empty() ? "" : definition.ObjectiveIds.front();
        if (!joined || progress == record.activities.end())
            continue;
        const auto gain = gains.find(id);
        reported.objective.progress = progress->progress;
        reported.objective.progressDelta = gain == gains.end() ? 0 : gain->second;
        reported.progressed = reported.objective.progressDelta > 0;
        reported.completed = progress->completed;
        reported.claimed = progress->claimed;
    }
}

} // namespace

void ReportShowdown(Call& call) {
    Report(call, call.player.Section<PlayerShowdown>());
}

namespace {

void AdvanceAndReport(Call& call) {
    PlayerShowdown& record = call.player.Section<PlayerShowdown>();
    Report(call, record, Advance(call, record));
}
REGISTER_FOLLOW_UP(Setup, AdvanceAndReport);
REGISTER_CALL(SyncShowdowns, AdvanceAndReport);
REGISTER_CALL(ShowdownScore, AdvanceAndReport);
REGISTER_FOLLOW_UP(CarLevelUp, AdvanceAndReport);
REGISTER_FOLLOW_UP(CarScan, AdvanceAndReport);

/// A race or game played in a running showdown earns points as well as counting towards its activities.
void CountRaceTowardsShowdown(Call& call) {
    PlayerShowdown& record = call.player.Section<PlayerShowdown>();
    if (record.joined && IsRunning(call, ShownContest(call, record)))
        call.Grant(RewardKey(Currencies::Showdown), PointsPerRace);
    Report(call, record, Advance(call, record));
}
REGISTER_FOLLOW_UP(CampaignEnd, CountRaceTowardsShowdown);
REGISTER_FOLLOW_UP(LoopwayEnd, CountRaceTowardsShowdown);
REGISTER_FOLLOW_UP(MiniGameEnd, CountRaceTowardsShowdown);

/// Refuses unless the player is in a team of a showdown that is still running.
Contest RunningJoinedContest(Call& call, const PlayerShowdown& record) {
    RequireInSync(record.joined, "The player is in no showdown team");
    const Contest contest = ShownContest(call, record);
    RequireInSync(IsRunning(call, contest), "The showdown is over");
    return contest;
}

/// Joins a team of the running showdown, from nothing: the points of an earlier showdown do not carry over.
void StartShowdown(Call& call) {
    PlayerShowdown& record = call.player.Section<PlayerShowdown>();
    const Schedule schedule(call, record);
    Require(schedule.Exists(), "There is no showdown");
    RequireInSync(!record.joined || record.number == schedule.Current().number,
                  "The result of the last showdown is not claimed yet");
    RequireInSync(!record.joined, "The player is in a team already");
    const Contest contest = schedule.Current();
    const std::optional<ShowdownTeams> team = ParseEnumKey<ShowdownTeams>(call.Get<std::string>("team"));
    Require(team.has_value(), "No such team");
    RequireInSync(std::ranges::count(contest.teams, *team) > 0, "The team is not in this showdown");

    record.joined = true;
    record.number = contest.number;
    record.team = *team;
    record.tier = Tiers::Bronze;
    record.nextTrackerIndex = 0;
    record.activities.clear();
    for (const std::string& id : ActivitiesOf(call, contest.number)) {
        if (!id.empty())
            StartCounting(call, record.activities.emplace_back(ActivityProgress{.id = id}));
    }
    call.player.currencies[RewardKey(Currencies::Showdown)] = 0;
    Report(call, record);
}
REGISTER_CALL(ShowdownStart, StartShowdown);

/// Pays the finished showdown's result once. The reply leaves the next showdown out, so that the game still shows
/// the one whose result it pays; the next sync brings the next one.
void EndShowdown(Call& call) {
    PlayerShowdown& record = call.player.Section<PlayerShowdown>();
    RequireInSync(record.joined, "There is no showdown result to claim");
    const Contest contest = Schedule(call, record).Get(record.number);
    RequireInSync(call.now >= contest.end, "The showdown is not over yet");

    const size_t side = SideOf(record, contest);
    if (WinningSide(call, record, contest) == side)
        call.Grant(PrizeOf(call, contest, side));
    else
        call.Grant(RewardKey(Currencies::Soft), LoserSoftCurrency);
    ApplyBlueprints(call.player, call.catalogue, call.now);
    record.joined = false;
    call.reply.showdownUpdate = {};
    call.reply.showdownUpdate.update = ServerUpdates::Full;
}
REGISTER_CALL(ShowdownEnd, EndShowdown);

void ClaimActivity(Call& call) {
    PlayerShowdown& record = call.player.Section<PlayerShowdown>();
    const Contest contest = RunningJoinedContest(call, record);
    const std::map<std::string, float> gains = Advance(call, record);
    const auto activity =
        std::ranges::find(record.activities, call.Get<std::string>("activityId"), &ActivityProgress::id);
    RequireInSync(activity != record.activities.end(), "The activity is not in this showdown");
    RequireInSync(IsOpen(call, record, *activity), "The activity's tier is not open");
    RequireInSync(activity->completed, "The activity is not complete");
    RequireInSync(!activity->claimed, "The activity is claimed already");

    activity->claimed = true;
    call.Grant(ActivityRewards(call, record, contest, call.catalogue.ShowdownActivities.at(activity->id)));
    ApplyBlueprints(call.player, call.catalogue, call.now);
    Report(call, record, gains);
}
REGISTER_CALL(ShowdownActivityClaim, ClaimActivity);

/// Opens the tier after the highest open one, for its price. The reply's tier names the one opened.
void UnlockActivityTier(Call& call) {
    PlayerShowdown& record = call.player.Section<PlayerShowdown>();
    RunningJoinedContest(call, record);
    const std::map<std::string, float> gains = Advance(call, record);
    const auto next = static_cast<size_t>(record.tier) + 1;
    RequireInSync(next < EnumValues<Tiers>().size(), "Every tier is open");
    const Tiers tier = EnumValues<Tiers>()[next];
    const ShowdownActivityTierDefinition* definition = call.catalogue.ShowdownActivityTiers.Find(tier);
    Require(definition, "The tier cannot be opened");

    for (const auto& [key, amount] : definition->unlockCost)
        call.Spend(key, amount);
    record.tier = tier;
    for (ActivityProgress& activity : record.activities) {
        if (call.catalogue.ShowdownActivities.at(activity.id).Tier == tier)
            StartCounting(call, activity);
    }
    Report(call, record, gains);
}
REGISTER_CALL(ShowdownActivityTierUnlock, UnlockActivityTier);

/// Pays every tracker reward from the first unclaimed one up to the last threshold that the points have reached,
/// also after the showdown ended, until its result is claimed.
void ClaimProgressTracker(Call& call) {
    PlayerShowdown& record = call.player.Section<PlayerShowdown>();
    RequireInSync(record.joined, "The player is in no showdown team");
    const ShowdownProgressTrackerDefinition* tracker = Tracker(call);
    Require(tracker != nullptr, "The showdown has no tracker");
    const std::map<std::string, float> gains = Advance(call, record);

    const int points = Points(call);
    int claimed = 0;
    for (auto index = static_cast<size_t>(std::max(record.nextTrackerIndex, 0));
         index < tracker->ProgressRewards.size() && tracker->ProgressRewards[index].Threshold <= points; ++index) {
        const ProgressRewardDefinition& reward = tracker->ProgressRewards[index];
        call.Grant(reward.Reward, reward.RewardCount);
        ++claimed;
    }
    RequireInSync(claimed > 0, "No tracker reward is due");
    record.nextTrackerIndex += claimed;
    ApplyBlueprints(call.player, call.catalogue, call.now);
    Report(call, record, gains);
}
REGISTER_CALL(ShowdownProgressTrackerClaim, ClaimProgressTracker);

ActivityProgress& ActivityNamed(PlayerShowdown& record, const std::string& id) {
    const auto activity = std::ranges::find(record.activities, id, &ActivityProgress::id);
    Require(activity != record.activities.end(), "The activity is not in this showdown");
    return *activity;
}

/// The showdown commands of a developer; the other commands are not about showdowns.
void RunShowdownCommand(Call& call) {
    const std::optional<DebugCommands> command = ParseEnumKey<DebugCommands>(call.Get<std::string>("command"));
    DebugCommand::Data data;
    if (call.body.contains("data"))
        Platform::ReadJson(call.body.at("data"), data);
    PlayerShowdown& record = call.player.Section<PlayerShowdown>();
    const Schedule schedule(call, record);
    const auto forget = [&] {
        record.joined = false;
        call.player.currencies[RewardKey(Currencies::Showdown)] = 0;
    };

    switch (command.value_or(DebugCommands::DeleteCar)) {
    case DebugCommands::StartShowdown:
    case DebugCommands::EndShowdown:
        // The current showdown ended a second ago, and the next one began.
        record.scheduleShift -= schedule.Current().end - call.now + 1000;
        break;
    case DebugCommands::LeaveShowdown:
        forget();
        break;
    case DebugCommands::ResetShowdown:
        forget();
        record = {.scheduleShift = record.scheduleShift};
        break;
    case DebugCommands::CompleteShowdownActivity: {
        ActivityProgress& activity = ActivityNamed(record, data.id);
        activity.progress = ObjectiveGoal(call.catalogue, call.catalogue.ShowdownActivities.at(data.id).ObjectiveIds);
        activity.completed = true;
        break;
    }
    case DebugCommands::ResetShowdownActivity:
        StartCounting(call, ActivityNamed(record, data.id));
        break;
    case DebugCommands::AddShowdownPoints:
        call.Grant(RewardKey(Currencies::Showdown), data.amount);
        break;
    case DebugCommands::ResetShowdownProgressTracker:
        record.nextTrackerIndex = 0;
        break;
    case DebugCommands::ResetShowdownActivityTier:
        record.tier = Tiers::Bronze;
        break;
    default:
        return;
    }
    Report(call, record, Advance(call, record));
}
REGISTER_CALL(DebugCommand, RunShowdownCommand);

} // namespace
} // namespace Sandbox
