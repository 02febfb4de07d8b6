#pragma once

#include "app/ui/ui_screen_controller.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Nimbra {

using ScreenResult = AsyncRequestResultOf<std::shared_ptr<IUIScreenController>>;

/// The press that met the screens while they took none, as while a screen or a box comes or goes, kept to be made
/// once they take presses again on what it was aimed at, as the player's press would have been. One press is kept at
/// a time, save that each press again on the same button of a screen that comes in is kept too, and one aimed at a
/// screen or box that goes is never made. Presses are kept at two moments:
/// - on a screen that comes in: one on its buttons or on the view that comes in with it (see
///   `UIScreenStack::ComesInWith`), made as the screen begins to take input; the presses again on the same button
///   follow one a frame while the screens take presses with that screen standing uncovered, each meeting what the one
///   before it left, as a second Continue on a page that the first turns;
/// - on a screen that stands whole while the box over it goes, or while the layers still hold presses back in the
///   frame after it came in, made once the screens take presses again with the same screen standing uncovered.
class PressReplay {
public:
    /// Keeps a press begun in this frame on `screen`, which comes in.
    void WatchComing(const Ref<IUIScreenController>& screen, const Ref<UIScreenViewBehaviour>& comesInWith);
    /// Makes the press kept for `screen`, which has just come in and takes input.
    Routine MakeComing(Ref<IUIScreenController> screen, Ref<UIScreenViewBehaviour> comesInWith);
    /// Called at the end of each frame, with whether the screens under `container` took presses as the frame began
    /// and whether they take them now, the standing screen and the box over it, if any.
    void WatchStanding(bool wasOpen, bool open, const Ref<IUIScreenController>& screen,
                       const Ref<IUIScreenController>& box, SceneObject& container);

private:
    enum class Moment { Coming, Standing };
    struct Kept {
        Moment moment;
        Ref<IUIScreenController> screen;
        /// The button pressed on a screen that still moves as it comes in, found where the press met it...
        Ref<Button> button;
        /// ...or the point of the press, made on the button that it reaches within `within` once the screens take it.
        Vec2 point;
        Ref<SceneObject> within;
        /// How often the button was pressed: the presses after the first are made one a frame.
        int presses = 1;
    };

    bool Holds(Moment moment) const { return _kept && _kept->moment == moment; }
    /// The button that a press at `point` reaches now within `root`, if any.
    static Ref<Button> ButtonAt(const SceneObject& root, Vec2 point);
    /// Clicks it as the player's press would, with the click's sound, if it still takes presses.
    static void Click(const Ref<Button>& button);

    std::optional<Kept> _kept;
};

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
    /// Shared by the layers of one set of screens; without it, no press is kept.
    PressReplay* Presses = nullptr;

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
