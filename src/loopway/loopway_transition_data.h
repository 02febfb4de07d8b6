#pragma once

#include "app/metastate/nimbra_meta_state_context.h"

namespace Nimbra {

/// What a race of the track-set campaign is entered with. The race itself is described on the blackboard.
struct LoopwayTransitionData : NimbraMetastateTransitionData {};

} // namespace Nimbra
