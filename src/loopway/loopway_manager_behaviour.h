#pragma once

#include "game.h"

namespace Loopway {

/// The track-set scene's manager, as far as the rest of the game listens to it.
class LoopwayManagerBehaviour : public Engine::Component {
public:
    static Engine::Ref<LoopwayManagerBehaviour> Instance() { return Engine::FindComponent<LoopwayManagerBehaviour>(); }

    /// Whether the UID is that of one of the player's scanned cars; exact and case-sensitive.
    static bool IsCarScanned(const std::string& uid);
    /// For a car that is not one of the player's scanned cars: records it and, unless another message box is up,
    /// asks whether to leave the mode, running `yes` or `no` on the answer. False for one of the player's cars.
    static bool ShowMessageBoxIfCarNotScanned(const std::string& uid, std::function<void()> yes,
                                              std::function<void()> no = {});

    /// For each pump of the booster, with the rise in revolutions per minute.
    Engine::Event<int> PumpAction;
};

} // namespace Loopway
