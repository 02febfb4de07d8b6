/*
 * Component types that hold references to UI widgets and declare no behaviour of their own beyond
 * `Bind`. The button and dropdown types derive from the label type, so both carry its `text` as
 * well, while the toggle, slider and panel start from `Component`.
 */
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_view.h"
#include "game.h"

/// The pieces that a debug menu is put together from. The game ships without such a menu.
namespace Nimbra {

class DebugMenu : public Object {};

struct DebugUILabelBehaviour : Component {
    void Bind(Fields& fields) override;

    Ref<Text> text;
};

struct DebugUIButtonBehaviour : DebugUILabelBehaviour {
    // Overrides the label's `Bind` rather than adding to it, so the inherited `text` is bound for
    // a button only if this override sees to it.
    void Bind(Fields& fields) override;

    Ref<Button> button;
};

struct DebugUIDropdownBehaviour : DebugUILabelBehaviour {
    void Bind(Fields& fields) override;

    Ref<Dropdown> dropdown;
    Ref<SceneObject> templateContent;
    Ref<SceneObject> templateItem;
};

struct DebugUIToggleBehaviour : Component {
    void Bind(Fields& fields) override;

    Ref<Toggle> toggle;
};

struct DebugUISliderBehaviour : Component {
    void Bind(Fields& fields) override;

    Ref<Text> minText;
    Ref<Text> valueText;
    Ref<Text> maxText;
    Ref<Slider> slider;
};

struct DebugUIPanelBehaviour : Component {
    void Bind(Fields& fields) override;

    Ref<Text> titleText;
    Ref<Button> backButton;
    Ref<Button> closeButton;
    Ref<SceneObject> header;
    Ref<SceneObject> content;
    Ref<SceneObject> viewport;
    Ref<ScrollView> scrollView;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> image;
};

} // namespace Nimbra
