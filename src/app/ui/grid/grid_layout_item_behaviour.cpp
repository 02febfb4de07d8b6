/*
 * Forwards the input of a card's button or toggle as the card's own events, and switches its
 * activity and opacity. Both switches remember their last state and touch the scene only when it
 * changes.
 */
#include "app/ui/grid/grid_layout_item_behaviour.h"

namespace Nimbra {

REGISTER_COMPONENT(GridLayoutItemBehaviour);

void GridLayoutItemBehaviour::Bind(Fields& fields) {
    fields.Optional("_selectable", _selectable);
}

// A button takes precedence over a toggle; with neither, the card reports nothing.
void GridLayoutItemBehaviour::OnAwake() {
    if (const Ref<Button> button = _selectable.As<Button>())
        button->OnClick.Add(this, [this] { OnPressed(*this); });
    else if (const Ref<Toggle> toggle = _selectable.As<Toggle>())
        toggle->OnValueChanged.Add(this, [this](bool on) { OnToggled(*this, on); });
}

void GridLayoutItemBehaviour::SetVisibleAndEnabled(bool visible) {
    if (std::exchange(_visibleAndEnabled, visible) != visible)
        GetObject().SetActive(visible);
}

void GridLayoutItemBehaviour::SetDrawn(bool drawn) {
    // The renderer passes over an item that is wholly transparent, and all below it.
    if (std::exchange(_drawn, drawn) != drawn)
        Write("opacity", drawn ? 1.0f : 0.0f);
}

// No value differs from a reach of 0: the grid keeps drawing a card of unknown reach even out of
// view.
std::optional<float> GridLayoutItemBehaviour::Reach() const {
    return Visual().Has("reach") ? std::optional(Read<float>("reach")) : std::nullopt;
}

bool GridLayoutItemBehaviour::Selected() const {
    const Ref<Toggle> toggle = _selectable.As<Toggle>();
    return toggle && toggle->IsOn();
}

// Does nothing on a card without a toggle.
void GridLayoutItemBehaviour::SetSelected(bool selected) {
    if (const Ref<Toggle> toggle = _selectable.As<Toggle>())
        toggle->SetOn(selected);
}

} // namespace Nimbra
