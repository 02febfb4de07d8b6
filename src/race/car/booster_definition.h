#pragma once

#include "game.h"

namespace Gameplay {

/// The tuning of held boosters and kickers. Times are seconds.
struct BoosterDefinition : Asset {
    void Bind(Fields& fields) override;

    int maxHeldBoosters = 0;
    int initialHeldBoosters = 0;
    float boosterRechargeTime = 3;
    float boostTime = 0;
    float boostButtonCooldown = 0;
    /// Speed gained each second.
    float boostAcceleration = 0;
};

} // namespace Gameplay
