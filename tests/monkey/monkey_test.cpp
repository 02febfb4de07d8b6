#include "monkey.h"
#include "support/holdings.h"

namespace Testing {
namespace {

class Monkey : public MonkeyTest, public testing::WithParamInterface<uint64_t> {
protected:
    Monkey() { config.seed = GetParam(); }
};

TEST_P(Monkey, PlaysOnWithoutAFaultOrAScreenThatCannotBeLeft) {
    // Odd seeds start past the first steps, so that they reach more of the game.
    if (GetParam() % 2 == 1)
        StartAsReturningPlayer();
    else
        Boot();
    Play(GetParam(), FramesToPlay(4000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(MonkeyTest::SeedsToPlay({1, 2})));

using KillAtAnyMoment = Monkey;

TEST_P(KillAtAnyMoment, TheNextStartWorksAndHasAllThatTheServerConfirmed) {
    std::mt19937_64 random(GetParam());
    StartAsReturningPlayer();
    for (int kill = 0; kill < 4; ++kill) {
        Play(GetParam() * 100 + kill, std::uniform_int_distribution(1, FramesToPlay(4000) / 2)(random));
        const size_t carsConfirmed = Holdings::OnServer().digitalCars + Holdings::OnServer().physicalCars;
        KillAndRestart();
        holdClock = true;
        StartAsNewPlayer();

        const Holdings onServer = Holdings::OnServer();
        EXPECT_EQ(Holdings::InGame(onServer), onServer) << "after kill " << kill;
        EXPECT_GE(onServer.digitalCars + onServer.physicalCars, carsConfirmed) << "after kill " << kill;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KillAtAnyMoment, testing::ValuesIn(MonkeyTest::SeedsToPlay({3})));

} // namespace
} // namespace Testing
