/*
 * Connects controls to the signals and properties of their visuals and raises events for
 * listeners. Values live in the visual, so getters read them from there, while SetOn and SetValue
 * compare first and raise an event only for a real change. A dropdown builds its rows from
 * toggles; because it also sets those toggles itself, a flag tells its own changes from the
 * player's.
 */
#include "engine/ui/controls.h"

#include "engine/ui/graphics.h"

namespace Engine {

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(Dropdown);
REGISTER_COMPONENT(TextField);

void Selectable::ListenToPlayer(const char* signal, std::function<void()> handler) {
    // Asked at each signal, so a control that is disabled later goes deaf without unsubscribing.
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
    // Brings the value into the new range: an 8 in a range that now ends at 5 becomes 5 and raises
    // OnValueChanged.
    SetValue(GetValue());
}

void Dropdown::SetOptions(std::vector<Option> options) {
    _options = std::move(options);
    Value::List shown;
    for (const Option& option : _options)
        shown.push_back(Value::Record{{"text", option.text}, {"image", option.image.url}});
    Write("options", shown);

    for (const Ref<SceneObject>& row : _rows) {
        // Gone from the list at once, though destroyed only at the end of the frame.
        if (row)
            row->SetActive(false);
        Destroy(row);
    }
    _rows.clear();
    for (size_t i = 0; i < _options.size(); ++i) {
        const Ref<SceneObject> row = Instantiate(_rowTemplate, GetObject());
        row->SetName("option" + std::to_string(i));
        row->GetComponent<Text>()->SetText(_options[i].text);
        row->GetComponent<Image>()->SetSprite(_options[i].image);
        row->GetComponent<Toggle>()->OnValueChanged.Add(this, [this, i](bool on) { OnRowToggled(i, on); });
        _rows.push_back(row);
    }
    ShowValue();
}

void Dropdown::SetValue(int index) {
    const int before = GetValue();
    SetValueWithoutNotify(index);
    if (GetValue() != before)
        OnValueChanged(GetValue());
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With three options, 7 becomes 2; with none, the index is 0.
    index = Math::Clamp(index, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    if (index != GetValue())
        Write("currentIndex", index);
    ShowValue();
}

// Turning on row 2 stores 2 and turns the old row off; turning off the chosen row turns it back on
// through ShowValue.
void Dropdown::OnRowToggled(size_t row, bool on) {
    if (_showingValue)
        return;
    Close();
    if (on)
        SetValue(static_cast<int>(row));
    else
        ShowValue();
}

void Dropdown::ShowValue() {
    // SetOn raises the rows' events, which OnRowToggled ignores while the flag is set. The former
    // value is put back afterwards, so a nested call does not lift the flag early.
    const bool wasShowing = std::exchange(_showingValue, true);
    for (size_t i = 0; i < _rows.size(); ++i) {
        if (const Ref<Toggle> toggle = _rows[i] ? _rows[i]->GetComponent<Toggle>() : nullptr)
            toggle->SetOn(static_cast<int>(i) == GetValue());
    }
    _showingValue = wasShowing;
}

void TextField::OnAwake() {
    Listen("textChanged", [this] { OnValueChanged(GetText()); });
    Listen("editingFinished", [this] { OnEndEdit(GetText()); });
}

} // namespace Engine
