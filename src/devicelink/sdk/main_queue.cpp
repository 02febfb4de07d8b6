/*
 * Carries actions from any thread to the main loop through a mutex-guarded inbox kept in a global
 * slot. Enabling opens the inbox and disabling shuts it, and both empty it; while open, it is
 * drained from the front at each frame start. Delayed actions wait in a routine first and then
 * join the back of the same queue, so they run at a drain and not the moment their wait ends.
 */
#include "devicelink/sdk/main_queue.h"

#include "engine/runtime.h"

namespace Kolo {
namespace {

struct SharedInbox {
    std::shared_ptr<MainQueue::Inbox> inbox = std::make_shared<MainQueue::Inbox>();
};

} // namespace

void MainQueue::Inbox::Post(Action action) {
    const std::scoped_lock lock(_mutex);
    // An empty function is refused here because calling it in the drain would throw.
    if (_open && action)
        _actions.push_back(std::move(action));
}

std::optional<MainQueue::Action> MainQueue::Inbox::Take() {
    const std::scoped_lock lock(_mutex);
    if (_actions.empty())
        return std::nullopt;
    Action action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

void MainQueue::Inbox::Reset(bool open) {
    const std::scoped_lock lock(_mutex);
    _actions.clear();
    _open = open;
}

std::shared_ptr<MainQueue::Inbox> MainQueue::GetInbox() {
    return Global<SharedInbox>().inbox;
}

void MainQueue::OnEnable() {
    _inbox->Reset(true);
    // Ahead of every update, so that the hub hands out a device's report in the frame in which it arrives.
    Service<Runtime>().FrameStarted.Add(this, [this] { Engine::Log::Guarded(typeid(*this), [this] { Drain(); }); });
}

void MainQueue::OnDisable() {
    _inbox->Reset(false);
    Service<Runtime>().FrameStarted.RemoveAll(this);
}

void MainQueue::Config() {
    _inbox->Reset(true);
}

void MainQueue::Execute(Action action) {
    _inbox->Post(std::move(action));
}

template <class Wait>
Routine MainQueue::Run(Wait wait, Action action) {
    co_await wait;
    Execute(std::move(action));
}

void MainQueue::ExecuteAfter(int milliseconds, Action action) {
    StartRoutine(Run(RealSeconds{milliseconds / 1000.0}, std::move(action)));
}

void MainQueue::Drain() {
    // Take holds the lock only while it removes one action, so the action runs unlocked and may
    // itself post without a deadlock.
    while (const std::optional<Action> action = _inbox->Take())
        (*action)();
}

void MainQueue::StartCancellableTimer(int milliseconds, const std::string& key, Action action) {
    StopCancellableTimer(key);
    _timers[key] = StartRoutine(Run(Seconds{milliseconds / 1000.0}, std::move(action)));
}

void MainQueue::StopCancellableTimer(const std::string& key) {
    if (const auto timer = _timers.extract(key))
        timer.mapped().Stop();
}

} // namespace Kolo
