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
    /// Leaves the window to another experience: every screen goes, and the background lets the 3D scene show.
    void HandOver();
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

    DateTime _previousScreenChangeFinishedTime;
    DateTime _screenChangeStartTime;
    UIScreenIdentifier _previousScreenIdentifier;
};

} // namespace Nimbra
