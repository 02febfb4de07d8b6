/*
 * Drives the agile challenge manager by hand: tests feed lap, launch and pump events to the
 * track's manager and read the results from the challenges. Slot 0 holds the skill challenge,
 * slots 1 and 2 the endurance ones. Two things set a new challenge's target: the number of
 * completions in the visit, which raises a cap, and the averages of the recent laps. Tests
 * therefore arrange completions and laps first and build challenges afterwards. Loads from the
 * queues run as routines and need a few frames, whereas a challenge served directly is there at
 * once.
 */
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/agile/agile_challenge_manager.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_portal_output.h"
#include "sandbox/analytics_sink.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using namespace Loopway;
using X = Challenge_X_Selection;
using Y = Challenge_Y_Selection;
using Z = Challenge_Z_Selection;

/// Agile challenges and their manager against a track-set scene's manager, for a player with three scanned cars.
class AgileChallengesTest : public JourneyTest {
protected:
    // Set in the constructor because the base class's SetUp, which runs later, starts from this
    // configuration.
    AgileChallengesTest() { config.starterToyCars = true; }

    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        const Ref<SceneObject> world = SceneObject::Create("TrackSetWorld");
        world->AddComponent<LoopwayPortalOutput>();
        track = world->AddComponent<LoopwayManagerBehaviour>();
        agile = SceneObject::Create("AgileMode")->AddComponent<AgileChallengeManager>();
        Step();
        agile->Setup();
        CarFilterCriteria scanned;
        // Laps by a car that the player does not own are not counted, so the events need the
        // identity of a scanned one. The starter toy cars ensure that the list is not empty.
        scanned.States = {CarData::CarState::Scanned};
        car = PlayerInventory::GetAllCarData(scanned).front().Uid();
    }

    // Builds a challenge in memory, without the authored files. Only the X part and the lap-time
    // effect are set; a test that needs a bar (Y), a skill limit (Z) or a reward sets it on the
    // result.
    static std::shared_ptr<AgileChallengeDefinition> Definition(X x, int minX, int maxX, float stepX = 5) {
        auto definition = std::make_shared<AgileChallengeDefinition>();
        definition->name = "TestChallenge";
        definition->X_Selection = x;
        definition->MinNumberOfX = minX;
        definition->MaxNumberOfX = maxX;
        definition->X_Rounding = stepX;
        definition->LapTimeAffect_X = true;
        // Laps at or below the minimum give the full factor, so the 0.5-second laps of QuickLaps
        // leave only the cap to scale the target.
        definition->LapTimeMinimum = 1;
        definition->LapTimeMaximum = 5;
        return definition;
    }

    /// Completes challenges in the skill slot until this many have been completed in the visit.
    void Complete(int count) {
        // The count is the visit's total, not an addition: Complete(20) after Complete(19) adds
        // one completion. Slot 0 is emptied at the end, so a test can serve its own challenge
        // there.
        agile->ServeChallenge(0, Definition(X::Laps, 1, 1));
        while (agile->CompletedChallenges() < count)
            agile->ChallengeComplete(0);
        agile->StopChallenge(0);
    }

    /// Laps quick enough to give the lap-time effector its full factor.
    void QuickLaps(int count) {
        for (int lap = 0; lap < count; ++lap)
            track->LapComplete(car, 0.5f, 80, 0, false);
    }

    Ref<LoopwayManagerBehaviour> track;
    Ref<AgileChallengeManager> agile;
    std::string car;
};

TEST_F(AgileChallengesTest, TargetsStartAtTheMinimumThenRiseWithTheLapsUpToTheCapAndRoundHalvesToEven) {
    // With no completions the cap does not matter yet: the target is the minimum, 10, whatever the
    // range above it.
    EXPECT_EQ(AgileChallengeEndurance(Definition(X::Laps, 10, 30), agile, {}, 1).TargetCount, 10)
        << "the first challenges of a visit are the easiest";
    // One completion per level and two levels make the single completion below worth half the
    // range, a cap of 0.5.
    agile->ChallengesPerLevel = 1;
    agile->MaxPlayerLevel = 2;
    Complete(1);
    ASSERT_FLOAT_EQ(agile->CurrentPlayerAugmentCap(), 0.5f);
    QuickLaps(3);
    struct Case {
        int min, max;
        float step;
        int target;
    };
    // With cap 0.5 and full factor, the target is the minimum plus half the range, rounded to the
    // step. 10..30 gives 20. 0..50 gives 25, or 2.5 steps of 10, and the half goes to the even 2:
    // 20. 0..70 gives 35, or 3.5 steps, which goes to 4: 40. 0..124 gives 62, or 12.4 steps of 5:
    // 60.
    for (const Case& row : {Case{10, 30, 5, 20}, {0, 50, 10, 20}, {0, 70, 10, 40}, {0, 124, 5, 60}})
        EXPECT_EQ(AgileChallengeEndurance(Definition(X::Laps, row.min, row.max, row.step), agile, {}, 1).TargetCount,
                  row.target)
            << row.min << ".." << row.max << " in steps of " << row.step;

    // Once past the first challenges, a target needs at least one effector to scale it; with none
    // switched on, the constructor throws.
    const auto withoutEffector = Definition(X::Laps, 2, 8);
    withoutEffector->LapTimeAffect_X = false;
    EXPECT_THROW(AgileChallengeEndurance(withoutEffector, agile, {}, 1), std::out_of_range);
}

TEST_F(AgileChallengesTest, EveryAuthoredChallengeHasATextAndTargetsForAnyPlayer) {
    const auto definitions = Resources::LoadAll<AgileChallengeDefinition>(AgileChallengeManager::DefinitionsFolder);
    ASSERT_GE(definitions.size(), 8u);
    // Twenty completions bring the cap to its full 1, so the targets below can use the whole
    // authored range.
    Complete(20);
    // The three paces lie below, within and above ordinary lap times. Thirty laps of each fill the
    // stored averages, so nothing of the pace before is left in them.
    for (const float lapTime : {0.5f, 3.0f, 30.0f}) {
        for (int lap = 0; lap < 30; ++lap) {
            track->LapComplete(car, lapTime, 80, 0, false);
            // The launch speed follows the lap time, giving 500, 3000 and 30000, so the launch
            // average is taken to its extremes too.
            track->LapStarted(car, static_cast<int>(lapTime * 1000), 80, false);
        }
        for (const auto& definition : definitions) {
            SCOPED_TRACE(definition->GetChallengeType());
            const AgileChallengeEndurance challenge(definition, agile, {}, 1);
            EXPECT_GT(challenge.TargetCount, 0);
            EXPECT_GT(challenge.RewardAmount, 0);
            // The type's name and the skill limit must agree: a definition has a limit exactly
            // when its type starts with "Skill".
            EXPECT_EQ(definition->Z_Selection != Z::None, definition->GetChallengeType().starts_with("Skill"));
            const std::string text = AgileChallengeData(challenge).Name();
            EXPECT_NE(text, definition->LocNameID) << "the description has a text";
            // A brace left in the text would mean a placeholder that was not filled in.
            EXPECT_EQ(text.find('{'), std::string::npos) << text;
        }
    }
}

TEST_F(AgileChallengesTest, TheCapGrowsATenthForEveryTwoCompletionsAndTheAveragesKeepTheLatestThirtyLaps) {
    // Only whole pairs count: 19 completions make nine pairs and a cap of 0.9, and the twentieth
    // completes the tenth pair.
    Complete(19);
    EXPECT_FLOAT_EQ(agile->CurrentPlayerAugmentCap(), 0.9f);
    Complete(20);
    EXPECT_FLOAT_EQ(agile->CurrentPlayerAugmentCap(), 1);
    EXPECT_FALSE(agile->ServeBaseChallenge);

    // Laps of 1 to 31 seconds are one more than the store holds, so the first drops out and 2 to
    // 31 remain, with a mean of 16.5. The launches at 1000 times the lap number average 16500 in
    // the same way.
    for (int lap = 1; lap <= 31; ++lap) {
        track->LapComplete(car, static_cast<float>(lap), 80, 0, false);
        track->LapStarted(car, 1000 * lap, 80, false);
    }
    // The last argument marks a cheat. Were this lap stored, the front would be 3 and not 2, and
    // the averages would jump.
    track->LapComplete(car, 100, 80, 0, true);
    track->LapStarted(car, 100000, 80, true);
    ASSERT_EQ(agile->LapTimeStore().size(), 30u);
    EXPECT_EQ(agile->LapTimeStore().front(), 2) << "the oldest lap makes way";
    EXPECT_FLOAT_EQ(agile->AverageLapTime(), 16.5f);
    EXPECT_EQ(agile->AverageRPM(), 16500);
}

TEST_F(AgileChallengesTest, TheTrackDecidesWhichChallengesAreDealt) {
    ASSERT_TRUE(track);
    // The definitions must be gathered before pools can be made from them; the frames after it let
    // the routine finish.
    agile->StartRoutine(agile->GatherDefinitionsByLable());
    Step(3);
    const auto labelsOf = [&](const AgileChallengeManager::Pool& pool) {
        std::set<std::string> labels;
        // A pool holds resource paths. The label is the folder right below the definitions folder,
        // cut out between that prefix and the next slash, and lowered so that the case of folder
        // names does not matter.
        for (const std::string& location : pool)
            labels.insert(ToLower(location.substr(AgileChallengeManager::DefinitionsFolder.size(),
                                                  location.find('/', AgileChallengeManager::DefinitionsFolder.size()) -
                                                      AgileChallengeManager::DefinitionsFolder.size())));
        return labels;
    };
    track->SetTrackIsLooped(true);
    // Pools are built from the track as it is at this call, so they have to be created again after
    // the track changes, as below.
    agile->CreateChallengePools();
    EXPECT_EQ(labelsOf(agile->EndurancePool()), (std::set<std::string>{"agileendurancelaps"}));
    EXPECT_EQ(labelsOf(agile->SkillPool()), (std::set<std::string>{"agileskilllaps"}));

    // A track that is not closed has no laps to count, so launches and loops take their place.
    track->SetTrackIsLooped(false);
    track->SetTrackNumLoopsToFinish(1);
    agile->CreateChallengePools();
    EXPECT_EQ(labelsOf(agile->EndurancePool()),
              (std::set<std::string>{"agileendurancelaunches", "agileenduranceloops"}));
    EXPECT_EQ(labelsOf(agile->SkillPool()), (std::set<std::string>{"agileskilllaunches", "agileskillloops"}));
}

TEST_F(AgileChallengesTest, ALoadThatEndsAfterItsPhaseServesNothingAndARefreshTakesTheNextInTheQueue) {
    agile->StartRoutine(agile->GatherDefinitionsByLable());
    Step(3);
    track->SetTrackIsLooped(true);
    agile->CreateChallengePools();
    // A copy, because the pool itself changes as challenges are drawn. Called a, b, c here, the
    // three entries are followed through the rest of the test.
    const AgileChallengeManager::Pool before = agile->EndurancePool();
    ASSERT_EQ(before.size(), 3u);

    agile->StartRoutine(agile->LoadNewChallenge(1));
    // Stopped before any frame has run the load to its end. The load has already taken a from the
    // head, and on finding its phase over puts it at the back: b, c, a.
    agile->StopAllChallenges();
    Step(3);
    EXPECT_FALSE(agile->IsChallengeActive(1)) << "a Build phase shows no challenge";
    EXPECT_EQ(agile->EndurancePool().back(), before.front()) << "the definition goes back to its queue";

    agile->StartRoutine(agile->LoadNewChallenge(1));
    Step(3);
    ASSERT_TRUE(agile->IsChallengeActive(1));
    // The load above served b. The refresh sends b to the back and takes the new head, c, which
    // leaves a, b in the queue.
    agile->ReplaceChallenge(1);
    Step(3);
    EXPECT_EQ(agile->EndurancePool().back(), before[1]) << "a refreshed one goes to the back";
    EXPECT_EQ(ToLower(agile->Challenge(1)->GetChallengeType()),
              ToLower(std::filesystem::path(before[2]).filename().string()))
        << "and the head is served";

    // These calls come from buttons and timers that can fire after the slot was emptied, so they
    // must do nothing there.
    agile->LaunchSkillChallenge(0);
    agile->SetupSkillChallenge(0);
    agile->ResetSkillChallenge(0);
    EXPECT_FALSE(agile->IsChallengeActive(0)) << "an empty slot ignores the skill steps";
}

TEST_F(AgileChallengesTest, EnduranceCountsLoopsLaunchesAndBarsAndCompletesOnce) {
    const auto launches = Definition(X::Launches, 2, 2);
    launches->Y_Selection = Y::Launch_Revs;
    launches->MinNumberOfY = 2000;
    agile->ServeChallenge(2, launches);
    // One below the bar of 2000 and then exactly on it: only the second launch counts.
    track->LapStarted(car, 1999, 80, false);
    track->LapStarted(car, 2000, 80, false);
    EXPECT_EQ(agile->Challenge(2)->CurrentCount(), 1) << "exactly at the bar counts";

    // Each lap now counts two loops. The target of 3 is passed on the second lap, at 4, and the
    // third lap must not report the completion again.
    track->SetTrackNumLoopsToFinish(2);
    const auto loops = Definition(X::Loops, 3, 3);
    loops->MinRewardAmount = 25;
    agile->ServeChallenge(1, loops);
    // The reference stays good only while slot 1 keeps this challenge, so it is not used after
    // StopAllChallenges below.
    AgileChallenge& challenge = *agile->Challenge(1);
    track->LapComplete(car, 2, 80, 0, true);
    track->LapComplete("04DEADBEEF0000", 2, 80, 0, false);
    EXPECT_EQ(challenge.CurrentCount(), 0) << "cheats and foreign cars count nothing";
    track->LapComplete(car, 2, 80, 0, false);
    EXPECT_EQ(challenge.CurrentCount(), 2) << "both loops of the lap";
    track->LapComplete(car, 2, 80, 0, false);
    track->LapComplete(car, 2, 80, 0, false);
    EXPECT_TRUE(challenge.IsCompleted());
    EXPECT_EQ(agile->CompletedChallenges(), 1) << "reported once";
    EXPECT_EQ(agile->RewardTotal(), 25);

    auto& records = Service<Sandbox::AnalyticsSink>();
    // Stopping ends both slots differently: the completed but unclaimed slot 1 is claimed
    // automatically, and slot 2, at 1 of 2 launches, is abandoned.
    agile->StopAllChallenges();
    Step(3);
    std::vector<std::string> events;
    for (const auto& record : records.Records("agilechallenge"))
        events.push_back(*record.Find("eventtype"));
    EXPECT_EQ(std::ranges::count(events, "AutoClaim"), 1);
    EXPECT_EQ(std::ranges::count(events, "Abandon"), 1);
    EXPECT_EQ(agile->GetAndConsumeRewards(), 25) << "an unclaimed win still pays";
    // The first call emptied the total, so the same reward cannot be paid twice.
    EXPECT_EQ(agile->GetAndConsumeRewards(), 0);
}

TEST_F(AgileChallengesTest, TheSkillChallengeCountsOnlyOnceStartedAndFailsOnItsLimit) {
    const auto pumps = Definition(X::Launches, 5, 5);
    pumps->Z_Selection = Z::Skill_Pumps;
    pumps->MinNumberOfZ = 3;
    agile->ServeChallenge(0, pumps);
    // The cast holds because a definition with a Z selection in slot 0 is served as a skill
    // challenge.
    auto& skill = static_cast<AgileChallengeSkill&>(*agile->Challenge(0));
    track->LapStarted(car, 1000, 80, false);
    EXPECT_EQ(skill.CurrentCount(), 0) << "not yet started";
    // Setup comes before launch; events count only from the launch on.
    agile->SetupSkillChallenge(0);
    agile->LaunchSkillChallenge(0);
    track->LapStarted(car, 1000, 80, false);
    EXPECT_EQ(skill.CurrentCount(), 1);
    for (int pump = 0; pump < 3; ++pump)
        track->PumpAction(300);
    EXPECT_FALSE(skill.IsFailed()) << "three pumps are allowed";
    // The limit is the number allowed, so the fourth pump fails the challenge, and failing also
    // ends the started state.
    track->PumpAction(300);
    EXPECT_TRUE(skill.IsFailed());
    EXPECT_FALSE(skill.ChallengeStarted());
    agile->StopChallenge(0);

    const auto seconds = Definition(X::Laps, 5, 5);
    seconds->Z_Selection = Z::Skill_Seconds;
    seconds->MinNumberOfZ = 9.5f;
    agile->ServeChallenge(0, seconds);
    auto& timed = static_cast<AgileChallengeSkill&>(*agile->Challenge(0));
    agile->SetupSkillChallenge(0);
    agile->LaunchSkillChallenge(0);
    // The update is called directly with a fixed step, so the clock does not depend on real
    // frames. 540 steps make 9 seconds, short of the limit of 9.5; the 40 after them reach about
    // 9.67. The margins on both sides absorb the rounding of the float steps.
    for (int frame = 0; frame < 9 * 60; ++frame)
        agile->_Update(1.0f / 60);
    EXPECT_FALSE(timed.IsFailed());
    for (int frame = 0; frame < 40; ++frame)
        agile->_Update(1.0f / 60);
    EXPECT_TRUE(timed.IsFailed());
    // The time left stops at zero and does not run below it.
    EXPECT_EQ(timed.TimeLeft(), 0);

    // The same challenge object is set up again in its slot, so the reference is still good, and
    // the clock returns to the full 9.5 seconds.
    agile->SetupSkillChallenge(0);
    agile->LaunchSkillChallenge(0);
    EXPECT_FALSE(timed.IsFailed()) << "a lost challenge can be tried again";
    EXPECT_FLOAT_EQ(timed.TimeLeft(), 9.5f);
}

} // namespace
} // namespace Testing
