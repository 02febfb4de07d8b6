#include "pylex/modes/pylex_dino_battle_game_mode.h"
#include "pylex/modes/pylex_garage_game_mode.h"
#include "pylex/modes/pylex_race_game_mode.h"
#include "pylex/pylex_journey.h"

namespace Testing {
namespace {
using namespace Pylex;
using Hub = PylexGarageGameMode::Hub;

/// The garage, the race and the dino battle in the experience's real scene.
class PylexModesJourney : public PylexJourney {
protected:
    void IntoGarage() {
        StartExperience();
        StepSeconds(3);
        Game().RequestDimissBootupFlow();
        StepUntil("the collection", [] { return InHub(Hub::Collection); }, 60);
    }
    static bool InHub(Hub hub) {
        const PylexGarageGameMode* garage = Game().GarageGameMode();
        return garage->IsActive() && garage->ActiveHub() == hub && !garage->IsTransitioningBetweenHubs();
    }
};

TEST_F(PylexModesJourney, TheGarageSwitchesToTheRaceAndTheDinoBattleAndBack) {
    IntoGarage();
    PylexGarageGameMode& garage = *Game().GarageGameMode();
    StepUntil("the intro car", [&] { return garage.CarController()->CurrentAPN() > 0; }, 20);
    Shot("pylex_garage_collection");

    Game().RequestStartRace();
    StepUntil("the race", [] { return Game().RaceGameMode()->IsActive(); }, 20);
    EXPECT_FALSE(garage.IsActive());
    StepSeconds(1);
    Shot("pylex_race_waiting");
    Game().RaceGameMode()->HomeButtonPressed();
    StepUntil("back in the garage", [] { return InHub(Hub::Collection); }, 30);

    Game().RequestStartDinoBattle();
    StepUntil("the dino battle", [] { return Game().DinoBattleGameMode()->IsActive(); }, 20);
    StepSeconds(1);
    Shot("pylex_dino_battle_waiting");
    EXPECT_EQ(Game().DinoBattleGameMode()->State(), PylexDinoBattleGameMode::GameState::Playing);
    Game().DinoBattleGameMode()->HomeButtonPressed();
    StepUntil("back in the garage", [] { return InHub(Hub::Collection); }, 30);
}

} // namespace
} // namespace Testing
