#pragma once

#include "sandbox/game_server/player_state.h"

namespace Sandbox {

/// What an objective counts so far: the total over all the player's cars of the car statistic that begins its id
/// ("RacesWonD_5" counts `RacesWonD`). Progress is this total less the total when the task was given.
float ObjectiveTotal(PlayerState& player, std::string_view objectiveId);

/// The goal of the task's first objective, or 0 when the catalogue lacks it.
float ObjectiveGoal(const Definitions& catalogue, const std::vector<std::string>& objectiveIds);

} // namespace Sandbox
