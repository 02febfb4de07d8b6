#pragma once

#include "app/core/data_manager.h"

namespace Gameplay {
class IRace;
}

namespace Nimbra {

class CarData;
struct CarInstanceData;
struct ScannedCarData;

/// The car that the player races against.
struct OpponentData {
    int64_t APN = 0;
    int PR = 0;
};

/// The slots of the blackboard. Whoever reads a one-shot value empties its slot.
namespace Keys {

#define BLACKBOARD_KEY(Type, Name) inline constexpr DataManager::Key<Type> Name = {#Name}

/// The instance id of the car shown in the garage.
BLACKBOARD_KEY(std::string, UI_CAR_GARAGE_CARDATA);
/// The garage was opened on the way to a race.
BLACKBOARD_KEY(bool, UI_RACE_GARAGE);
/// Has no default, so read it with `TryGet`.
BLACKBOARD_KEY(CarData, METADATA_UNOWNED_CARDATA);
/// A tag read by the phone.
BLACKBOARD_KEY(ScannedCarData, SCANNED_CAR_DATA);
/// A car put on the portal.
BLACKBOARD_KEY(ScannedCarData, QXKIT_SCANNED_CAR_ID);
BLACKBOARD_KEY(std::string, CURRENT_SCREEN);

BLACKBOARD_KEY(std::string, SELECTED_EVENT);
BLACKBOARD_KEY(std::string, SELECTED_RACE);
BLACKBOARD_KEY(std::shared_ptr<Gameplay::IRace>, SELECTED_TRACK_SECTION);
BLACKBOARD_KEY(CarInstanceData, RACE_PLAYER_CAR);
BLACKBOARD_KEY(OpponentData, RACE_CHALLENGER_DATA);
BLACKBOARD_KEY(double, RACE_PLAYER_TIME);
BLACKBOARD_KEY(double, RACE_OPPONENT_TIME);
/// Both hold the event's name.
BLACKBOARD_KEY(std::string, LAST_RACE_OF_EVENT_WON);
BLACKBOARD_KEY(std::string, LAST_RACE_OF_PHYSICAL_EVENT_WON);

BLACKBOARD_KEY(int, SHOP_SELECTED_SECTION);
BLACKBOARD_KEY(float, EVENTSELECT_SCROLLERPOS);
BLACKBOARD_KEY(float, PHYSEVENT_SCROLLERPOS);
BLACKBOARD_KEY(bool, STORE_PURCHASEMADE);
BLACKBOARD_KEY(float, STORE_SCROLLERPOS);

BLACKBOARD_KEY(bool, FTUE_HIDE_DO_NOT_SHOWFLAG);
BLACKBOARD_KEY(bool, FTUE_HIGHLIGHT_HOME_STORE);
/// "PORTAL_OTA" or "TRACK_BOOSTER_OTA".
BLACKBOARD_KEY(std::string, LAST_OTA_ATTEMPTED);
BLACKBOARD_KEY(std::string, PROLOGUE_RACE_GUID);

#undef BLACKBOARD_KEY

} // namespace Keys
} // namespace Nimbra
