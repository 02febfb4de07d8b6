#pragma once

#include "app/ui/ui_transition_data.h"
#include "backend/shared_enums.h"

namespace Nimbra {

/// For the physical-car selection, which requests the start of the mini-game, if there is one, before it steps on.
struct PreLoopwayCarSelectTransitionData : UITransitionData {
    std::optional<MiniGames> MiniGame;
};

/// For the onboarding screens that show how to connect the booster and the classic track.
struct ConnectTutorialTransitionData : UITransitionData {
    bool _reactorMode = false;
};

} // namespace Nimbra
