#pragma once

#include "app/ui/ui_screen_stack.h"

namespace Nimbra {

class MessageBoxController;
class NimbraMetaStateContext;
class TopBarController;
class UIBackgroundController;
class UIDefinition;
class UIScreenManager;
class UIScreenViewManagerBehaviour;
struct NimbraSharedUIVars;
struct QXKitEvent;

enum class UILayer { Background, Default, TopBar, Modal, Debug };

/// The boxes that one source lays over the window for the player to answer.
struct BoxTally {
    /// Every box shown so far, each counted as it comes up.
    int Shown = 0;
    bool Up = false;
};

/// The game's screens: decides what each action does on which layer, and keeps the top bar, the background and the
/// message box in step.
class NimbraUIScreenManager : public IUIScreenTransitions {
public:
    NimbraUIScreenManager();
    ~NimbraUIScreenManager() override;

    /// Builds the layers and the message box. When something is missing, the manager stays uninitialised.
    Routine Initialize(Ref<UIScreenViewManagerBehaviour> root, std::shared_ptr<NimbraSharedUIVars> sharedVars);
    /// Adds the top bar and the background.
    Routine CreateSubSystems();
    void ModfyUIDefForToggleFeatures();
    void Update(float deltaTime);
    void LateTick(float deltaTime);

    bool Initialised() const { return _initialised; }
    const std::shared_ptr<UIDefinition>& GetUIDefinition() const { return _uiDefinition; }
    /// Both are absent until `CreateSubSystems` has run.
    Ref<TopBarController> GetTopBarController() const { return _topBarController; }
    Ref<UIBackgroundController> GetBackgroundController() const { return _backgroundController; }
    void SetCurrentContext(Ref<NimbraMetaStateContext> context);

    /// The identifier of the top screen, as of the last update.
    const std::string& CurrentSetScreen() const override { return _currentScreenID; }
    /// The top modal, or else the current screen.
    Ref<IUIScreenController> GetCurrentTopScreen() const;
    Ref<IUIScreenController> GetCurrentScreen() const;
    bool HasModals() const;
    /// The box that lies over the window for the player to answer, if any: the message box, a screen on the modal
    /// layer, or a box of the experience that the window was handed over to. Each box that comes up has a number of
    /// its own, so that one can be told from the next even when no frame passes between them. The modal layer counts
    /// as up until it has stood empty for a few frames, as one modal often gives way to the next with a frame or two
    /// of none between them when the news turns its pages.
    std::optional<int> BoxUp() const;
    /// Leaves the window to another experience: every screen goes, and the background lets the 3D scene show.
    /// `guestBoxes` tells of the experience's own boxes, for `BoxUp`.
    void HandOver(std::function<BoxTally()> guestBoxes = {});
    bool CanDoAction(UIActions action) const override;

    /// Goes ahead even while a layer is busy, and records nothing for the back button; screens ask their context.
    void TransitionScreen(UIActions action, const UIScreenIdentifier& screen, UITransitionDataPtr data = {}) override;
    /// The result, which must be given, completes when the new screen is initialised.
    void TransitionScreen(UIActions action, const UIScreenIdentifier& screen, UITransitionDataPtr data,
                          std::shared_ptr<ScreenResult> result);

    /// Keeps the views of these screens between their visits, and builds them ahead while the screens have settled.
    /// The views kept until now are unloaded.
    void KeepViews(const std::vector<ScreenEnums>& screens);
    /// Whether a kept view of the screen waits out of sight for its next opening.
    bool HasParkedView(ScreenEnums screen) const;

    /// While listening, the first device that needs new firmware sends the player to where it is installed.
    void StartListenToOTAUpdates();
    void StopListeningToOTAUpdates();

private:
    Routine CreateMessageBox(Ref<SceneObject> parent);
    void OnScreenCreated(int layer, IUIScreenController& controller, const UITransitionDataPtr& data);
    void OnActivate(int layer, IUIScreenController& controller);
    void OnActivated(int layer, IUIScreenController& controller);
    void OnViewBuiltAhead(int layer, IUIScreenController& controller);
    /// A step of building kept views, once the screens have stood still for a while.
    void BuildAheadWhenSettled();
    void SetTopBarInput(bool enabled);
    Routine FreeTopBarOnFailure(std::shared_ptr<ScreenResult> result);
    void OnUpdateRequired(const QXKitEvent& event);
    Routine PromptForUpdate(bool forPortal);

    std::shared_ptr<UIDefinition> _uiDefinition;
    std::unique_ptr<UIScreenManager> _uiScreenManager;
    Ref<CanvasGroup> _screensCanvasGroup;
    std::shared_ptr<NimbraSharedUIVars> _sharedUIVars;
    std::shared_ptr<MessageBoxController> _messageBoxController;
    Ref<TopBarController> _topBarController;
    Ref<UIBackgroundController> _backgroundController;
    Ref<NimbraMetaStateContext> _metaStateContext;
    std::string _currentScreenID;
    bool _initialised = false;
    /// Frames for which no layer has been busy.
    int _settledFrames = 0;
    /// Every screen that has come up on the modal layer.
    int _modalsShown = 0;
    static constexpr int FramesBetweenModals = 5;
    int _framesWithoutModal = FramesBetweenModals;
    std::function<BoxTally()> _guestBoxes;

    DateTime _previousScreenChangeFinishedTime;
    DateTime _screenChangeStartTime;
    UIScreenIdentifier _previousScreenIdentifier;
};

} // namespace Nimbra
