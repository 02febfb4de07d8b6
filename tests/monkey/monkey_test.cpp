#include "app/metastate/nimbra_portal_disconnect_listener.h"
#include "devicelink/hub/qxkit_behaviour.h"
#include "monkey.h"
#include "sandbox/toys/toys.h"
#include "support/holdings.h"

namespace Testing {
namespace {

class Monkey : public MonkeyTest, public testing::WithParamInterface<uint64_t> {
protected:
    Monkey() {
        config.seed = GetParam();
        // As the program starts: the bench's first toy cars are the player's.
        config.starterToyCars = true;
    }
};

TEST_P(Monkey, PlaysOnWithoutAFaultOrAScreenThatCannotBeLeft) {
    // Odd seeds start past the first steps with the portal linked and the booster plugged in, so that they reach
    // more of the game and its toy modes.
    if (GetParam() % 2 == 1) {
        StartAsReturningPlayer();
        QXKitBehaviour::Instance()->GetPortalConnectionManager()->ConnectTo(Sandbox::Portal::Address);
        StepUntil("the portal", [] { return IsPortalConnected(); }, 10);
        Service<Sandbox::Toys>().trackSet.SetBoosterAttached(true);
    } else {
        Boot();
    }
    Play(GetParam(), FramesToPlay(4000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(MonkeyTest::SeedsToPlay({1, 2})));

/// Stays with the game, whose start after each kill it checks.
class KillAtAnyMoment : public Monkey {
protected:
    KillAtAnyMoment() { switchesExperience = false; }
};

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

/// The garage play-set experience, started as `--pylex` starts it, played in the same way.
class PylexMonkey : public Monkey {
protected:
    PylexMonkey() {
        config.pylex = true;
        pylex = true;
    }
};

TEST_P(PylexMonkey, PlaysOnWithoutAFaultOrAScreenThatCannotBeLeft) {
    Boot();
    Play(GetParam(), FramesToPlay(4000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, PylexMonkey, testing::ValuesIn(MonkeyTest::SeedsToPlay({4})));

} // namespace
} // namespace Testing
