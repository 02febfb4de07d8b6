/*
 * Matches text exactly against the names of the four real classes, so "None" itself is not
 * searched for.
 */
#include "race/context/gameplay_utils.h"

namespace Gameplay::GameplayUtils {

CarClassTypes GetClassEnumFromString(std::string_view name) {
    for (const CarClassTypes type :
         {CarClassTypes::Crash, CarClassTypes::Stunt, CarClassTypes::Drift, CarClassTypes::Speed}) {
        if (name == EnumName(type))
            return type;
    }
    return CarClassTypes::None;
}

} // namespace Gameplay::GameplayUtils
