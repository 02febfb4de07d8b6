#pragma once

#include "game.h"

namespace Loopway {

/// The track-set scene's manager, as far as the rest of the game listens to it.
class LoopwayManagerBehaviour : public Engine::Component {
public:
    static Engine::Ref<LoopwayManagerBehaviour> Instance() { return Engine::FindComponent<LoopwayManagerBehaviour>(); }

    /// For each pump of the booster, with the rise in revolutions per minute.
    Engine::Event<int> PumpAction;
};

} // namespace Loopway
