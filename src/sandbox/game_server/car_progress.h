#pragma once

#include "sandbox/game_server/player_state.h"

namespace Sandbox {

/// What the server announces unless it is told otherwise.
constexpr int DefaultAutoRefuelTimeoutSeconds = 600;

/// Blueprints build cars: enough of a model's blueprints unlock it, and further ones raise its rank. Whoever grants
/// blueprints calls this afterwards, so that the reply carries the cars that they unlocked or ranked.
void ApplyBlueprints(PlayerState& player, const Definitions& catalogue, int64_t now);

/// The car's fuel as the game shows it: a tank that was left alone long enough, or ran dry and has waited out its
/// refuel, is full again. `now` and the timeout are in milliseconds.
int CurrentFuel(const ServerCar& car, const Definitions& catalogue, int64_t now, int64_t autoRefuelTimeout);

} // namespace Sandbox
