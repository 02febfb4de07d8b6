#include "app/ui/grid/grid_layout_item_behaviour.h"

namespace Nimbra {

REGISTER_COMPONENT(GridLayoutItemBehaviour);

void GridLayoutItemBehaviour::Bind(Fields& fields) {
    fields.Optional("_selectable", _selectable);
}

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

bool GridLayoutItemBehaviour::Selected() const {
    const Ref<Toggle> toggle = _selectable.As<Toggle>();
    return toggle && toggle->IsOn();
}

void GridLayoutItemBehaviour::SetSelected(bool selected) {
    if (const Ref<Toggle> toggle = _selectable.As<Toggle>())
        toggle->SetOn(selected);
}

} // namespace Nimbra
