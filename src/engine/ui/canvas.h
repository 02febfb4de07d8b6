#pragma once

#include "engine/ui/ui_component.h"

namespace Engine {

/// While disabled, hides its object and all below it without deactivating them.
class Canvas : public UIComponent {
protected:
    void OnEnabledChanged() override { GetObject().SetHiddenBy(*this, !Enabled()); }
};

/// While disabled, its object and all below it take no pointer input.
class Raycaster : public UIComponent {
protected:
    void OnEnabledChanged() override { GetObject().SetInputBlockedBy(*this, !Enabled()); }
};

/// Fades its object and all below it, and switches their input.
class CanvasGroup : public UIComponent {
public:
    float Alpha() const { return Read<float>("opacity"); }
    void SetAlpha(float alpha) { Write("opacity", Math::Clamp01(alpha)); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks);

private:
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
