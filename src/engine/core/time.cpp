/*
 * Keeps the frame clock as global state and reads calendar time through the provided `WallClock`,
 * without which the calendar functions throw. `Advance` sets the steps and moves both running
 * times and the frame count together, so whatever reads them between two calls sees the same
 * moment.
 */
#include "engine/core/time.h"

#include "engine/core/services.h"

#include <algorithm>
#include <ctime>

namespace Engine {
namespace {

struct FrameClock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaled = 0;
    int64_t frame = 0;
    float scale = 1;
    float maximumStep = 1.0f / 3;
};

} // namespace

DateTime WallClock::UtcNow() const {
    return std::chrono::floor<TimeSpan>(std::chrono::system_clock::now());
}

TimeSpan WallClock::LocalOffset() const {
    const std::time_t now = std::time(nullptr);
    // `localtime_r` fills this local buffer instead of a shared one, so threads do not disturb
    // each other. The offset read from it is in seconds east of UTC and includes daylight saving
    // time in force now.
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_gmtoff);
}

DateTime ManualClock::UtcNow() const {
    // Rounding applies to the total, so small steps add up: two advances of 600 microseconds give
    // 1 millisecond, where rounding each would give 0.
    return _start + std::chrono::floor<TimeSpan>(std::chrono::microseconds(_elapsedMicroseconds));
}

namespace Time {

float Delta() {
    return Global<FrameClock>().delta;
}
float UnscaledDelta() {
    return Global<FrameClock>().unscaledDelta;
}
double Now() {
    return Global<FrameClock>().now;
}
double Unscaled() {
    return Global<FrameClock>().unscaled;
}
int64_t Frame() {
    return Global<FrameClock>().frame;
}
float Scale() {
    return Global<FrameClock>().scale;
}
void SetScale(float scale) {
    // A negative scale becomes 0, which pauses game time instead of running it backwards.
    Global<FrameClock>().scale = std::max(scale, 0.0f);
}
float MaximumStep() {
    return Global<FrameClock>().maximumStep;
}
void SetMaximumStep(float seconds) {
    Global<FrameClock>().maximumStep = seconds;
}
DateTime UtcNow() {
    return Service<WallClock>().UtcNow();
}
DateTime LocalNow() {
    return UtcNow() + Service<WallClock>().LocalOffset();
}

void Advance(float realSeconds) {
    FrameClock& clock = Global<FrameClock>();
    clock.unscaledDelta = realSeconds;
    // The cap comes before the scale. With the default maximum of 1/3, a real step of 0.5 at scale
    // 2 moves game time by about 0.667, while unscaled time moves by the full 0.5.
    clock.delta = std::min(realSeconds, clock.maximumStep) * clock.scale;
    clock.unscaled += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

} // namespace Time
} // namespace Engine
