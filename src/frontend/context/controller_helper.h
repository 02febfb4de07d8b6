#pragma once

#include "app/ui/screen_enums.h"
#include "gamedata/cars/car_data.h"

/// What the front end's screens share about the blackboard.
namespace Nimbra::ControllerHelper {

/// Puts the fixed first race on the blackboard. False, with nothing changed, for a player without a digital car.
bool PrepareForPrologueRace();

/// Whether this build has the screen, so that a way into a part that it lacks can stay visibly shut.
bool IsScreenAvailable(ScreenEnums screen);

/// The car that `UI_CAR_GARAGE_CARDATA` names. When the player no longer has that one, an owned car takes its place,
/// on the blackboard too. None for a player without cars.
std::optional<CarData> ShowroomCar();

} // namespace Nimbra::ControllerHelper
