/*
 * Binds the tuning asset's fields by name and sets up the curve lists of the action classes. Each
 * nested effect binds its base first and then its own fields, and the asset's Bind takes in the
 * effect lists and the single effects. Each action constructor passes its effect to BaseAction and
 * then fills timedActions, whose order gives the accessors in the header their indices.
 */
#include "race/visuals/car_visuals_effects_definitions.h"

namespace Gameplay {

REGISTER_ASSET(CarVisualsEffectsDefinitions);

void CarVisualsEffectsDefinitions::CarEffect::Bind(Fields& fields) {
    Effect::Bind(fields);
    fields.Optional("context", context);
}

void CarVisualsEffectsDefinitions::ChassisMotionEffect::Bind(Fields& fields) {
    CarEffect::Bind(fields);
    fields.Optional("roll", roll);
    fields.Optional("pitch", pitch);
    fields.Optional("yaw", yaw);
    fields.Optional("forward", forward);
    fields.Optional("up", up);
    fields.Optional("right", right);
}

void CarVisualsEffectsDefinitions::WheelsMotionEffect::Bind(Fields& fields) {
    CarEffect::Bind(fields);
    fields.Optional("up", up);
    fields.Optional("roll", roll);
}

void CarVisualsEffectsDefinitions::CorneringEffect::Bind(Fields& fields) {
    CarEffect::Bind(fields);
    fields.Optional("roll", roll);
}

void CarVisualsEffectsDefinitions::BoostTiltEffect::Bind(Fields& fields) {
    CarEffect::Bind(fields);
    fields.Optional("pitch", pitch);
    fields.Optional("yaw", yaw);
}

void CarVisualsEffectsDefinitions::Bind(Fields& fields) {
    fields.Optional("chassisEffects", chassisEffects);
    fields.Optional("wheelEffects", wheelEffects);
    fields.Optional("leftCorner", leftCorner);
    fields.Optional("rightCorner", rightCorner);
    fields.Optional("boostTilt", boostTilt);
    fields.Optional("skidMarkThreshold", skidMarkThreshold);
}

namespace EffectsDefinitions {

ChassisEffectAction::ChassisEffectAction(const CarVisualsEffectsDefinitions::ChassisMotionEffect& effect)
    : BaseAction(effect) {
    // The accessors read by position: pitch 0, roll 1, yaw 2, forward 3, up 4, right 5. The effect
    // declares roll before pitch, so putting this list in declaration order would make Pitch()
    // return the roll.
    timedActions = FilledList({&effect.pitch, &effect.roll, &effect.yaw, &effect.forward, &effect.up, &effect.right});
}

WheelsEffectAction::WheelsEffectAction(const CarVisualsEffectsDefinitions::WheelsMotionEffect& effect)
    : BaseAction(effect) {
    timedActions = FilledList({&effect.up, &effect.roll});
}

CorneringEffectAction::CorneringEffectAction(const CarVisualsEffectsDefinitions::CorneringEffect& effect)
    : BaseAction(effect) {
    timedActions = FilledList({&effect.roll});
}

BoostTiltEffecAction::BoostTiltEffecAction(const CarVisualsEffectsDefinitions::BoostTiltEffect& effect)
    : BaseAction(effect) {
    // Pitch has to stay first, since Pitch() reads index 0 and Yaw() index 1.
    timedActions = FilledList({&effect.pitch, &effect.yaw});
}

} // namespace EffectsDefinitions
} // namespace Gameplay
