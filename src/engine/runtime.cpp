/*
 * Drives the engine frame by frame and takes it down at the end. Work handed to `Post` waits in a
 * list until the next `Step`, which runs it after input and before the updates; `PostMessage`
 * takes the same path. Focus, pause and quit reach the components only when the state really
 * changes.
 */
#include "engine/runtime.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"

namespace Engine {

Runtime::Runtime(std::shared_ptr<WallClock> clock) {
    // This pointer shares no ownership, so letting go of the service never deletes the runtime.
    Provide(std::shared_ptr<Runtime>(std::shared_ptr<void>(), this));
    Provide(std::move(clock));
}

Runtime::~Runtime() {
    // The objects go first, while the globals that their hooks may use still exist; the slots are
    // cleared last.
    Global<World>().DestroyEverything();
    DiscardRoutines();
    _posted.clear();
    Detail::ClearSlots();
}

void Runtime::Step(float realSeconds) {
    Host* host = FindService<Host>();
    World& world = Global<World>();

    Time::Advance(realSeconds);
    if (host)
        host->PumpEvents();
    Global<InputFeed>().BeginFrame();
    // The list is taken out before it runs, so an action that posts another adds to a fresh list,
    // for the next frame.
    for (const auto& [owner, action] : std::exchange(_posted, {})) {
        if (owner.IsAlive())
            Log::Guarded(typeid(Runtime), action);
    }
    Log::Guarded(typeid(Runtime), FrameStarted);

    world.Update();
    ResumeRoutines(false);
    Log::Guarded(typeid(Runtime), Animating);
    world.LateUpdate();
    world.EndFrame();

    Log::Guarded(typeid(Runtime), Drawing);
    if (host)
        host->Draw();
    ResumeRoutines(true);
}

void Runtime::Post(const Object& owner, std::function<void()> action) {
    _posted.emplace_back(owner.GetLifetime(), std::move(action));
}

void Runtime::PostMessage(std::string objectName, std::string method, std::string argument) {
    // `_messenger` lives as long as the runtime, so the message is not dropped for want of an
    // owner. The name is looked up on delivery.
    Post(_messenger, [=] {
        if (const Ref<SceneObject> target = SceneObject::Find(objectName))
            target->SendMessage(method, argument);
        else
            Log::Warning("There is no object \"{}\" to receive {}", objectName, method);
    });
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        Global<World>().Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused)
        Global<World>().Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void Runtime::Quit() {
    if (!std::exchange(_quitting, true))
        Global<World>().Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace Engine
