#pragma once

#include "engine/core/object.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

struct NextFrame {};
/// After this frame has been drawn.
struct EndOfFrame {};
/// Scaled game time. Even a wait of zero lasts until the next frame.
struct Seconds {
    double duration;
};
struct RealSeconds {
    double duration;
};
struct Until {
    std::function<bool()> condition;
};
struct While {
    std::function<bool()> condition;
};

/// Anything a routine can wait on by polling. One that is already finished costs no frame.
template <class T>
concept Awaitable = requires(T& object) {
    { object.KeepWaiting() } -> std::convertible_to<bool>;
};

class RoutineTask;

/// A started routine, to wait on or to stop. The default one is finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(const std::shared_ptr<RoutineTask>& task) : _task(task) {}

    bool IsRunning() const;
    bool KeepWaiting() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;
    bool operator==(const RoutineHandle& other) const { return _task.lock() == other._task.lock(); }

private:
    std::weak_ptr<RoutineTask> _task;
};

/// A cooperative procedure: a coroutine that does nothing until it is started on a host or awaited by another.
///
/// It can `co_await` the waits above, another `Routine` (run nested), a `RoutineHandle`, an `Awaitable`, or a
/// `std::shared_ptr` to one. A routine that is a method of an `Object` is never resumed once that object is gone;
/// whoever awaited it carries on. Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

private:
    friend class RoutineTask;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

class Routine::promise_type {
public:
    struct Suspension {
        promise_type& promise;
        bool finished;

        bool await_ready() const noexcept { return finished; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const;
    };

    promise_type() = default;

    template <class Self>
        requires std::derived_from<std::remove_cv_t<Self>, Object>
    explicit promise_type(Self& self, const auto&...) : _owner(self.GetLifetime()), _ownerType(&typeid(self)) {}

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    Suspension await_transform(NextFrame);
    Suspension await_transform(EndOfFrame);
    Suspension await_transform(Seconds wait);
    Suspension await_transform(RealSeconds wait);
    Suspension await_transform(Until wait);
    Suspension await_transform(While wait);
    Suspension await_transform(Routine nested);
    Suspension await_transform(RoutineHandle handle);

    /// An empty pointer counts as finished.
    template <Awaitable T>
    Suspension await_transform(std::shared_ptr<T> object) {
        return await_transform(While{[object] { return object && object->KeepWaiting(); }});
    }

    /// A temporary lives until the wait is over, as it belongs to the `co_await` expression.
    template <Awaitable T>
        requires(!std::same_as<std::remove_cvref_t<T>, RoutineHandle>)
    Suspension await_transform(T&& object) {
        return await_transform(While{[&object] { return object.KeepWaiting(); }});
    }

private:
    friend class RoutineTask;

    Lifetime _owner;
    const std::type_info* _ownerType = nullptr;
    std::function<bool()> _keepWaiting;
    bool _waitsForEndOfFrame = false;
    Routine _nested;
    std::exception_ptr _error;
};

/// Starts routines and stops them when it goes away.
class RoutineHost {
public:
    RoutineHost() = default;
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;
    ~RoutineHost() { StopAll(); }

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    std::vector<RoutineHandle> _started;
};

/// Resumes every started routine whose wait is over. For the runtime only.
void ResumeRoutines(bool endOfFrame);
/// Frees the frames of stopped routines while what they refer to still exists. For the runtime only.
void DiscardRoutines();

} // namespace Engine
