/*
 * Gathers the blackboard and screen lookups that several front-end flows need: setting up the
 * prologue race, asking whether a screen exists, and settling which car stands in the showroom.
 * The first and last read the player's inventory and write their choice to the global blackboard.
 */
#include "frontend/context/controller_helper.h"

#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/ui/nimbra_ui_screen_manager.h"
#include "app/ui/ui_definition.h"
#include "gamedata/inventory/player_inventory.h"
#include "race/track/i_race.h"

namespace Nimbra::ControllerHelper {

bool PrepareForPrologueRace() {
    const std::vector<CarData> cars = PlayerInventory::GetAllCarData({.InstanceTypes = {CarInstanceType::Digital}});
    // The first car in the list is the one that will race, so it is the only one checked.
    if (cars.empty() || !cars.front().IsInstance()) {
        Log::Warning("The prologue needs a digital car, and the player has none");
        return false;
    }

    DataManager& blackboard = DataManager::global();
    blackboard.Set(Keys::SELECTED_TRACK_SECTION,
                   Resources::Load<Gameplay::IRace>("Definitions/RaceDefinitions/VastwayRace1"));
    blackboard.Set(Keys::SELECTED_EVENT, "D_C1_E1");
    blackboard.Set(Keys::SELECTED_RACE, "D_C1_E1_R1");
    blackboard.Set(Keys::RACE_PLAYER_CAR, cars.front().Instance());
    blackboard.Set(Keys::RACE_CHALLENGER_DATA, OpponentData{.APN = 1101782972, .PR = 10});
    return true;
}

bool IsScreenAvailable(ScreenEnums screen) {
    const Ref<NimbraUIScreenManager> screens = ApplicationBehaviour::ScreenManager();
    // Without a screen manager the answer is no.
    return screens && screens->GetUIDefinition()->GetScreenDefinition(screen);
}

std::optional<CarData> ShowroomCar() {
    DataManager& blackboard = DataManager::global();
    const auto named = PlayerInventory::TryGetCarInstanceById(blackboard.Get(Keys::UI_CAR_GARAGE_CARDATA));
    // A car still in the inventory is also replaced if its APN does not exist.
    if (named && CarData::APNExists(named->APN))
        return CarData(*named);

    const std::vector<CarData> owned = PlayerInventory::GetAllCarData({.IsInstance = true});
    if (owned.empty())
        return std::nullopt;
    blackboard.Set(Keys::UI_CAR_GARAGE_CARDATA, owned.front().InstanceID());
    return owned.front();
}

} // namespace Nimbra::ControllerHelper
