#include "app/ui/ui_screen_stack.h"

#include "app/core/routine_runner.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "engine/ui/rect_transform.h"

namespace Nimbra {
namespace {

Until InState(std::shared_ptr<IUIScreenController> controller, UIScreenViewState state) {
    return {[=] { return controller->ViewState() == state; }};
}

/// The button of the view that a press begun in this frame lands on, if any: the last of them, which is drawn on top.
Ref<Button> ButtonPressedOn(const UIScreenViewBehaviour& view) {
    Ref<Button> pressed;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::Began)
            continue;
        for (const Ref<Button>& button : view.GetObject().GetComponentsInChildren<Button>()) {
            const Ref<RectTransform> rect = button->GetObject().GetComponent<RectTransform>();
            if (button->IsActiveAndEnabled() && button->Interactable() && rect &&
                rect->ScreenRect().Contains(touch.position))
                pressed = button;
        }
    }
    return pressed;
}

/// Where a press begun in this frame is, if any.
std::optional<Vec2> PressBegun() {
    for (const Touch& touch : Input::Touches())
        if (touch.phase == TouchPhase::Began)
            return touch.position;
    return std::nullopt;
}

/// The button under `root` that a press at `point` reaches now, if any.
Ref<Button> ButtonOf(const SceneObject& root, Vec2 point) {
    const Ref<SceneObject> hit = Service<Host>().HitTest(point);
    return hit && hit->IsWithin(root) ? hit->GetComponentInParent<Button>() : nullptr;
}

} // namespace

void UIScreenStack::Update(float deltaTime) {
    for (const Controller& controller : std::vector(_screenControllers.rbegin(), _screenControllers.rend()))
        Log::Guarded(typeid(IUIScreenController), [&] { controller->Update(deltaTime); });
    if (!HasRunningActions() && !KeepScreensAfterPop)
        UnloadDeleted();
}

Ref<IUIScreenController> UIScreenStack::Peek() const {
    return _screenControllers.empty() ? nullptr : _screenControllers.back().get();
}

void UIScreenStack::PushScreen(std::shared_ptr<ScreenResult> request) {
    StartAction(Push(std::move(request), _flushes));
}

void UIScreenStack::PopScreen() {
    if (!_screenControllers.empty())
        StartAction(Remove(false, {}));
}

void UIScreenStack::Flush() {
    ++_flushes;
    if (!_screenControllers.empty())
        StartAction(Remove(true, _screenControllers));
}

void UIScreenStack::StartAction(Routine action) {
    RoutineRunner::StartRoutine(Counted(std::move(action)));
}

Routine UIScreenStack::Counted(Routine action) {
    ++_anyActionRunning;
    co_await std::move(action);
    --_anyActionRunning;
}

Routine UIScreenStack::Push(std::shared_ptr<ScreenResult> request, int flushes) {
    const int64_t askedInFrame = Time::Frame();
    co_await request;
    const Controller controller = request->Data;
    if (!controller)
        co_return;
    while (_waitingForDeactivated > 0)
        co_await NextFrame{};
    // Placed after a flush asked for since, while it loaded or waited for the screen before it to hide, it would
    // stand beside the screen that replaced it.
    if (flushes != _flushes) {
        Unload(controller);
        co_return;
    }

    ++_waitingForActivated;
    _screenControllers.push_back(controller);
    controller->BaseView()->SetVisible(true);
    Log::Guarded(typeid(*this), [&] { OnActivate(*controller); });
    controller->Activate();
    UnloadDeleted();

    // The screen shows as it comes in, and a player who presses one of its buttons meanwhile sees the press taken:
    // it is made as the screen begins to take input, rather than lost. The press that asked for the screen is not
    // one of them, even where a button of the new screen lies under it.
    // A press on the bar that comes in with it is made as well, where it lands once the bar takes input.
    Ref<Button> pressedEarly;
    std::optional<Vec2> pressedOnBar;
    while (controller->ViewState() != UIScreenViewState::Activated) {
        if (const Ref<UIScreenViewBehaviour> view = controller->BaseView(); view && Time::Frame() != askedInFrame) {
            if (const Ref<Button> pressed = ButtonPressedOn(*view)) {
                pressedEarly = pressed;
                pressedOnBar.reset();
            } else if (const std::optional<Vec2> point = PressBegun();
                       point && ComesInWith && ComesInWith->Visible() && !ButtonOf(ComesInWith->GetObject(), *point)) {
                pressedEarly = nullptr;
                pressedOnBar = point;
            }
        }
        co_await NextFrame{};
    }
    Log::Guarded(typeid(*this), [&] { OnActivated(*controller); });
    controller->BaseView()->SetInputEnabled(true);
    --_waitingForActivated;
    if (pressedOnBar && ComesInWith) {
        // The layers block presses until the frame's end after the screen has come in.
        co_await NextFrame{};
        pressedEarly = ComesInWith ? ButtonOf(ComesInWith->GetObject(), *pressedOnBar) : nullptr;
    }
    if (pressedEarly && pressedEarly->IsActiveAndEnabled() && pressedEarly->Interactable())
        pressedEarly->OnClick();
}

Routine UIScreenStack::Remove(bool all, std::vector<Controller> flushed) {
    // Waiting for other removals too keeps two of them from taking the same screen.
    while (IsBusy())
        co_await NextFrame{};
    // A flush takes only the screens that stood when it was asked for: one placed since is the one that replaces them.
    std::vector<Controller> taken;
    if (all)
        std::ranges::copy_if(_screenControllers, std::back_inserter(taken),
                             [&](const Controller& controller) { return std::ranges::count(flushed, controller) > 0; });
    else if (!_screenControllers.empty())
        taken.push_back(_screenControllers.back());
    if (taken.empty())
        co_return;

    ++_waitingForDeactivated;
    const Controller top = taken.back();
    if (all) {
        std::erase(_screenControllers, top);
        const std::vector covered(taken.rbegin() + 1, taken.rend());
        for (const Controller& controller : covered)
            controller->Deactivate();
        for (const Controller& controller : covered) {
            co_await InState(controller, UIScreenViewState::Deactivated);
            std::erase(_screenControllers, controller);
            Unload(controller);
        }
    }

    OnDeactivate(*top);
    top->Deactivate();
    co_await InState(top, UIScreenViewState::Deactivated);
    OnDeactivated(*top);
    --_waitingForDeactivated;
    std::erase(_screenControllers, top);
    // The screen that replaces a flushed one may have been placed already, and nothing would unload it after.
    if (all && !_screenControllers.empty())
        Unload(top);
    else
        _toDelete.push_back(top);
}

void UIScreenStack::UnloadDeleted() {
    for (const Controller& controller : std::exchange(_toDelete, {}))
        Unload(controller);
}

void UIScreenStack::Unload(const Controller& controller) const {
    if (Release)
        Release(controller);
    else
        controller->Unload();
}

} // namespace Nimbra
