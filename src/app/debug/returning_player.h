#pragma once

namespace Nimbra {

/// Marks the first steps as taken, as they are for a player who has played before: the age gate, the prologue race,
/// the city path, every tooltip and the first connection to the portal. Tests and the benchmark start from there.
/// For the moment when the game has initialised.
void PassFirstSteps();
/// Records that the player has had the news of the season on sale and of the showdown under way, as far as asked,
/// unless the save holds such a record already.
void MarkNewsSeen(bool season, bool showdown);

} // namespace Nimbra
