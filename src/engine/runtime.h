#pragma once

#include "engine/core/event.h"
#include "engine/core/time.h"

#include <string>

namespace Engine {

/// The running engine: it steps the frames and, when it goes, ends the scenes, routines, globals and services.
/// There is one at a time, reached as a service. Without a `Host` service it runs with nothing to show.
class Runtime {
public:
    explicit Runtime(std::shared_ptr<WallClock> clock);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// One frame: input and posted actions, updates, routines, animation, late updates, destruction, drawing and
    /// the routines that wait for the frame's end.
    void Step(float realSeconds);

    /// Runs the action at the start of the next frame, unless its owner is gone by then.
    void Post(const Object& owner, std::function<void()> action);
    /// Delivers a message to the named object at the start of the next frame, as plug-ins do.
    void PostMessage(std::string objectName, std::string method, std::string argument);

    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool IsPaused() const { return _paused; }
    /// Tells the components, once. The runner keeps stepping until their last requests have finished.
    void Quit();
    bool IsQuitting() const { return _quitting; }

    /// Raised at the start of each frame, for services that poll.
    Event<> FrameStarted;
    /// Raised between the routines and the late updates, for what animates on the game clock.
    Event<> Animating;
    /// Raised after the late updates and before drawing.
    Event<> Drawing;

    /// Frames a second that the runner aims at.
    int targetFrameRate = 60;

private:
    Object _messenger;
    std::vector<std::pair<Lifetime, std::function<void()>>> _posted;
    bool _focused = true;
    bool _paused = false;
    bool _quitting = false;
};

} // namespace Engine
