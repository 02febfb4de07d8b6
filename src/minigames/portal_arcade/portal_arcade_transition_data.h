#pragma once

#include "app/metastate/nimbra_meta_state_context.h"
#include "backend/shared_enums.h"

namespace Nimbra {

/// What the portal arcade is entered with.
struct PortalArcadeTransitionData : NimbraMetastateTransitionData {
    MiniGames MiniGame{};
};

} // namespace Nimbra
