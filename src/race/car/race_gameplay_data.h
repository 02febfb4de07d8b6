#pragma once

#include <string>
#include <vector>

namespace Gameplay {

/// What one car did in a race. Times are seconds; the start and the finish are on the game clock.
struct RaceGameplayData {
    void Reset() { *this = {.carID = std::move(carID)}; }

    /// The instance id of the player's car; empty for the opponent.
    std::string carID;
    float raceStartTime = 0;
    float raceFinishTime = 0;
    float raceTime = 0;
    bool crossedFinish = false;
    float raceDistance = 0;
    /// Kickers do not count.
    int timesBoosted = 0;
    int perfectCorners = 0;
    int crashes = 0;
    int jumps = 0;
    int perfectJumps = 0;
    float boostDistance = 0;
    float driftDistance = 0;
    float crashDistance = 0;
    float topSpeedReached = 0;
    /// Counted from the start.
    std::vector<float> boostTimes;
    // A lead is the opponent's distance less the player's.
    float averrageRivalLead = 0;
    float finishRivalLead = 0;
    float averageRivalVisibleTime = 0;
    float upsideDownTime = 0;
    float airTime = 0;
};

} // namespace Gameplay
