#pragma once

#include "game.h"

namespace Loopway {

/// What the portal last reported to the track-set modes.
struct LoopwayPortalOutput {
    static LoopwayPortalOutput& Instance() { return Engine::Global<LoopwayPortalOutput>(); }

    /// The booster's engine speed in revolutions per minute.
    int RPM = 0;
};

} // namespace Loopway
