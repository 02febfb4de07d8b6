#pragma once

#include "game.h"

namespace Nimbra {

/// The play contexts. A value's name is its id in the switcher.
NAMED_ENUM(MetaStateContextType, None, Frontend, Garage, Gameplay, Loopway, Slingshot, SpeedTrap, FreePlay, AgileMode,
           AR, PortalArcade, RaillexLapMode, RaillexBin, Pylex);

} // namespace Nimbra
