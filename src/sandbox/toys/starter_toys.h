#pragma once

#include <cstddef>

namespace Sandbox {

/// How many toy cars come with the game: the catalogue's first cars, among them the model of the digital car that
/// every account starts with. The game server gives a player these toys, and the cars tool ships their models with the
/// game, so that they play everywhere before any download.
inline constexpr std::size_t StarterToyCars = 3;

} // namespace Sandbox
