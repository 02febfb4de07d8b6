/*
 * Hands posted callbacks in batches to a thread that runs them in order; `_held` is used without
 * the lock, so `Post`, `Flush` and `Cancel` belong on one thread.
 */
#include "sandbox/toys/callback_thread.h"

namespace Sandbox {

void CallbackThread::Flush() {
    if (_held.empty())
        return;
    const std::scoped_lock lock(_mutex);
    for (auto& callback : std::exchange(_held, {}))
        _released.emplace_back(std::move(callback), Engine::BackgroundWork());
    _changed.notify_all();
}

void CallbackThread::Cancel() {
    _held.clear();
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _released.empty(); });
}

void CallbackThread::Run(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [this] { return !_released.empty(); })) {
        // Runs with `_mutex` held, so a callback must not call `Flush` or `Cancel`.
        _released.front().first();
        // Popped after the call, so that an empty queue tells `Cancel` that no callback is still
        // running.
        _released.pop_front();
        _changed.notify_all();
    }
}

} // namespace Sandbox
