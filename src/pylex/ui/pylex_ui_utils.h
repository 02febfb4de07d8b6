#pragma once

#include "engine/ui/graphics.h"

#include "engine/ui/ui_component.h"
#include "pylex/pylex.h"

namespace Engine {
class Animator;
class Button;
class Image;
class RectTransform;
struct PointerEvent;
} // namespace Engine

namespace Pylex {

/// Shared helpers of the experience's screens.
namespace PylexUIUtils {

/// With `instantTransition`, the button takes on its new look at once instead of easing into it.
void SetButtonInteractable(Button& button, bool interactable, bool instantTransition);
/// Whether a press at the screen point would land on a control within the root.
bool DoesPointHitAnyUIElements(const SceneObject& root, Vec2 screenPoint);

} // namespace PylexUIUtils

/// Tells whether a screen point lands on the experience's own controls, so that presses there move no camera.
class PylexUIHitTest {
public:
    void Init(Ref<SceneObject> uiRoot) { _uiRoot = uiRoot; }
    void DeInit() { _uiRoot = {}; }
    bool DoesHitUIElement(Vec2 screenPoint) const {
        return _uiRoot && PylexUIUtils::DoesPointHitAnyUIElements(*_uiRoot, screenPoint);
    }

private:
    Ref<SceneObject> _uiRoot;
};

/// A bar whose fill rectangle is sized between an empty and a full rectangle, and tinted as it runs low.
class PylexUIFillBarBehaviour : public Component {
public:
    void Bind(Fields& fields) override;

    void SetFill(float fraction);
    void SetState(bool visible, bool instant);

private:
    Ref<RectTransform> _filledRectTransform;
    Ref<RectTransform> _emptyRectTransform;
    Ref<RectTransform> _fillRectTransform;
    float _tintOverLastPerc = 0;
    Color _tintColour{1, 1, 1, 1};
    Ref<Image> _tintImage;
    Ref<Animator> _animator;
    std::string _activeAnimatorStateParameterName;
    std::string _acivatingAnimationStateName;
    std::string _deacivatingAnimationStateName;
    bool _originalValuesStored = false;
    Color _tintImageOriginalColour{1, 1, 1, 1};
};

/// A touch target that draws nothing: it takes presses where it lies, and ignores every request to colour it.
class PylexUINonDrawingGraphic : public Graphic {
public:
    Color GetColor() const override { return {0, 0, 0, 0}; }
    void SetColor(Color) override {}
};

/// A control that tells when a finger goes down on it and when it comes up again.
class PylexUIHoldBehaviour : public Component {
public:
    void OnAwake() override;

    Event<> OnDown;
    Event<> OnUp;

private:
    void Down(const PointerEvent&) { OnDown(); }
    void Up(const PointerEvent&) { OnUp(); }
};

} // namespace Pylex
