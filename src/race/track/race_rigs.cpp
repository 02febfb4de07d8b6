/*
 * Registers the rig components and binds their object references, all of which are required.
 */
#include "race/track/race_rigs.h"

#include "engine/animation/animator.h"

namespace Gameplay {

REGISTER_COMPONENT(GameplayStartData);
REGISTER_COMPONENT(DollycamCarParentContainer);
REGISTER_COMPONENT(DollycamTargetContainer);
REGISTER_COMPONENT(FinishLineBehaviour);

void GameplayStartData::Bind(Fields& fields) {
    // Both ends are required because `RampLength` reads their positions without a null check.
    fields.Required("m_raceStart", m_raceStart);
    fields.Required("m_rampEnd", m_rampEnd);
}

void DollycamCarParentContainer::Bind(Fields& fields) {
    fields.Required("playerCarParent", playerCarParent);
    fields.Required("opponentCarParent", opponentCarParent);
}

void FinishLineBehaviour::Bind(Fields& fields) {
    fields.Required("playerSide", playerSide);
    fields.Required("opponentSide", opponentSide);
}

} // namespace Gameplay
