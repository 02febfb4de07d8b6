/*
 * Deals agile challenges into three slots and keeps the lap figures and rewards that go with them.
 * GatherDefinitionsByLable must fill the lists first, then CreateChallengePools turns them into
 * two shuffled queues that suit the track, and only then can LoadNewChallenge draw from a queue,
 * load the definition and serve it. StopChallenge puts a drawn location back at the end of its
 * queue, so definitions circulate. Lap events feed the rolling averages separately, through the
 * subscriptions made in Setup.
 */
#include "loopway/agile/agile_challenge_manager.h"

#include "app/analytics/analytics_manager.h"
#include "app/analytics/event_dispatch.h"
#include "app/analytics/prepared_events.h"
#include "app/core/routine_runner.h"
#include "engine/data/fields.h"
#include "loopway/agile/agile_challenge_card.h"
#include "loopway/agile/agile_mode_screen.h"
#include "loopway/loopway_manager_behaviour.h"

#include <numeric>
#include <stdexcept>

namespace Loopway {

REGISTER_COMPONENT(AgileChallengeManager);

void AgileChallengeManager::Bind(Fields& fields) {
    fields.Optional("MaxEntriesForAvereage", MaxEntriesForAvereage);
    fields.Optional("MaxPlayerLevel", MaxPlayerLevel);
    fields.Optional("ChallengesPerLevel", ChallengesPerLevel);
}

// Does nothing without a track manager or when already subscribed, so a repeated call cannot add
// the lap handlers twice and count each lap double.
void AgileChallengeManager::Setup() {
    const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance();
    if (!track || _subscribed)
        return;
    track->LapComplete.Add(this, &AgileChallengeManager::OnLapCompleted);
    track->LapStarted.Add(this, &AgileChallengeManager::OnLapStarted);
    _subscribed = true;
}

// Challenges are stopped first because they were built with a pointer to this manager, and
// stopping them still posts their last events.
void AgileChallengeManager::OnDestroy() {
    StopAllChallenges();
    if (const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance()) {
        track->LapComplete.Remove(this, &AgileChallengeManager::OnLapCompleted);
        track->LapStarted.Remove(this, &AgileChallengeManager::OnLapStarted);
    }
    _subscribed = false;
}

Routine AgileChallengeManager::GatherDefinitionsByLable() {
    const std::string order[] = {ENDURANCE_LAUNCHES_LABLE, ENDURANCE_JUMPS_LABLE, ENDURANCE_LOOPS_LABLE,
                                 ENDURANCE_LAPS_LABLE,     SKILL_LAUNCHES_LABLE,  SKILL_JUMPS_LABLE,
                                 SKILL_LOOPS_LABLE,        SKILL_LAPS_LABLE};
    // All eight searches are started before the first is awaited, so they overlap. Each one writes
    // through a pointer into _definitions, which stays valid while further labels are added
    // because std::map does not move its elements.
    std::vector<RoutineHandle> running;
    for (const std::string& label : order)
        running.push_back(StartRoutine(GetChallengeReferencesByLable(label, &_definitions[label])));
    for (const RoutineHandle& handle : running)
        co_await handle;
}

// The label is taken by value so that the routine has its own copy after the wait. The list must
// outlive the routine, and it is left untouched when the search finds nothing and throws.
Routine AgileChallengeManager::GetChallengeReferencesByLable(std::string label, Locations* list) {
    co_await NextFrame{};
    Locations found = Resources::List(DefinitionsFolder + label);
    if (found.empty())
        throw std::runtime_error("Failed loading challenge definitions of type: " + label +
                                 ", with result: no resources carry the label");
    *list = std::move(found);
}

const AgileChallengeManager::Locations& AgileChallengeManager::DefinitionsOf(const std::string& label) const {
    // The result is a reference, so the empty answer for an unknown label has to be an object that
    // outlives the call.
    static const Locations none;
    const auto found = _definitions.find(label);
    return found == _definitions.end() ? none : found->second;
}

void AgileChallengeManager::AnalyseTrack() {
    const Ref<LoopwayManagerBehaviour> track = LoopwayManagerBehaviour::Instance();
    _canUseLaps = track && track->TrackIsLooped();
    _canUseLoops = track && track->TrackNumLoopsToFinish() > 0;
    _canUseJumps = track && track->TrackNumJumpsToFinish() > 0;
}

// A Fisher-Yates shuffle: place i swaps with a place drawn from i onwards, so places already
// settled are not disturbed. It relies on Random::Range leaving out its upper bound, as
// list[count] does not exist.
void AgileChallengeManager::ShuffleList(Locations& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i)
        std::swap(list[i], list[Random::Range(i, count)]);
}

void AgileChallengeManager::CreateChallengePools() {
    AnalyseTrack();
    const auto build = [&](const std::string& laps, const std::string& launches, const std::string& loops,
                           const std::string& jumps) {
        // Laps and launches exclude each other: a looped track counts laps, any other counts
        // launches. Loops and jumps are then added on top, so a looped track with one loop and no
        // jumps gets the lap and loop definitions. The list is a copy, which leaves the gathered
        // definitions in their own order.
        Locations list = DefinitionsOf(_canUseLaps ? laps : launches);
        if (_canUseLoops)
            std::ranges::copy(DefinitionsOf(loops), std::back_inserter(list));
        if (_canUseJumps)
            std::ranges::copy(DefinitionsOf(jumps), std::back_inserter(list));
        ShuffleList(list);
        return Pool(list.begin(), list.end());
    };
    _endurancePool =
        build(ENDURANCE_LAPS_LABLE, ENDURANCE_LAUNCHES_LABLE, ENDURANCE_LOOPS_LABLE, ENDURANCE_JUMPS_LABLE);
    _skillPool = build(SKILL_LAPS_LABLE, SKILL_LAUNCHES_LABLE, SKILL_LOOPS_LABLE, SKILL_JUMPS_LABLE);
    // Records of stopped slots point at the queues that are gone.
    for (ChallengeResourcePool& record : _activeResources) {
        if (record.resource.empty())
            record.pool = nullptr;
    }
}

Routine AgileChallengeManager::LoadNewChallenge(int slot) {
    if (!ValidSlot(slot))
        co_return;
    Pool& pool = slot == 0 ? _skillPool : _endurancePool;
    if (pool.empty())
        throw std::runtime_error(Format("No agile challenge is left to serve in slot {0}", slot));
    ChallengeResourcePool& record = _activeResources[slot];
    record.pool = &pool;
    // The location leaves the queue and enters the record before the routine waits, so another
    // slot loading in the same frame draws a different definition.
    record.resource = pool.front();
    pool.pop_front();
    const std::string location = record.resource;
    // Remembered before the wait, to be compared with _phase afterwards.
    const int phase = _phase;

    co_await NextFrame{};
    const std::shared_ptr<AgileChallengeDefinition> definition = Resources::Load<AgileChallengeDefinition>(location);
    if (ScreenController && ScreenController->ScreenExiting)
        co_return;
    if (phase != _phase || _activeChallenges[slot]) {
        // The phase that asked for it has ended: the definition goes back to its queue and nothing is served.
        if (_activeResources[slot].resource == location && _activeResources[slot].pool == &pool) {
            pool.push_back(location);
            _activeResources[slot] = {};
        }
        co_return;
    }
    if (!definition)
        throw std::runtime_error("Agile Challenge definition: " + location +
                                 " Failed to load with result: no such definition");
    ServeChallenge(slot, definition);
}

void AgileChallengeManager::ServeChallenge(int slot, std::shared_ptr<const AgileChallengeDefinition> definition) {
    SetupChallenge(slot, std::move(definition));
    if (AgileChallenge* challenge = Challenge(slot))
        StartChallenge(*challenge);
}

void AgileChallengeManager::SetupChallenge(int slot, std::shared_ptr<const AgileChallengeDefinition> definition) {
    if (!ValidSlot(slot))
        return;
    const Ref<AgileChallengeRepresentationViewBehaviour> card = ScreenController
                                                                    ? ScreenController->GetChallengeViewBehaviour(slot)
                                                                    : Ref<AgileChallengeRepresentationViewBehaviour>();
    // A definition served without a queue takes the kind of its slot.
    const Pool* pool = _activeResources[slot].pool;
    // The queue decides the kind when there is one. With no queue, slot 0 gets a skill challenge
    // and slots 1 and 2 get endurance challenges.
    if (pool ? pool == &_endurancePool : slot != 0)
        _activeChallenges[slot] = std::make_unique<AgileChallengeEndurance>(std::move(definition), this, card, slot);
    else
        _activeChallenges[slot] = std::make_unique<AgileChallengeSkill>(std::move(definition), this, card, slot);
    if (ScreenController)
        ScreenController->SetupChallenge(slot, std::make_shared<AgileChallengeData>(*_activeChallenges[slot]));
}

void AgileChallengeManager::StartChallenge(AgileChallenge& challenge) {
    PostEvent(challenge, "Offered");
    challenge.InitChallenge();
}

// The challenge is moved out of its slot before DeInitChallenge, so Challenge(slot) already
// answers null while it shuts down. It is destroyed when this method returns.
void AgileChallengeManager::StopChallenge(int slot) {
    if (!ValidSlot(slot) || !_activeChallenges[slot])
        return;
    const std::unique_ptr<AgileChallenge> challenge = std::move(_activeChallenges[slot]);
    challenge->DeInitChallenge();
    ChallengeResourcePool& record = _activeResources[slot];
    if (!record.resource.empty() && record.pool)
        record.pool->push_back(record.resource);
    // Clearing the record keeps a location from being returned to the queue twice.
    record = {};
}

// A slot whose load is still waiting holds no challenge, so StopChallenge skips it; the raised
// phase makes that load hand back its own location. Each closing event is posted before the stop,
// because the challenge is gone afterwards.
void AgileChallengeManager::StopAllChallenges() {
    ++_phase;
    for (int slot = 0; slot < ACTIVE_AGILE_CHALLENGES; ++slot) {
        if (const AgileChallenge* challenge = Challenge(slot))
            PostEvent(*challenge, challenge->IsCompleted() ? "AutoClaim" : "Abandon");
        StopChallenge(slot);
    }
}

// The stop has to come first. If the queue is empty because its last definition is in this slot,
// stopping returns that definition and the load serves it again; loading first would throw.
void AgileChallengeManager::ReplaceChallenge(int slot) {
    StopChallenge(slot);
    RoutineRunner::StartRoutine(LoadNewChallenge(slot));
}

void AgileChallengeManager::SetupSkillChallenge(int slot) {
    if (AgileChallenge* challenge = Challenge(slot))
        challenge->SetupChallengeValues();
}

void AgileChallengeManager::LaunchSkillChallenge(int slot) {
    // This is the challenge's own StartChallenge, which begins the run, and not the manager's
    // method of that name, which offers a new challenge.
    if (AgileChallenge* challenge = Challenge(slot))
        challenge->StartChallenge();
}

void AgileChallengeManager::ResetSkillChallenge(int slot) {
    if (AgileChallenge* challenge = Challenge(slot)) {
        challenge->ResetChallenge();
        PostEvent(*challenge, "Exit");
    }
}

// An empty slot is an error here, while claiming or refreshing one is ignored. The completed
// challenge stays in its slot until it is stopped, and its reward waits in _rewardTotal for
// GetAndConsumeRewards.
void AgileChallengeManager::ChallengeComplete(int slot) {
    const AgileChallenge* challenge = Challenge(slot);
    if (!challenge)
        throw std::logic_error(Format("trying to complete Null in Challenge Slot: {0}", slot));
    ServeBaseChallenge = false;
    ++_completedChallenges;
    _rewardTotal += challenge->RewardAmount;
    PostEvent(*challenge, "Complete");
}

void AgileChallengeManager::ChallengeClaimed(int slot) {
    if (const AgileChallenge* challenge = Challenge(slot))
        PostEvent(*challenge, "Claim");
}

void AgileChallengeManager::ChallengeRefreshed(int slot) {
    if (const AgileChallenge* challenge = Challenge(slot))
        PostEvent(*challenge, "Refresh");
}

bool AgileChallengeManager::IsChallengeActive(int slot) const {
    return Challenge(slot) != nullptr;
}

AgileChallenge* AgileChallengeManager::Challenge(int slot) const {
    return ValidSlot(slot) ? _activeChallenges[slot].get() : nullptr;
}

void AgileChallengeManager::_Update(float dt) {
    for (int slot = 0; slot < ACTIVE_AGILE_CHALLENGES; ++slot) {
        if (AgileChallenge* challenge = Challenge(slot))
            challenge->Update(dt);
    }
}

float AgileChallengeManager::AverageLapTime() const {
    if (_lapTimeStore.empty())
        return 0;
    return std::accumulate(_lapTimeStore.begin(), _lapTimeStore.end(), 0.0f) / static_cast<float>(_lapTimeStore.size());
}

int AgileChallengeManager::AverageRPM() const {
    if (_rpmStore.empty())
        return 0;
    // The sum is kept in 64 bits so that large figures cannot overflow it, and the division drops
    // the fraction: 20000 and 20001 average to 20000.
    return static_cast<int>(std::accumulate(_rpmStore.begin(), _rpmStore.end(), int64_t{0}) /
                            static_cast<int64_t>(_rpmStore.size()));
}

// Grows from 0 to 1 in whole levels. With 2 challenges a level and 10 levels, 7 completions make
// level 3 and give 0.3, and 20 or more give 1. GetAndConsumeCompletedCount sets the count to zero,
// which brings this back to 0 too.
float AgileChallengeManager::CurrentPlayerAugmentCap() const {
    if (ChallengesPerLevel == 0 || MaxPlayerLevel == 0)
        return 0;
    const int level = _completedChallenges / ChallengesPerLevel;
    return std::min(static_cast<float>(level) / static_cast<float>(MaxPlayerLevel), 1.0f);
}

void AgileChallengeManager::OnLapStarted(const std::string&, int rpm, float, bool cheat) {
    if (cheat)
        return;
    _rpmStore.push_back(rpm);
    // One entry is added at a time, so dropping the oldest one is enough to hold the limit: with
    // 30 allowed, the 31st launch pushes out the first.
    if (static_cast<int>(_rpmStore.size()) > MaxEntriesForAvereage)
        _rpmStore.erase(_rpmStore.begin());
}

void AgileChallengeManager::OnLapCompleted(const std::string&, float time, float, int, bool cheat) {
    if (cheat)
        return;
    _lapTimeStore.push_back(time);
    if (static_cast<int>(_lapTimeStore.size()) > MaxEntriesForAvereage)
        _lapTimeStore.erase(_lapTimeStore.begin());
}

void AgileChallengeManager::PostEvent(const AgileChallenge& challenge, const std::string& eventType) const {
    challenge.Post(eventType);
}

} // namespace Loopway
