#pragma once

#include "game.h"

#include <functional>

/// The garage play-set experience: a second play flow with its own services, screens and save file, which a host
/// starts and ticks.
namespace Pylex {
using namespace Nimbra;

/// Ordinal comparison that ignores the case of ASCII letters, as ids of panels, slates and definitions are compared.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

} // namespace Pylex
