#pragma once

#include "engine/core/object.h"
#include "engine/core/time.h"

#include <functional>
#include <map>

namespace Sandbox {

/// The time by which the toys act. It follows the calendar clock that the program was given.
class ToyClock {
public:
    explicit ToyClock(std::shared_ptr<Engine::WallClock> clock) : _clock(std::move(clock)), _now(_clock->UtcNow()) {}

    Engine::DateTime Now() const { return _now; }

    /// The action is dropped if its owner ends first.
    void After(Engine::TimeSpan delay, const Engine::Object& owner, std::function<void()> action) {
        _due.insert({_now + delay, {owner.GetLifetime(), std::move(action)}});
    }

    void Advance() {
        _now = _clock->UtcNow();
        while (!_due.empty() && _due.begin()->first <= _now) {
            const auto [owner, action] = std::move(_due.extract(_due.begin()).mapped());
            if (owner.IsAlive())
                action();
        }
    }

private:
    std::shared_ptr<Engine::WallClock> _clock;
    Engine::DateTime _now;
    std::multimap<Engine::DateTime, std::pair<Engine::Lifetime, std::function<void()>>> _due;
};

} // namespace Sandbox
