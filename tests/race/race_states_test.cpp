/*
 * Checks the race's state machine, the finish time given to a trailing opponent and the lookup of
 * car classes by name. The transition tests drive states against a director: a table pairs each
 * state with a call that must change nothing and one that must throw. In that table the states
 * stay outside the director, so its current state remains null. The other tests compare results
 * with fixed values.
 */
#include "race/director/gameplay_director.h"
#include "race/state/gameplay_states.h"
#include "race/track/race_definition.h"
#include "support/engine_fixture.h"

namespace Testing {
namespace {
using namespace Gameplay;

struct Transition {
    std::function<std::unique_ptr<GameplayState>(GameplayDirector&)> make;
    void (GameplayState::*itself)();
    void (GameplayState::*forbidden)();
    const char* message;
};

template <class State>
auto Make() {
    // The lambda names the base pointer as its return type, so every State gives the same
    // signature and fits Transition::make.
    return
        [](GameplayDirector& director) -> std::unique_ptr<GameplayState> { return std::make_unique<State>(director); };
}

class RaceStatesTest : public EngineTest {
protected:
    // GoogleTest builds a new fixture for each test, so no state carries over between tests. The
    // director is constructed after the EngineTest base and destroyed before it.
    GameplayDirector director;
};

TEST_F(RaceStatesTest, AStateIgnoresATransitionToItselfAndRefusesOnesThatSkipAhead) {
    const std::vector<Transition> table = {
        {Make<PreRaceGameplayState>(), &GameplayState::SetPreRace, &GameplayState::SetRace,
         "Transition to Race not allowed!"},
        {Make<StartCameraGameplayState>(), &GameplayState::SetStartCamera, &GameplayState::SetEndCamera,
         "Transition to EndCamera not allowed!"},
        {Make<RaceGameplayState>(), &GameplayState::SetRace, &GameplayState::SetPostRace,
         "Transition to PostRace not allowed!"},
        {Make<EndCameraGameplayState>(), &GameplayState::SetEndCamera, &GameplayState::SetUnloading,
         "Transition to Unloading not allowed!"},
        {Make<PostRaceGameplayState>(), &GameplayState::SetPostRace, &GameplayState::SetUnloaded,
         "Transition to Unloaded not allowed!"},
        {Make<UnloadingGameplayState>(), &GameplayState::SetUnloading, &GameplayState::SetPreRace,
         "Transition to PreRace not allowed!"},
        {Make<UnloadedGameplayState>(), &GameplayState::SetUnloaded, &GameplayState::SetStartCamera,
         "Transition to StartCamera not allowed!"},
    };
    for (const Transition& row : table) {
        const std::unique_ptr<GameplayState> state = row.make(director);
        ((*state).*row.itself)();
        // All rows share one director, so from the second row on this also shows that the refused
        // call of the row before installed no state.
        EXPECT_EQ(director.CurrentState(), nullptr) << row.message;
        try {
            ((*state).*row.forbidden)();
            // Reached only if the call did not throw. The failure is not fatal, so the remaining
            // rows still run.
            ADD_FAILURE() << "allowed: " << row.message;
        } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

TEST_F(RaceStatesTest, TheInitialStateMayGoAnywhere) {
    director.SetCurrentState(std::make_unique<InitGameplayState>(director));
    director.CurrentState()->SetUnloaded();
    // The director is asked again because the transition replaces the state it holds. The cast
    // also gives null if there is no current state.
    EXPECT_NE(dynamic_cast<UnloadedGameplayState*>(director.CurrentState()), nullptr);
    EXPECT_TRUE(director.unloaded);
}

TEST_F(RaceStatesTest, AnOpponentShortOfTheLineFinishesAtEightyMetresASecond) {
    RaceDefinition race;
    race.endDistance = 1000;
    const RaceConditions conditions;
    Car player(conditions, 100, false, race);
    Car opponent(conditions, 100, false, race);
    player.CarRaceGameplayData.raceFinishTime = 31;
    opponent.CarRaceGameplayData.raceDistance = 960;
    // The opponent is 1000 - 960 = 40 m short, which takes 40 / 80 = 0.5 s, added to the player's
    // 31 s.
    RaceGameplayState::FudgeOpponentTime(player, opponent, race.endDistance);
    EXPECT_FLOAT_EQ(opponent.CarRaceGameplayData.raceFinishTime, 31.5f);
}

} // namespace
} // namespace Testing

#include "race/context/gameplay_utils.h"

namespace Testing {
namespace {

TEST(GameplayUtilsTest, ACarClassIsFoundByItsExactName) {
    using Gameplay::CarClassTypes;
    // The last two rows fix the misses: a name that differs only in case and an empty one both
    // give None.
    const std::vector<std::pair<std::string, CarClassTypes>> table = {
        {"Crash", CarClassTypes::Crash}, {"Stunt", CarClassTypes::Stunt}, {"Drift", CarClassTypes::Drift},
        {"Speed", CarClassTypes::Speed}, {"speed", CarClassTypes::None},  {"", CarClassTypes::None}};
    for (const auto& [name, type] : table)
        EXPECT_EQ(Gameplay::GameplayUtils::GetClassEnumFromString(name), type) << name;
}

} // namespace
} // namespace Testing
