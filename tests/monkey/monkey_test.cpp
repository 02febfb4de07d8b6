#include "gamedata/inventory/player_inventory.h"
#include "monkey.h"
#include "sandbox/game_server/game_server.h"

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

/// The player's state as the game shows it and as the server keeps it.
struct Holdings {
    std::map<int64_t, int> currencies;
    size_t digitalCars = 0;
    size_t physicalCars = 0;

    bool operator==(const Holdings&) const = default;

    static Holdings OnServer() {
        const Sandbox::PlayerState player = Service<Sandbox::GameServer>().Player();
        Holdings holdings{.digitalCars = player.ownedCars.size(), .physicalCars = player.scannedCars.size()};
        for (const auto& [key, amount] : player.currencies) {
            if (amount != 0)
                holdings.currencies[key] = amount;
        }
        return holdings;
    }

    static Holdings InGame(const Holdings& onServer) {
        Holdings holdings{.digitalCars = PlayerInventory::DigitalCarInstanceData().size(),
                          .physicalCars = PlayerInventory::PhysicalCarInstanceData().size()};
        for (const auto& [key, amount] : onServer.currencies)
            holdings.currencies[key] = PlayerInventory::GetCurrencyOwned(key);
        return holdings;
    }
};

void PrintTo(const Holdings& holdings, std::ostream* out) {
    *out << holdings.digitalCars << " digital and " << holdings.physicalCars << " physical cars, currencies";
    for (const auto& [key, amount] : holdings.currencies)
        *out << " " << key << ":" << amount;
}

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
