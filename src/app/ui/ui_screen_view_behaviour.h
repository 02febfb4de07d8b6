#pragma once

#include "app/ui/screen_enums.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Raycaster;
class Text;
} // namespace Engine

namespace Nimbra {

class IUIScreenController;

/// Base of every screen's view: the component on its template's root that holds the references to its controls.
/// A derived `Bind` reads only its own fields; `REGISTER_SCREEN` adds "_backgroundTag" and names the controller.
class UIScreenViewBehaviour : public Component {
public:
    void OnAwake() final;
    void OnStart() final;

    virtual std::shared_ptr<IUIScreenController> CreateScreenController() = 0;
    /// Hides the view, names it and places it under the container.
    void Init(UIScreenIdentifier identifier, Ref<SceneObject> container);

    const UIScreenIdentifier& Identifier() const { return _screenIdentifier; }
    const std::string& BackgroundTag() const { return _backgroundTag; }
    bool Visible() const;
    void SetVisible(bool visible);
    void SetInputEnabled(bool enabled);
    /// Whether `OnCreated` and `OnReady` have both run.
    bool ConsistencyCheck() const { return _created && _ready; }

protected:
    /// On waking, and before the first update.
    virtual void OnCreated() {}
    virtual void OnReady() {}

    void BindScreen(Fields& fields);

private:
    UIScreenIdentifier _screenIdentifier;
    std::string _backgroundTag;
    Ref<Canvas> _canvas;
    Ref<Raycaster> _raycaster;
    bool _created = false;
    bool _ready = false;
};

using NimbraUIScreenViewBehaviour = UIScreenViewBehaviour;

/// A view joined to the controller that it creates.
template <class View, class Controller>
class RegisteredScreen final : public View {
public:
    void Bind(Fields& fields) override {
        this->BindScreen(fields);
        View::Bind(fields);
    }

    std::shared_ptr<IUIScreenController> CreateScreenController() override {
        auto controller = std::make_shared<Controller>();
        controller->SetView(this);
        return controller;
    }
};

} // namespace Nimbra

/// Makes a view available to templates under its own name, in place of `REGISTER_COMPONENT`.
#define REGISTER_SCREEN(View, Controller)                                                                              \
    [[maybe_unused]] static const bool registered##View =                                                              \
        ::Engine::RegisterComponentType(#View, &::Engine::MakeComponent<::Nimbra::RegisteredScreen<View, Controller>>)
