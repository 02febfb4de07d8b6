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

    // The screen shows as it comes in, and a player who presses one of its buttons meanwhile sees the press taken.
    // The press that asked for the screen is not one of them, even where a button of the new screen lies under it.
    while (controller->ViewState() != UIScreenViewState::Activated) {
        if (Presses && Time::Frame() != askedInFrame)
            Presses->WatchComing(controller, ComesInWith);
        co_await NextFrame{};
    }
    Log::Guarded(typeid(*this), [&] { OnActivated(*controller); });
    controller->BaseView()->SetInputEnabled(true);
    --_waitingForActivated;
    if (Presses)
        co_await Presses->MakeComing(controller, ComesInWith);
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

void PressReplay::WatchComing(const Ref<IUIScreenController>& screen, const Ref<UIScreenViewBehaviour>& comesInWith) {
    const Ref<UIScreenViewBehaviour> view = screen->BaseView();
    if (!view)
        return;
    if (const Ref<Button> pressed = ButtonPressedOn(*view)) {
        const bool again = Holds(Moment::Coming) && _kept->screen == screen && _kept->button == pressed;
        _kept = Kept{Moment::Coming, screen, pressed, {}, nullptr, again ? _kept->presses + 1 : 1};
    } else if (const std::optional<Vec2> point = PressBegun();
               point && comesInWith && comesInWith->Visible() && !ButtonAt(comesInWith->GetObject(), *point)) {
        // The view that comes in with the screen, such as the bar above it, takes no press until the screen does.
        _kept = Kept{Moment::Coming, screen, nullptr, *point, &comesInWith->GetObject()};
    }
}

Routine PressReplay::MakeComing(Ref<IUIScreenController> screen, Ref<UIScreenViewBehaviour> comesInWith) {
    if (!Holds(Moment::Coming) || _kept->screen != screen)
        co_return;
    Kept kept = *std::exchange(_kept, std::nullopt);
    if (!kept.button) {
        // The layers block presses until the frame's end after the screen has come in.
        co_await NextFrame{};
        kept.button = comesInWith && kept.within ? ButtonAt(*kept.within, kept.point) : nullptr;
    }
    Click(kept.button);
    if (kept.button && kept.presses > 1)
        _kept = Kept{Moment::Standing, screen, kept.button, {}, nullptr, kept.presses - 1};
}

void PressReplay::WatchStanding(bool wasOpen, bool open, const Ref<IUIScreenController>& screen,
                                const Ref<IUIScreenController>& box, SceneObject& container) {
    // On a slow phone the screens hold presses back for frames of a second or more after the screen below has shown
    // whole, while the box over it goes: the press of a player who sees it ready is made once they take presses
    // again, as long as the same screen still stands with nothing over it. A press on a screen that comes in is kept
    // as it comes in, and one on a screen or box that goes is aimed at what is gone.
    const std::vector<Touch>& touches = Input::Touches();
    const bool pressBegun =
        !touches.empty() && touches.front().phase == TouchPhase::Began && !Global<InputFeed>().keyboardFingers;
    if (pressBegun && Holds(Moment::Standing))
        _kept.reset();
    if (!wasOpen && pressBegun) {
        const bool standing = screen && screen->ViewState() == UIScreenViewState::Activated;
        const bool boxGoing = !box || box->ViewState() == UIScreenViewState::Deactiving ||
                              box->ViewState() == UIScreenViewState::Deactivated;
        if (standing && boxGoing)
            _kept = Kept{Moment::Standing, screen, nullptr, touches.front().position, &container};
    }
    if (!open || !Holds(Moment::Standing))
        return;
    Kept kept = *std::exchange(_kept, std::nullopt);
    if (box || screen != kept.screen || !screen || screen->ViewState() != UIScreenViewState::Activated)
        return;
    Click(kept.button ? kept.button : kept.within ? ButtonAt(*kept.within, kept.point) : nullptr);
    if (--kept.presses > 0)
        _kept = std::move(kept);
}

Ref<Button> PressReplay::ButtonAt(const SceneObject& root, Vec2 point) {
    const Ref<SceneObject> hit = Service<Host>().HitTest(point);
    return hit && hit->IsWithin(root) ? hit->GetComponentInParent<Button>() : nullptr;
}

void PressReplay::Click(const Ref<Button>& button) {
    // The click's sound listens to the button as the player's press would reach it.
    if (button && button->IsActiveAndEnabled() && button->Interactable())
        button->OnClick();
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
