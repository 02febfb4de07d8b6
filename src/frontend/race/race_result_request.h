#pragma once

#include "backend/server/requests.h"
#include "race/car/race_gameplay_data.h"

namespace Nimbra {

/// What the game reports of a finished race: the times and the car's figures. The server knows which race and car from
/// the start it was sent before.
RequestCampaignEnd ResultRequest(const Gameplay::RaceGameplayData& race, double player, double opponent);

} // namespace Nimbra
