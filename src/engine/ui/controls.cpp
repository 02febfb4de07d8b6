#include "engine/ui/controls.h"

namespace Engine {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(Dropdown);
REGISTER_COMPONENT(TextField);

void Selectable::ListenToPlayer(const char* signal, std::function<void()> handler) {
    Listen(signal, [this, handler] {
        if (IsActiveAndEnabled() && Interactable())
            handler();
    });
}

void Button::OnAwake() {
    ListenToPlayer("clicked", [this] { OnClick(); });
}

void Toggle::OnAwake() {
    ListenToPlayer("clicked", [this] { SetOn(!IsOn()); });
}

void Toggle::SetOn(bool on) {
    if (on == IsOn())
        return;
    SetOnWithoutNotify(on);
    OnValueChanged(on);
}

void Slider::OnAwake() {
    if (Visual().Has("pointedAt"))
        ListenToPlayer("moved", [this] { SetValue(Math::Lerp(MinValue(), MaxValue(), Read<float>("pointedAt"))); });
}

void Slider::SetValue(float value) {
    value = Math::Clamp(value, MinValue(), MaxValue());
    if (value == GetValue())
        return;
    Write("value", value);
    OnValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    Write("from", min);
    Write("to", max);
    SetValue(GetValue());
}

void Dropdown::OnAwake() {
    ListenToPlayer("picked", [this] { SetValue(Read<int>("pickedIndex")); });
}

void Dropdown::SetOptions(std::vector<Option> options) {
    _options = std::move(options);
    Value::List rows;
    for (const Option& option : _options)
        rows.push_back(Value::Record{{"text", option.text}, {"image", option.image.url}});
    Write("options", rows);
}

void Dropdown::SetValue(int index) {
    const int before = GetValue();
    SetValueWithoutNotify(index);
    if (GetValue() != before)
        OnValueChanged(GetValue());
}

void Dropdown::SetValueWithoutNotify(int index) {
    index = Math::Clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    if (index != GetValue())
        Write("currentIndex", index);
}

void TextField::OnAwake() {
    Listen("textChanged", [this] { OnValueChanged(GetText()); });
    Listen("editingFinished", [this] { OnEndEdit(GetText()); });
}

} // namespace Engine
