/*
 * Drives the lap race's standings directly, without a game or screens, and checks the order of the
 * cars after each lap. A table of steps feeds one lap at a time into the same standings object, so
 * a row's expected order rests on the rows before it. Order reduces the standings to car
 * identifiers, so that they can be compared as a list.
 */
#include "minigames/raillex/raillex_race_mode_results.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

using namespace Nimbra;

std::vector<std::string> Order(const RaillexRaceModeResults& standings) {
    std::vector<std::string> ids;
    for (const RaillexRaceResult& entry : standings.GetRaceResultsInOrder())
        ids.push_back(entry.CarId);
    return ids;
}

TEST(RaceStandings, ACarPassesThoseWithFewerLapsAndStaysBehindThoseThatReachedItsCountFirst) {
    RaillexRaceModeResults standings;
    standings.SetMaximumLaps(3);
    for (const char* car : {"A", "B", "C"})
        standings.AddCar(car);

    // Each step: the car that laps, then the standings after it.
    const struct {
        const char* car;
        RaillexRaceModeResults::LapOutcome outcome;
        std::vector<std::string> order;
    } steps[] = {
        {"C", RaillexRaceModeResults::Lapped, {"C", "A", "B"}},
        {"B", RaillexRaceModeResults::Lapped, {"C", "B", "A"}},
        {"B", RaillexRaceModeResults::Lapped, {"B", "C", "A"}},
        {"C", RaillexRaceModeResults::Lapped, {"B", "C", "A"}},
        {"A", RaillexRaceModeResults::Lapped, {"B", "C", "A"}},
        {"C", RaillexRaceModeResults::Finished, {"C", "B", "A"}},
        // A car that has finished laps on without counting.
        {"C", RaillexRaceModeResults::Lapped, {"C", "B", "A"}},
    };
    // B's first lap only draws level with C at 1, so B lands behind it; its second makes 2 against
    // 1 and passes. C then reaches 2 after B did and stays second until its third lap.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.car);
        EXPECT_EQ(standings.LapCompleted(step.car), step.outcome);
        EXPECT_EQ(Order(standings), step.order);
    }
    EXPECT_EQ(standings.GetResultForId("C")->CompletedLaps, 3);
    EXPECT_EQ(standings.CompletedCarCount(), 1);
    // GetPositionForId counts from 1, so B in C, B, A is 2. GetResultInPosition counts from 0, so
    // 2 is A and 3 lies past the end.
    EXPECT_EQ(standings.GetPositionForId("B"), 2);
    EXPECT_EQ(standings.GetPositionForId("D"), -1);
    EXPECT_EQ(standings.GetResultInPosition(2)->CarId, "A");
    EXPECT_EQ(standings.GetResultInPosition(3), nullptr);
}

TEST(RaceStandings, OnlyCarsThatHaveBegunRaceAndANewLapCountReachesEveryCar) {
    RaillexRaceModeResults standings;
    standings.AddCar("A").hasBegunToRace = true;
    standings.AddCar("B");
    EXPECT_EQ(standings.RacingCarCount(), 1);
    EXPECT_EQ(standings.GetResultForId("B")->BestLap, RaillexRaceResult::NoLap);
    standings.SetMaximumLaps(5);
    EXPECT_EQ(standings.GetResultForId("A")->TargetLaps, 5);
    // A lap of a car that is not in the race yet puts it in.
    EXPECT_EQ(standings.LapCompleted("C"), RaillexRaceModeResults::Lapped);
    // One lap puts C ahead of A and B, which have none and keep the order in which they were
    // added.
    EXPECT_EQ(Order(standings), (std::vector<std::string>{"C", "A", "B"}));
}

} // namespace
} // namespace Testing
