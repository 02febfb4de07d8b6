#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Engine {

using TimeSpan = std::chrono::milliseconds;
/// A moment in UTC, counted from the Unix epoch.
using DateTime = std::chrono::sys_time<TimeSpan>;

constexpr DateTime FromUnixMilliseconds(int64_t milliseconds) {
    return DateTime(TimeSpan(milliseconds));
}

constexpr int64_t ToUnixMilliseconds(DateTime time) {
    return time.time_since_epoch().count();
}

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

/// The calendar clock: the system's unless overridden. Safe to read from any thread.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime UtcNow() const;
    virtual TimeSpan LocalOffset() const;
};

/// A calendar clock that moves only when told to, in a time zone without offset.
class ManualClock : public WallClock {
public:
    explicit ManualClock(DateTime start) : _start(start) {}

    DateTime UtcNow() const override;
    TimeSpan LocalOffset() const override { return {}; }
    void Advance(std::chrono::microseconds span) { _elapsedMicroseconds += span.count(); }

private:
    DateTime _start;
    std::atomic<int64_t> _elapsedMicroseconds = 0;
};

/// The frame clock. All times are seconds, and constant during a frame.
namespace Time {

/// This frame's step of game time: the real step, capped at the maximum step, times the time scale.
float Delta();
float UnscaledDelta();
/// Game time since start-up.
double Now();
/// Real time since start-up, unaffected by the time scale and the maximum step.
double Unscaled();
int64_t Frame();

float Scale();
void SetScale(float scale);
float MaximumStep();
void SetMaximumStep(float seconds);

DateTime UtcNow();
/// UTC shifted into the device's time zone.
DateTime LocalNow();

/// Begins a frame. For the runtime only.
void Advance(float realSeconds);

} // namespace Time
} // namespace Engine
