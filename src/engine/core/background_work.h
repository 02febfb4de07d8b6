#pragma once

#include <atomic>

namespace Engine {

/// Marks work that ends without the frame clock moving: a request in flight, a job on a thread. Hold one until the
/// outcome is ready to be polled. A runner that steps faster than real time waits for these between frames, so that
/// no time-out fires by accident and runs repeat exactly.
class BackgroundWork {
public:
    BackgroundWork() { ++_count; }
    BackgroundWork(const BackgroundWork&) : BackgroundWork() {}
    BackgroundWork& operator=(const BackgroundWork&) = default;
    ~BackgroundWork() { --_count; }

    static bool AnyPending() { return _count > 0; }

private:
    static inline std::atomic<int> _count = 0;
};

} // namespace Engine
