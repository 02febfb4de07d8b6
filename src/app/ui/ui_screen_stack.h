#pragma once

#include "app/ui/ui_screen_controller.h"

namespace Nimbra {

using ScreenResult = AsyncRequestResultOf<std::shared_ptr<IUIScreenController>>;

/// One layer of screens. It owns their controllers; all on it stay active, the newest covering the others.
class UIScreenStack : public Object {
public:
    void Update(float deltaTime);

    Ref<IUIScreenController> Peek() const;
    /// Places and activates the request's screen once it has one; a request that fails is dropped.
    void PushScreen(std::shared_ptr<ScreenResult> request);
    void PopScreen();
    /// Takes every screen off the layer, also those whose push is still loading: the last request for a layer wins.
    void Flush();

    bool IsBusy() const { return _waitingForActivated > 0 || _waitingForDeactivated > 0; }
    /// Also counts a push whose screen is still loading.
    bool HasRunningActions() const { return _anyActionRunning > 0; }

    Event<IUIScreenController&> OnActivate;
    Event<IUIScreenController&> OnActivated;
    Event<IUIScreenController&> OnDeactivate;
    Event<IUIScreenController&> OnDeactivated;
    /// A popped screen then stays loaded until the next one is placed.
    bool KeepScreensAfterPop = false;
    /// A view outside the layer that comes in with each of its screens, such as the bar above them. A press on it that
    /// cannot reach it while the screen comes in is made once the screen takes input, as one on the screen's own
    /// buttons is.
    Ref<UIScreenViewBehaviour> ComesInWith;
    /// Takes each screen that leaves the layer for good; without it, the screen is unloaded.
    std::function<void(std::shared_ptr<IUIScreenController>)> Release;

private:
    using Controller = std::shared_ptr<IUIScreenController>;

    void StartAction(Routine action);
    Routine Counted(Routine action);
    Routine Push(std::shared_ptr<ScreenResult> request, int flushes);
    /// Takes the top screen, or all of those flushed that still stand.
    Routine Remove(bool all, std::vector<Controller> flushed);
    void UnloadDeleted();
    void Unload(const Controller& controller) const;

    std::vector<Controller> _screenControllers;
    std::vector<Controller> _toDelete;
    int _waitingForActivated = 0;
    int _waitingForDeactivated = 0;
    int _anyActionRunning = 0;
    /// How many flushes were asked for; a push asked for before the latest one is dropped when its screen arrives.
    int _flushes = 0;
};

} // namespace Nimbra
