#pragma once

#include <string_view>

namespace Nimbra::Performance {

/// The load timers, which are switched off: no handle is ever valid, so nothing is timed or reported.
struct ProfileTimeTracker {
    enum class LogVerbosity { None, Analytics, Log, Verbose };

    struct TimerHandle {
        static constexpr int InvalidHandle = -1;

        bool IsValid() const { return handle != InvalidHandle; }

        int handle;
    };

    static constexpr TimerHandle EmptyHandle{TimerHandle::InvalidHandle};

    TimerHandle StartTimer(std::string_view /*name*/) { return EmptyHandle; }
    TimerHandle StartDetailTimer(std::string_view /*name*/, TimerHandle /*parent*/) { return EmptyHandle; }
    TimerHandle StartAnalyticsTimer(std::string_view /*name*/) { return EmptyHandle; }
    TimerHandle GetLastTimer() const { return EmptyHandle; }
    TimerHandle GetFirstActiveAnalyticsTimer() const { return EmptyHandle; }
    bool IsTimerActive(TimerHandle) const { return false; }

    LogVerbosity CurrentVerbosity = LogVerbosity::Analytics;
};

} // namespace Nimbra::Performance
