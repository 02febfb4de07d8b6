#pragma once

#include "app/performance/performance_summary.h"
#include "app/performance/profile_time_tracker.h"
#include "game.h"

namespace Nimbra {

/// The app's one performance tracker, which times the frames of a race.
class NimbraPerformanceTracker {
public:
    static void Init(SceneObject& root);
    static void DeInit();
    static void Update();

    /// Both are false, and do nothing, without a tracker.
    static bool StartTracking(bool recordPerFrameData);
    static bool StopTracking(bool writeReport);
    static void OnRaceStart();
    static void OnRaceEnd();

    static Performance::ProfileTimeTracker& LoadingTimeTracker() { return Global<Performance::ProfileTimeTracker>(); }
    /// Of the last run; none without a tracker or while it is tracking.
    static std::optional<Performance::Summary> TryGetSummary();
};

} // namespace Nimbra
