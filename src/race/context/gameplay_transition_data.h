#pragma once

#include "app/metastate/nimbra_meta_state_context.h"

namespace Nimbra {

/// What a race is entered with. The race itself is described on the blackboard.
struct GameplayTransitionData : NimbraMetastateTransitionData {};

} // namespace Nimbra
