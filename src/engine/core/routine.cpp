/*
 * Runs coroutines cooperatively, each started one as a task with a stack of nested routines. A
 * `co_await` stores a condition in the promise of the waiting routine; `ResumeRoutines` polls the
 * tasks, and a task resumes its innermost routine once that condition lets go. A finished routine
 * is popped and its error, if it has one, handed to the routine that awaited it. The list of tasks
 * and the count of end-of-frame passes are global state shared by all hosts.
 */
#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace Engine {

/// One started routine with the routines nested in it, innermost last.
class RoutineTask {
public:
    explicit RoutineTask(Routine routine) {
        // An empty routine leaves the stack empty, so the task counts as finished from the outset.
        if (routine._frame)
            _stack.push_back(std::move(routine));
    }
    ~RoutineTask() { Unwind(0); }

    bool IsRunning() const { return !_stopped && !_stack.empty(); }

    void Stop() {
        _stopped = true;
        // A frame must not be destroyed while its code is running, so a stop from inside just sets
        // the flag and `Poll` unwinds afterwards.
        if (!_executing)
            Unwind(0);
    }

    void Poll(bool endOfFrame) {
        if (!IsRunning() || _executing)
            return;
        _executing = true;
        try {
            // Orphans go first, so that no condition of a routine whose object is gone gets
            // called. If one was dropped, its awaiter resumes at once without a check of its wait;
            // if the stack is now empty, `Run` does nothing, whereas `WaitIsOver` would need a
            // top.
            if (DropOrphans() || WaitIsOver(endOfFrame))
                Run();
        } catch (const std::exception& error) {
            Log::Fault("Exception in a routine of {}: {}", _culprit ? TypeName(*_culprit) : "no object", error.what());
            _stopped = true;
        }
        _executing = false;
        if (_stopped)
            Unwind(0);
    }

private:
    Routine::promise_type& Top() { return _stack.back()._frame.promise(); }

    bool WaitIsOver(bool endOfFrame) {
        Routine::promise_type& top = Top();
        // The two passes of a frame are kept apart: an end-of-frame wait is tested in that pass
        // alone, and other waits are tested outside it.
        return top._waitsForEndOfFrame == endOfFrame && !(top._keepWaiting && top._keepWaiting());
    }

    /// Drops the outermost routine whose object is gone, with all that is nested in it.
    bool DropOrphans() {
        for (size_t depth = 0; depth < _stack.size(); ++depth) {
            if (_stack[depth]._frame.promise()._owner.HasEnded()) {
                Unwind(depth);
                return true;
            }
        }
        return false;
    }

    void Run() {
        // Goes on until a routine suspends on an unfinished wait or the stack is empty, so
        // entering and leaving nested routines costs no frame.
        for (; !_stack.empty(); DropOrphans()) {
            Routine::promise_type& top = Top();
            // The old wait is cleared before resuming, as the routine may set a new one; a
            // leftover end-of-frame flag would put later waits in the wrong pass.
            top._keepWaiting = nullptr;
            top._waitsForEndOfFrame = false;
            // While an error is being handed to an awaiter, the culprit stays the type it came
            // from, for the log.
            if (top._ownerType && !top._error)
                _culprit = top._ownerType;
            _stack.back()._frame.resume();

            if (_stack.back()._frame.done())
                Return();
            else if (top._nested._frame)
                _stack.push_back(std::move(top._nested));
            else
                return;
        }
    }

    void Return() {
        // The error is copied out first because unwinding destroys the promise that holds it. With
        // an awaiter left it resurfaces at that `co_await`; without one it is thrown on to the
        // handler in `Poll`.
        const std::exception_ptr error = Top()._error;
        Unwind(_stack.size() - 1);
        if (!_stack.empty())
            Top()._error = error;
        else if (error)
            std::rethrow_exception(error);
    }

    void Unwind(size_t depth) {
        while (_stack.size() > depth) {
            // The routine leaves the stack before its frame is destroyed, so destructors that call
            // back into this task find a consistent stack. Inner frames go before the outer ones
            // they may refer to.
            const Routine innermost = std::move(_stack.back());
            _stack.pop_back();
        }
    }

    std::vector<Routine> _stack;
    const std::type_info* _culprit = nullptr;
    bool _stopped = false;
    bool _executing = false;
};

namespace {

struct Scheduler {
    std::vector<std::shared_ptr<RoutineTask>> tasks;
    int64_t endOfFramePasses = 0;
};

} // namespace

bool RoutineHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto task = _task.lock())
        task->Stop();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The frame held before passes to the other object, whose destructor frees it.
    std::swap(_frame, other._frame);
    return *this;
}

Routine::~Routine() {
    if (_frame)
        _frame.destroy();
}

using Suspension = Routine::promise_type::Suspension;

void Suspension::await_resume() const {
    // Taking the error out lets a routine catch it and carry on; left in place, it would be passed
    // to the awaiter again when this routine finishes.
    if (promise._error)
        std::rethrow_exception(std::exchange(promise._error, nullptr));
}

Suspension Routine::promise_type::await_transform(NextFrame) {
    return await_transform(While{[frame = Time::Frame()] { return Time::Frame() == frame; }});
}

Suspension Routine::promise_type::await_transform(EndOfFrame) {
    _waitsForEndOfFrame = true;
    // The count rises before the end-of-frame polls. A wait begun in pass 5 has seen 5 and so
    // lasts until pass 6, rather than ending in the pass that began it.
    const int64_t& passes = Global<Scheduler>().endOfFramePasses;
    return await_transform(While{[&passes, seen = passes] { return passes == seen; }});
}

Suspension Routine::promise_type::await_transform(Seconds wait) {
    // The end is fixed when the wait begins: 2 seconds from a game time of 10 end in the first
    // later frame whose time is at least 12.
    return await_transform(While{[frame = Time::Frame(), end = Time::Now() + wait.duration] {
        return Time::Frame() == frame || Time::Now() < end;
    }});
}

Suspension Routine::promise_type::await_transform(RealSeconds wait) {
    return await_transform(While{[frame = Time::Frame(), end = Time::Unscaled() + wait.duration] {
        return Time::Frame() == frame || Time::Unscaled() < end;
    }});
}

Suspension Routine::promise_type::await_transform(Until wait) {
    return await_transform(While{[condition = std::move(wait.condition)] { return !condition(); }});
}

Suspension Routine::promise_type::await_transform(While wait) {
    _keepWaiting = std::move(wait.condition);
    // The condition is tested once right away, and if it is already over the coroutine does not
    // suspend at all.
    return {*this, !_keepWaiting()};
}

Suspension Routine::promise_type::await_transform(Routine nested) {
    _nested = std::move(nested);
    return {*this, !_nested._frame};
}

Suspension Routine::promise_type::await_transform(RoutineHandle handle) {
    return await_transform(While{[handle] { return handle.IsRunning(); }});
}

RoutineHandle RoutineHost::Start(Routine routine) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine));
    // Finished handles are pruned at each start, so a long-lived host does not collect them
    // without end.
    std::erase_if(_started, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    _started.emplace_back(task);
    // Registered before the first poll, so that a `StopAll` called by the routine during that poll
    // reaches it too.
    Global<Scheduler>().tasks.push_back(task);
    task->Poll(false);
    return RoutineHandle(task);
}

void RoutineHost::StopAll() {
    // The list is emptied before the loop, since stopping destroys frames, and destructors in them
    // may use this host again.
    for (const RoutineHandle& handle : std::exchange(_started, {}))
        handle.Stop();
}

void ResumeRoutines(bool endOfFrame) {
    Scheduler& scheduler = Global<Scheduler>();
    if (endOfFrame)
        ++scheduler.endOfFramePasses;
    // Polls a copy, because a routine may start others and so grow the list. Those have already
    // run to their first wait and are next polled in a later pass.
    for (const auto& task : std::vector(scheduler.tasks))
        task->Poll(endOfFrame);
    std::erase_if(scheduler.tasks, [](const auto& task) { return !task->IsRunning(); });
}

void DiscardRoutines() {
    for (const auto& task : std::exchange(Global<Scheduler>().tasks, {}))
        task->Stop();
}

} // namespace Engine
