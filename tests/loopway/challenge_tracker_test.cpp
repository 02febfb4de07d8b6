/*
 * Feeds challenge trackers with laps, pumps and revs made by hand, and checks when each one
 * reports and with what reason. No screen is played: SetUp puts a LoopwayPortalOutput and a
 * LoopwayManagerBehaviour into the scene, lap and pump events go in through the manager, and the
 * revs are written to portal->RPM. Frames moves time on and updates the tracker after each step.
 * Reports gather in one list across trackers, and Outcome looks at the first, so a test that
 * starts another tracker clears the list before it does.
 */
#include "app/analytics/prepared_events.h"
#include "gamedata/cars/car_filter_criteria.h"
#include "gamedata/inventory/player_inventory.h"
#include "loopway/challenges/loopway_challenge_trackers.h"
#include "loopway/loopway_manager_behaviour.h"
#include "loopway/loopway_portal_output.h"
#include "sandbox/analytics_sink.h"
#include "support/journey_fixture.h"

namespace Testing {
namespace {

using namespace Loopway;
using Reason = FailedChallengeReasons;
using enum CareerRaceChallenges;

// A uid that belongs to none of the player's scanned cars.
constexpr const char* Foreign = "04DEADBEEF0000";

/// The trackers against a track-set scene's manager and bridge, for a player with three scanned cars.
class ChallengeTrackerTest : public JourneyTest {
protected:
    ChallengeTrackerTest() { config.starterToyCars = true; }

    void SetUp() override {
        JourneyTest::SetUp();
        StartAsReturningPlayer();
        const Ref<SceneObject> world = SceneObject::Create("TrackSetWorld");
        portal = world->AddComponent<LoopwayPortalOutput>();
        manager = world->AddComponent<LoopwayManagerBehaviour>();
        Step();
        // MakeChallengeTracker is given no manager, so the one that the tests call has to be the
        // one that Instance returns.
        ASSERT_EQ(LoopwayManagerBehaviour::Instance().Get(), manager.Get());
        CarFilterCriteria scanned;
        scanned.States = {CarData::CarState::Scanned};
        for (const CarData& car : PlayerInventory::GetAllCarData(scanned))
            cars.push_back(car.Uid());
        // Tests index cars[0] to cars[2] without checking, so a different count has to stop them
        // here.
        ASSERT_EQ(cars.size(), 3u);
    }

    /// A challenge of the first track-set race, with these goals.
    static ChallengeData Challenge(CareerRaceChallenges kind, CareerRaceChallengeDefinition goals) {
        // Race and kind are stamped on whatever the caller filled in, so a test names only the
        // goals it cares about.
        goals.RaceId = "P_C1_E1_R1";
        goals.Type = kind;
        return ChallengeData(std::make_shared<const CareerRaceChallengeDefinition>(goals));
    }

    /// Builds and starts the tracker, recording its reports.
    std::shared_ptr<LoopwayChallengeTracker> Start(CareerRaceChallenges kind, CareerRaceChallengeDefinition goals) {
        // The listener is added before the start, so a report made while starting is caught too.
        // The new tracker replaces the one held before, but the reports already recorded stay.
        tracker = MakeChallengeTracker(Challenge(kind, goals), warning);
        tracker->OnChallengeCompleted.Add(
            manager.Get(), [this](bool success, Reason reason) { reports.push_back({success, reason}); });
        tracker->StartChallenge();
        return tracker;
    }

    /// A pass of the portal as the manager reports it: the lap that ends, then the one that begins.
    void Pass(const std::string& uid, float lapTime = 2, float mph = 80, int rpm = 0, bool cheat = false) {
        manager->LapComplete(uid, lapTime, mph, rpm, cheat);
        // Mind the order of the numbers: LapComplete takes speed before revs, LapStarted takes
        // revs before speed.
        manager->LapStarted(uid, rpm, mph, cheat);
    }
    void Frames(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient that falls just short of a whole
        // number does not lose one. StepSeconds steps the app without this call to Update, so
        // timed goals need Frames.
        for (int frame = 0; frame < static_cast<int>(seconds / FrameSeconds + 0.5); ++frame) {
            Step();
            tracker->Update();
        }
    }
    // Empty until something is reported. Later reports are ignored here, because a tracker may
    // report again after its result, as the pump test shows.
    std::optional<std::pair<bool, Reason>> Outcome() const {
        return reports.empty() ? std::nullopt : std::optional(reports.front());
    }

    Ref<LoopwayPortalOutput> portal;
    Ref<LoopwayManagerBehaviour> manager;
    Ref<SceneObject> warning = SceneObject::Create("RPMWarning");
    std::vector<std::string> cars;
    std::shared_ptr<LoopwayChallengeTracker> tracker;
    std::vector<std::pair<bool, Reason>> reports;
};

const std::pair<bool, Reason> Won{true, Reason::None};

// Only the two passes at 90 and 70 mph count. The foreign car and the pass flagged as a cheat
// leave the progress at 0 of 2, and the second car is only seen starting, which gives it a record
// with a speed but no laps.
TEST_F(ChallengeTrackerTest, OnlyHonestLapsOfThePlayersOwnCarsCountAndTheStatisticsFollowThem) {
    manager->SetTrackLengthTotal(3);
    manager->SetTrackNumLoopsTotal(1);
    Start(LapCount, {.Count = 2, .CarCount = 1});
    manager->LapStarted(cars[0], 0, 40, false);
    Pass(Foreign);
    Pass(cars[0], 2, 2000, 0, true);
    EXPECT_EQ(tracker->GetCarLapProgress(cars[0]), std::pair(0, 2)) << "a foreign car and a cheat count nothing";
    manager->LapStarted(cars[1], 0, 55, false);
    Pass(cars[0], 2, 90);
    EXPECT_FALSE(Outcome());
    Pass(cars[0], 2, 70);
    EXPECT_EQ(Outcome(), Won);

    const auto stats = tracker->GetAndClearMetaData(true, false);
    const auto first = PlayerInventory::GetPhysicalCarFromUID(cars[0]).value().InstanceID();
    const auto second = PlayerInventory::GetPhysicalCarFromUID(cars[1]).value().InstanceID();
    ASSERT_EQ(stats.size(), 2u) << "the foreign car has no record";
    // Two counted laps of a track of length 3, scaled by 64: 3 * 2 * 64 = 384. The cheated lap
    // adds nothing.
    EXPECT_FLOAT_EQ(stats.at(first).at(CarStats::DistanceDrivenP), 3 * 2 * 64);
    // The faster of the two counted laps, turned from miles per hour into metres per second: 90 *
    // 0.44704 is about 40.23. The cheat's 2000 mph must not show up here.
    EXPECT_FLOAT_EQ(stats.at(first).at(CarStats::TopSpeedP), 90 * 0.44704f);
    EXPECT_EQ(stats.at(first).at(CarStats::TotalLapsP), 2);
    EXPECT_EQ(stats.at(first).at(CarStats::LoopsCompletedP), 2);
    EXPECT_EQ(stats.at(first).at(CarStats::ChallengesCompletedP), 1);
    EXPECT_FALSE(stats.at(first).Find(CarStats::JumpsCompletedP)) << "a track without jumps";
    EXPECT_FLOAT_EQ(stats.at(second).at(CarStats::DistanceDrivenP), 0) << "seen only at a start";
    EXPECT_FLOAT_EQ(stats.at(second).at(CarStats::TopSpeedP), 55 * 0.44704f);
    EXPECT_FALSE(stats.at(second).Find(CarStats::TotalLapsP));
    EXPECT_TRUE(tracker->GetAndClearMetaData(true, false).empty()) << "taken once";
}

TEST_F(ChallengeTrackerTest, AReportIsPostedOnceAndStampsTheRecordsMadeMeanwhile) {
    Start(PumpCountSolo, {.PumpCount = 2});
    CarLapEvent lap;
    manager->LoopwayCarLapTelemetry(lap);
    EXPECT_EQ(lap.challengeid, "P_C1_E1_R1_C15");
    EXPECT_EQ(lap.challengedesc, "PumpCountSolo");
    // The goal is 2, so the second pump reports and the third reports again. That makes two
    // reports to the listener, yet only one analytics record may be posted.
    for (int pump = 0; pump < 3; ++pump)
        manager->PumpAction(400);
    EXPECT_EQ(reports.size(), 2u) << "the pump handler goes on after the report";
    Step(3);
    EXPECT_EQ(Service<Sandbox::AnalyticsSink>().Records("loopwaychallengecomplete").size(), 1u);
}

struct TimedCase {
    CareerRaceChallenges kind;
    CareerRaceChallengeDefinition goals;
    int loops;
    Reason reason;
};

TEST_F(ChallengeTrackerTest, TimedChallengesRunOutAtTheirGoal) {
    // None of the rows can be won by two passes of one car: the first wants three laps, the second
    // a loop on a track with none, the third two different cars.
    for (const TimedCase& timed : {
             TimedCase{CarCountLapCount, {.Count = 3, .CarCount = 1, .Seconds = 2}, 0, Reason::TimeOut},
             TimedCase{LoopCount, {.Count = 1, .CarCount = 1, .Seconds = 2}, 0, Reason::TimeOut},
             TimedCase{FranticLaunchCountTime, {.CarCount = 2, .Seconds = 2}, 0, Reason::TimeOut},
         }) {
        SCOPED_TRACE(EnumName(timed.kind));
        reports.clear();
        manager->SetTrackNumLoopsTotal(timed.loops);
        Start(timed.kind, timed.goals);
        Pass(cars[0]);
        Pass(cars[0]);
        Frames(1);
        EXPECT_FALSE(Outcome());
        EXPECT_NEAR(tracker->GetTimeRemaining(), 1, 0.05);
        // Together 2.1 seconds against a goal of 2; the extra tenth keeps the check off the exact
        // edge.
        Frames(1.1);
        EXPECT_EQ(Outcome(), std::pair(false, timed.reason));
        EXPECT_EQ(tracker->GetTimeRemaining(), 0);
    }
}

TEST_F(ChallengeTrackerTest, LapsWithPumpsAllowOneFewerPumpThanTheBudget) {
    Start(LapCountPumpCount, {.Count = 2, .PumpCount = 3, .CarCount = 1});
    manager->PumpAction(500);
    manager->PumpAction(500);
    EXPECT_FALSE(Outcome());
    // The pump that reaches the budget of 3 is the one that fails, so only two may be used.
    manager->PumpAction(500);
    EXPECT_EQ(Outcome(), std::pair(false, Reason::OverPump));
}

TEST_F(ChallengeTrackerTest, AveragesOnARingLeaveOutEachCarsFirstLap) {
    manager->SetTrackIsLooped(true);
    Start(LapCountAverageTime, {.Count = 2, .CarCount = 1, .Seconds = 2});
    // The 9 second lap opens the ring and is left out, so progress stands at 1 of 2 after the
    // second pass. Had it counted, the average would already be (9 + 1.5) / 2 = 5.25 and the
    // challenge lost.
    Pass(cars[0], 9);
    Pass(cars[0], 1.5f);
    EXPECT_EQ(tracker->GetCarLapProgress(cars[0]), std::pair(1, 2));
    Pass(cars[0], 2.2f);
    EXPECT_EQ(Outcome(), Won) << "(1.5 + 2.2) / 2 is under 2";

    reports.clear();
    // Along a line the first lap does count: (70 + 40) / 2 = 55 is under 60. If it were left out,
    // only one lap would have been made and there would be no result yet.
    manager->SetTrackIsLooped(false);
    Start(LapCountAverageSpeed, {.Count = 2, .CarCount = 1, .MPH = 60});
    Pass(cars[1], 2, 70);
    Pass(cars[1], 2, 40);
    EXPECT_EQ(Outcome(), std::pair(false, Reason::LowAvgSpeed));
}

// The first two starters make the pair, and the third car's passes are ignored. The first try is 2
// seconds apart, which is too wide but no failure, and the next one closes at 0.5 seconds and
// wins.
TEST_F(ChallengeTrackerTest, ASplitTimeCountsOnlyTheFirstTwoCarsToStart) {
    Start(DoubleCarSplitTime, {.CarCount = 2, .Seconds = 1});
    manager->LapStarted(cars[0], 0, 50, false);
    manager->LapStarted(cars[1], 0, 50, false);
    manager->LapStarted(cars[2], 0, 50, false);
    Pass(cars[0]);
    StepSeconds(2);
    Pass(cars[2]);
    Pass(cars[1]);
    EXPECT_FALSE(Outcome()) << "two seconds apart";
    EXPECT_EQ(tracker->Progress(), "Last attempt: 02.0");
    Pass(cars[1]);
    StepSeconds(0.5);
    Pass(cars[2]);
    Pass(cars[0]);
    EXPECT_EQ(Outcome(), Won);
}

TEST_F(ChallengeTrackerTest, FuelRunsOutOnACarsSixthLap) {
    Start(FuelRace, {.Count = 8, .CarCount = 2});
    manager->LapStarted(cars[0], 0, 50, false);
    manager->LapStarted(cars[1], 0, 50, false);
    for (int lap = 0; lap < 5; ++lap)
        Pass(cars[0]);
    // This pair runs down where the one for LapCount runs up: no laps of fuel left out of 5. The
    // race still needs 8 - 5 = 3 laps, which the other car would have to drive.
    EXPECT_EQ(tracker->GetCarLapProgress(cars[0]), std::pair(0, 5));
    EXPECT_EQ(tracker->GetLapsRemaining(), 3);
    Pass(cars[0]);
    EXPECT_EQ(Outcome(), std::pair(false, Reason::EnergyOut));
}

TEST_F(ChallengeTrackerTest, DragAndBurnWantsTheRevsInsideTheFlash) {
    struct Case {
        double launchAfter;
        int rpm;
        std::optional<std::pair<bool, Reason>> outcome;
    };
    // The flash is on once the goal of 1 second has passed. Enough revs at 0.5 seconds come too
    // early, 800 rpm at 1.5 seconds is below the 1500 wanted, and only 2000 rpm at 1.5 seconds
    // wins.
    for (const Case& launch : {Case{0.5, 2000, std::pair(false, Reason::AvgRPMHigh)},
                               Case{1.5, 800, std::pair(false, Reason::TimeOut)}, Case{1.5, 2000, Won}}) {
        reports.clear();
        Start(DragAndBurn, {.RPM = 1500, .Seconds = 1});
        portal->RPM = launch.rpm;
        Frames(launch.launchAfter);
        EXPECT_EQ(tracker->GetFlashActive(), launch.launchAfter >= 1);
        manager->LapStarted(cars[0], launch.rpm, 80, false);
        EXPECT_EQ(Outcome(), launch.outcome) << launch.launchAfter << " s, " << launch.rpm << " rpm";
    }
}

TEST_F(ChallengeTrackerTest, HoldingTheRevsHighWarnsAtTheRedLineAndStartsTheHoldAgain) {
    Start(HighRPMSolo, {.RPM = 2000, .Seconds = 2});
    int progress = 0;
    tracker->OnChallengeProgressed.Add(manager.Get(), [&] { ++progress; });
    portal->RPM = 2500;
    Frames(1.5);
    EXPECT_NEAR(tracker->GetTimeRemaining(), 0.5, 0.05);
    portal->RPM = 6000;
    // These 0.5 seconds would have completed the hold, 1.5 + 0.5 = 2, had the revs stayed below
    // the red line. Instead the full 2 seconds are due again.
    Frames(0.5);
    EXPECT_TRUE(warning->ActiveSelf());
    EXPECT_EQ(tracker->GetTimeRemaining(), 2);
    portal->RPM = 2500;
    Frames(3);
    EXPECT_FALSE(warning->ActiveSelf());
    EXPECT_EQ(progress, 1) << "crossing the red line is not a new start";
    EXPECT_EQ(Outcome(), Won);
}

TEST_F(ChallengeTrackerTest, ALowRevLaunchCountsInsideItsBandAndFailsAtTheRedLine) {
    Start(LaunchSpeedRPMLow, {.Count = 3, .CarCount = 1, .RPM = 1000, .RPMHighThreshold = 2000});
    // Of the four launches two count, 2000 and 1500. The upper end of the band belongs to it and
    // the lower end does not.
    for (const int rpm : {1000, 2000, 2500, 1500}) {
        portal->RPM = rpm;
        Frames(1.1);
        manager->LapStarted(cars[0], rpm, 80, false);
    }
    EXPECT_EQ(tracker->GetCarLapProgress(cars[0]), std::pair(2, 3)) << "1000 is not above the goal, 2500 is no harm";
    portal->RPM = 3000;
    Frames(1.1);
    manager->LapStarted(cars[0], 3000, 80, false);
    EXPECT_EQ(Outcome(), std::pair(false, Reason::RedlineLaunch));
}

TEST_F(ChallengeTrackerTest, AFranticLaunchCountsEachCarOnceAndOnlyWithTheBoosterRunning) {
    Start(FranticLaunchCountTime, {.CarCount = 2, .Seconds = 30});
    manager->LapStarted(cars[0], 500, 80, false);
    manager->LapStarted(cars[0], 500, 80, false);
    // A different car, but at 200 rpm its launch does not count. The same car at 300 does and
    // completes the pair.
    manager->LapStarted(cars[1], 200, 80, false);
    EXPECT_EQ(tracker->GetLaunchedCars(), 1);
    manager->LapStarted(cars[1], 300, 80, false);
    EXPECT_EQ(Outcome(), Won);
}

TEST_F(ChallengeTrackerTest, EveryKindButAWinHasATracker) {
    // Goes through the whole enumeration, so a kind added later without a tracker fails here by
    // name.
    for (const CareerRaceChallenges kind : EnumValues<CareerRaceChallenges>())
        EXPECT_EQ(MakeChallengeTracker(Challenge(kind, {})) == nullptr, kind == Win) << EnumName(kind);
}

} // namespace
} // namespace Testing
