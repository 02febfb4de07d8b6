#pragma once

#include "game.h"

namespace Nimbra {

/// Values through which a developer can steer play. The defaults change nothing.
struct GameplayDebugMenuBindings {
    static GameplayDebugMenuBindings& Instance() { return Global<GameplayDebugMenuBindings>(); }

    /// When set, names the track design to use in place of the selected race's.
    std::string SelectedLoopwayConfiguration;
    int NumLoopwayTestLaps = 1;
    int OverrideLoopwayRPM = 200;
    float OverrideLoopwaySpeed = 50;
    float OverrideLoopwayLapTime = 1;
    bool SlingshotShouldOverrideSpeedScale = false;
    float SlingshotSpeedScaleOverride = 20;
    // Seconds.
    float BoosterBirthCertRequestInterval = 2;
    float BoosterBirthCertTimeOut = 5;
    /// The numbers of a hardware event's type and of an inventory notification's.
    int QXKitEventType = 0;
    int NotificationType = 0;
    bool OnlyLoadTrackScene = false;
};

} // namespace Nimbra
