#pragma once

#include "engine/core/background_work.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Sandbox {

/// The thread from which a simulated plug-in calls the game back, in order. Callbacks are held until `Flush`: let go at
/// the end of a frame, they reach the game in the next one, in every run.
class CallbackThread {
public:
    void Post(std::function<void()> callback) { _held.push_back(std::move(callback)); }
    void Flush();
    /// Drops what is held, and waits for the rest.
    void Cancel();

private:
    void Run(std::stop_token stop);

    std::vector<std::function<void()>> _held;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::deque<std::pair<std::function<void()>, Engine::BackgroundWork>> _released;
    std::jthread _thread{[this](std::stop_token stop) { Run(stop); }};
};

} // namespace Sandbox
