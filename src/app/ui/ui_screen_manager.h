#pragma once

#include "app/ui/ui_screen_stack.h"

namespace Nimbra {

class UIDefinition;

/// Loads screens by their identifiers and keeps them on numbered layers. A layer that does not exist throws.
class UIScreenManager : public Object {
public:
    void Init(int layerCount, Ref<SceneObject> container, std::shared_ptr<UIDefinition> definition,
              Ref<IUIScreenTransitions> transitions, std::shared_ptr<SharedUIVars> sharedVars);
    void Update(float deltaTime);

    const std::vector<Ref<SceneObject>>& LayerParents() const { return _layerParents; }
    void LayerShouldKeepPopped(int layer, bool keep) { Stack(layer).KeepScreensAfterPop = keep; }
    Ref<IUIScreenController> PeekScreenFromLayer(int layer) const { return Stack(layer).Peek(); }
    bool HasScreen(int layer) const { return static_cast<bool>(PeekScreenFromLayer(layer)); }
    bool CanLayerAct(int layer) const { return !Stack(layer).IsBusy(); }

    /// The result completes when the screen is initialised, before it shows; it fails when it cannot be loaded.
    void PushScreen(int layer, const UIScreenIdentifier& screen, UITransitionDataPtr data = {},
                    std::shared_ptr<ScreenResult> result = {});
    void PopScreen(int layer, UITransitionDataPtr data = {});
    void FlushLayer(int layer);
    void FlushAndPushScreen(int layer, const UIScreenIdentifier& screen, UITransitionDataPtr data = {},
                            std::shared_ptr<ScreenResult> result = {});

    /// Each starts with the layer.
    Event<int, const UIScreenIdentifier&, const UITransitionDataPtr&> OnPushScreenStart;
    /// The controller knows its view and identifier, and the data is what it is opened with.
    Event<int, IUIScreenController&, const UITransitionDataPtr&> OnPushScreenCreatedScreen, OnPushScreenActivateScreen,
        OnPushScreenEnd;
    Event<int, const UITransitionDataPtr&> OnPopScreenStart, OnPopScreenEnd;
    Event<int> OnFlushLayerStart, OnFlushLayerEnd;
    Event<int, IUIScreenController&> OnActivate, OnActivated, OnDeactivate, OnDeactivated;

private:
    UIScreenStack& Stack(int layer) const { return *_layerStacks.at(static_cast<size_t>(layer)); }
    Routine PushRoutine(int layer, UIScreenIdentifier screen, UITransitionDataPtr data,
                        std::shared_ptr<ScreenResult> result);
    Ref<UIScreenViewBehaviour> LoadScreen(int layer, const UIScreenIdentifier& screen);

    std::vector<Ref<SceneObject>> _layerParents;
    std::vector<std::unique_ptr<UIScreenStack>> _layerStacks;
    std::shared_ptr<UIDefinition> _uiDefinition;
    std::shared_ptr<SharedUIVars> _sharedUiVars;
    Ref<IUIScreenTransitions> _screenTransitions;
};

} // namespace Nimbra
