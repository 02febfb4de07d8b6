/*
 * Registers the widgets of the debug menu and ties their members to the named fields of their
 * templates. Every field is bound as required. The button and the dropdown build on the label's
 * binding, while the toggle, the slider and the panel bind only their own fields.
 */
#include "app/debug/debug_menu.h"

namespace Nimbra {

REGISTER_COMPONENT(DebugUILabelBehaviour);
REGISTER_COMPONENT(DebugUIButtonBehaviour);
REGISTER_COMPONENT(DebugUIDropdownBehaviour);
REGISTER_COMPONENT(DebugUIToggleBehaviour);
REGISTER_COMPONENT(DebugUISliderBehaviour);
REGISTER_COMPONENT(DebugUIPanelBehaviour);

void DebugUILabelBehaviour::Bind(Fields& fields) {
    // The quoted name is what a template has to supply, so changing it means changing the
    // templates too.
    fields.Required("text", text);
}

void DebugUIButtonBehaviour::Bind(Fields& fields) {
    // The override replaces the label's `Bind`, so without this call `text` would stay unbound.
    DebugUILabelBehaviour::Bind(fields);
    fields.Required("button", button);
}

void DebugUIDropdownBehaviour::Bind(Fields& fields) {
    // As for the button, a dropdown's template must supply the label's `text` besides the three
    // fields below.
    DebugUILabelBehaviour::Bind(fields);
    fields.Required("dropdown", dropdown);
    fields.Required("templateContent", templateContent);
    fields.Required("templateItem", templateItem);
}

void DebugUIToggleBehaviour::Bind(Fields& fields) {
    fields.Required("toggle", toggle);
}

void DebugUISliderBehaviour::Bind(Fields& fields) {
    fields.Required("minText", minText);
    fields.Required("valueText", valueText);
    fields.Required("maxText", maxText);
    fields.Required("slider", slider);
}

void DebugUIPanelBehaviour::Bind(Fields& fields) {
    fields.Required("titleText", titleText);
    fields.Required("backButton", backButton);
    fields.Required("closeButton", closeButton);
    fields.Required("header", header);
    fields.Required("content", content);
    fields.Required("viewport", viewport);
    fields.Required("scrollView", scrollView);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("image", image);
}

} // namespace Nimbra
