#pragma once

#include "app/ui/ui_screen_stack.h"

#include <map>

namespace Nimbra {

class UIDefinition;

/// Loads screens by their identifiers and keeps them on numbered layers. A layer that does not exist throws.
class UIScreenManager : public Object {
public:
    void Init(int layerCount, Ref<SceneObject> container, std::shared_ptr<UIDefinition> definition,
              Ref<IUIScreenTransitions> transitions, std::shared_ptr<SharedUIVars> sharedVars);
    void Update(float deltaTime);

    const std::vector<Ref<SceneObject>>& LayerParents() const { return _layerParents; }
    /// The screens that can be pushed, each with its template.
    const UIDefinition& Definition() const { return *_uiDefinition; }
    void LayerShouldKeepPopped(int layer, bool keep) { Stack(layer).KeepScreensAfterPop = keep; }
    /// See `UIScreenStack::ComesInWith`.
    void LayerComesInWith(int layer, Ref<UIScreenViewBehaviour> view) { Stack(layer).ComesInWith = std::move(view); }
    Ref<IUIScreenController> PeekScreenFromLayer(int layer) const { return Stack(layer).Peek(); }
    bool HasScreen(int layer) const { return static_cast<bool>(PeekScreenFromLayer(layer)); }
    bool CanLayerAct(int layer) const { return !Stack(layer).IsBusy(); }
    /// The press kept while the screens take none, shared by every layer.
    PressReplay& Presses() { return _presses; }
    /// No layer is opening, closing or loading a screen.
    bool IsSettled() const {
        return std::ranges::none_of(_layerStacks, [](const auto& stack) { return stack->HasRunningActions(); });
    }

    /// The result completes when the screen is initialised, before it shows; it fails when it cannot be loaded.
    void PushScreen(int layer, const UIScreenIdentifier& screen, UITransitionDataPtr data = {},
                    std::shared_ptr<ScreenResult> result = {});
    void PopScreen(int layer, UITransitionDataPtr data = {});
    void FlushLayer(int layer);
    void FlushAndPushScreen(int layer, const UIScreenIdentifier& screen, UITransitionDataPtr data = {},
                            std::shared_ptr<ScreenResult> result = {});

    /// Keeps the views of these screens between visits: one that leaves its layer is parked, and the next opening
    /// takes it up again. The views kept until now are unloaded, once out of sight.
    void KeepViews(std::vector<UIScreenIdentifier> screens);
    bool KeepsView(const UIScreenIdentifier& screen) const {
        return std::ranges::find(_keptScreens, screen) != _keptScreens.end();
    }
    /// Whether a kept view of the screen is parked, ready for its next opening.
    bool HasParkedView(const UIScreenIdentifier& screen) const;
    /// Does one step of readying kept views that have no view yet or have work to do ahead: builds one view, parked,
    /// or hands one parked view a step of its `BuildAhead`. False when nothing is left to do.
    bool BuildKeptViewAhead(int layer);

    /// Each starts with the layer.
    Event<int, const UIScreenIdentifier&, const UITransitionDataPtr&> OnPushScreenStart;
    /// The controller knows its view and identifier, and the data is what it is opened with.
    Event<int, IUIScreenController&, const UITransitionDataPtr&> OnPushScreenCreatedScreen, OnPushScreenActivateScreen,
        OnPushScreenEnd;
    Event<int, const UITransitionDataPtr&> OnPopScreenStart, OnPopScreenEnd;
    Event<int> OnFlushLayerStart, OnFlushLayerEnd;
    Event<int, IUIScreenController&> OnActivate, OnActivated, OnDeactivate, OnDeactivated;
    /// A kept view built ahead, which is readied next; its controller knows its view and identifier.
    Event<int, IUIScreenController&> OnViewBuiltAhead;

private:
    UIScreenStack& Stack(int layer) const { return *_layerStacks.at(static_cast<size_t>(layer)); }
    Routine PushRoutine(int layer, UIScreenIdentifier screen, UITransitionDataPtr data,
                        std::shared_ptr<ScreenResult> result);
    Ref<UIScreenViewBehaviour> LoadScreen(int layer, const UIScreenIdentifier& screen);
    /// The parked view of the screen, placed on the layer and active again; null when there is none.
    std::shared_ptr<IUIScreenController> TakeParkedView(int layer, const UIScreenIdentifier& screen);
    void Release(const std::shared_ptr<IUIScreenController>& controller);
    /// A step of the parked view's `BuildAhead`, with the view active for it; false when it has no more to do.
    static bool BuildAheadActive(IUIScreenController& parked);
    /// Shows the parked view's root, or hides it again, without making it active: it takes no input meanwhile.
    /// False when its template cannot be shown so.
    static bool ShowParked(IUIScreenController& parked, bool shown);
    /// Has the parked view drawn in this frame, too faint to be seen; false when its template cannot be drawn so.
    static bool DrawAhead(IUIScreenController& parked);
    static void EndDrawingAhead(IUIScreenController& parked);

    /// How far a kept view built ahead has been readied for its first opening: its `BuildAhead` done, then its
    /// pictures decoded, some of them on loader threads, then drawn once, so that the renderer holds them.
    enum class Readying { Building, Decoding, Drawing, Ready };

    /// A screen's one kept view, with its controller.
    struct KeptView {
        std::shared_ptr<IUIScreenController> controller;
        bool parked = false;
        Readying readying = Readying::Building;
        /// Frames waited for its pictures.
        int decodingFrames = 0;
    };

    std::vector<Ref<SceneObject>> _layerParents;
    PressReplay _presses;
    std::vector<std::unique_ptr<UIScreenStack>> _layerStacks;
    std::shared_ptr<UIDefinition> _uiDefinition;
    std::shared_ptr<SharedUIVars> _sharedUiVars;
    Ref<IUIScreenTransitions> _screenTransitions;
    std::vector<UIScreenIdentifier> _keptScreens;
    std::map<std::string, KeptView> _keptViews;
};

} // namespace Nimbra
