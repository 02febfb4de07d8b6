#pragma once

#include "devicelink/sdk/shared_service.h"

#include <deque>
#include <map>
#include <mutex>

namespace Kolo {

/// Hands actions from any thread to the main loop, which runs them in order at the start of each frame.
class MainQueue : public SharedService<MainQueue> {
public:
    using Action = std::function<void()>;
    static constexpr const char* ObjectName = "Shared Kolo.MainQueue Object";

    /// The end of the queue that other threads hold. It leads to whichever queue exists, and drops actions while
    /// there is none.
    class Inbox {
    public:
        void Post(Action action);

    private:
        friend class MainQueue;
        std::optional<Action> Take();
        void Reset(bool open);

        std::mutex _mutex;
        std::deque<Action> _actions;
        bool _open = false;
    };

    /// Main loop only; the result may then be used anywhere.
    static std::shared_ptr<Inbox> GetInbox();

    /// Drops every pending action.
    void Config();
    /// Any thread.
    void Execute(Action action);
    /// Waits in real time, whatever the time scale.
    void ExecuteAfter(int milliseconds, Action action);
    /// Also runs what is posted meanwhile. An action that throws leaves the rest for the next drain.
    void Drain();

    /// Waits in game time, and replaces a timer of the same key.
    void StartCancellableTimer(int milliseconds, const std::string& key, Action action);
    void StopCancellableTimer(const std::string& key);

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Wait>
    Routine Run(Wait wait, Action action);

    const std::shared_ptr<Inbox> _inbox = GetInbox();
    std::map<std::string, RoutineHandle> _timers;
};

} // namespace Kolo
