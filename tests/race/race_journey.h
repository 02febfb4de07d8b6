#pragma once

#include "app/core/keys.h"
#include "content/assets/asset_manager_context.h"
#include "race/context/gameplay_meta_state_context.h"
#include "race/director/gameplay_director.h"
#include "support/journey_fixture.h"

namespace Testing {

/// A returning player, and the fixture racer standing in for every car of the catalogue.
class RaceTest : public JourneyTest {
protected:
    /// How the player drives, asked once a frame.
    using Driver = std::function<void(RaceTest&)>;

    void SetUp() override;
    void TearDown() override;
    /// Starts the returning player's game, with the racer's bundles loaded.
    void StartGame();
    /// Kills the game and starts it again on the same data.
    void RestartGame();

    /// Puts a race on the blackboard against an opponent of the player's rating plus `ratingAhead`.
    void Prepare(const std::string& race, int ratingAhead = 0);
    /// Enters the race and steps until it is done, asking the driver each frame. A frame that lasts several of the
    /// race's steps stands for a slow machine.
    void Race(const Driver& driver, int stepsAFrame = 1);
    /// Races the city's first race as its hub would start it: the server hears of the start, so that the end pays.
    void RaceTheFirstCityRace(const Driver& driver);
    /// Enters the race, and returns whether that worked and why not.
    AsyncResult TryToEnterRace();
    /// Goes on from the race's rewards to the race map, claiming on the way the milestone that a new driver is taught
    /// to claim.
    void LeaveRewardsForTheMap();
    /// Leaves the result screen's way: unloads the race and returns to the front end.
    void LeaveRace();

    static Gameplay::GameplayDirector& Director();
    static Ref<GameplayMetaStateContext> RaceContext();

    /// Stays in its lane's middle and boosts whenever a booster is held.
    static void Racer(RaceTest& test);
    /// Boosts whenever a booster is held, and never steers.
    static void Booster(RaceTest& test);
    static void Idle(RaceTest&) {}

    double PlayerTime() const { return DataManager::global().Get(Keys::RACE_PLAYER_TIME); }
    double OpponentTime() const { return DataManager::global().Get(Keys::RACE_OPPONENT_TIME); }

    int playerRating = 0;
    /// The bundle that each car of the catalogue names, before the racer stands in for it.
    std::map<int64_t, std::string> ownBundles;

private:
    void Hold(Key key, bool held);

    AssetManagerContext _testCars;
    std::map<Key, bool> _held;
};

} // namespace Testing
