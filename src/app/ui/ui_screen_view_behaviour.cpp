/*
 * Shows a screen's view and lets it take input through two separate switches, the Canvas and the
 * Raycaster on its own object. Waking fetches or adds both and turns input off, and Init hides the
 * view, so both stay off until a later call turns them on.
 */
#include "app/ui/ui_screen_view_behaviour.h"

#include "engine/ui/canvas.h"

namespace Nimbra {

void UIScreenViewBehaviour::BindScreen(Fields& fields) {
    fields.Optional("_screenIdentifier", _screenIdentifier);
    fields.Optional("_backgroundTag", _backgroundTag);
}

void UIScreenViewBehaviour::OnAwake() {
    _canvas = GetObject().GetOrAddComponent<Canvas>();
    _raycaster = GetObject().GetOrAddComponent<Raycaster>();
    SetInputEnabled(false);
    OnCreated();
    // Set once the hook has returned, so ConsistencyCheck is still false while OnCreated runs.
    _created = true;
}

void UIScreenViewBehaviour::OnStart() {
    OnReady();
    _ready = true;
}

void UIScreenViewBehaviour::Init(UIScreenIdentifier identifier, Ref<SceneObject> container) {
    SetVisible(false);
    _screenIdentifier = std::move(identifier);
    if (GetObject().Parent() != container)
        GetObject().SetParent(container);
}

bool UIScreenViewBehaviour::Visible() const {
    return _canvas && _canvas->Enabled();
}

void UIScreenViewBehaviour::SetVisible(bool visible) {
    if (_canvas)
        _canvas->SetEnabled(visible);
}

void UIScreenViewBehaviour::SetInputEnabled(bool enabled) {
    if (_raycaster)
        _raycaster->SetEnabled(enabled);
}

} // namespace Nimbra
