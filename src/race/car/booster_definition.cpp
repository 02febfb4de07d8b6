/*
 * Binds the booster and kicker tuning by field name; the values are used as loaded, so limits such
 * as the stock's maximum are applied by their users.
 */
#include "race/car/booster_definition.h"

namespace Gameplay {

REGISTER_ASSET(BoosterDefinition);

void BoosterDefinition::Bind(Fields& fields) {
    fields.Optional("maxHeldBoosters", maxHeldBoosters);
    fields.Optional("initialHeldBoosters", initialHeldBoosters);
    fields.Optional("boosterRechargeTime", boosterRechargeTime);
    fields.Optional("boostTime", boostTime);
    fields.Optional("boostButtonCooldown", boostButtonCooldown);
    fields.Optional("boostAcceleration", boostAcceleration);
}

} // namespace Gameplay
