#pragma once

#include "sandbox/game_server/player_state.h"

namespace Sandbox {

/// Adds what one play with toy cars reports to what the server holds: counters add up, speeds keep their best.
/// `carStats` is {instance id: {`CarStats` name: value}}, `playerStats` is {`PlayerStats` name: value}; names that the
/// server does not know, values that are not numbers and cars that the player does not own are passed over.
void MergeToyPlayStats(PlayerState& player, const Platform::Json& carStats, const Platform::Json& playerStats);

} // namespace Sandbox
