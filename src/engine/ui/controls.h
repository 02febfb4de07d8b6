#pragma once

#include "engine/core/event.h"
#include "engine/ui/ui_component.h"

namespace Engine {

/// A control that the player can operate. One that is not interactable looks so, and swallows presses.
/// Setting a control's value from code raises its event too, when the value changes.
class Selectable : public UIComponent {
public:
    bool Interactable() const { return Read<bool>("interactable"); }
    void SetInteractable(bool interactable) { Write("interactable", interactable); }

protected:
    /// Like `Listen`, but deaf while the control is disabled, inactive or not interactable.
    void ListenToPlayer(const char* signal, std::function<void()> handler);
};

class Button : public Selectable {
public:
    void OnAwake() override;

    Event<> OnClick;
};

class Toggle : public Selectable {
public:
    void OnAwake() override;

    bool IsOn() const { return Read<bool>("checked"); }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { Write("checked", on); }

    Event<bool> OnValueChanged;
};

/// A `Slider`, or a `Bar` that shows a value within a range.
class Slider : public Selectable {
public:
    void OnAwake() override;

    float GetValue() const { return Read<float>("value"); }
    /// Clamped to the range.
    void SetValue(float value);
    float MinValue() const { return Read<float>("from"); }
    float MaxValue() const { return Read<float>("to"); }
    void SetRange(float min, float max);
    float NormalisedValue() const { return Math::InverseLerp(MinValue(), MaxValue(), GetValue()); }

    Event<float> OnValueChanged;
};

/// Its options are toggles that it makes from its row template, under itself; the one of the chosen option is on and
/// the others off. A player who turns a row's toggle on chooses it; turning it off leaves the choice as it was.
class Dropdown : public Selectable {
public:
    struct Option {
        std::string text;
        Sprite image = {};
    };

    void Bind(Fields& fields) override { fields.Required("_rowTemplate", _rowTemplate); }

    const std::vector<Option>& Options() const { return _options; }
    void SetOptions(std::vector<Option> options);
    int GetValue() const { return Read<int>("currentIndex"); }
    /// Clamped to the options.
    void SetValue(int index);
    /// Clamped to the options; tells no listener.
    void SetValueWithoutNotify(int index);
    /// Whether the list of options is unfolded.
    bool IsOpen() const { return Read<bool>("open"); }
    /// Folds the list of options away.
    void Close() { Write("open", false); }

    /// The row of each option, in order.
    const std::vector<Ref<SceneObject>>& Rows() const { return _rows; }

    Event<int> OnValueChanged;

private:
    void OnRowToggled(size_t row, bool on);
    /// Turns on the toggle of the chosen option and off the others.
    void ShowValue();

    std::shared_ptr<Template> _rowTemplate;
    std::vector<Option> _options;
    std::vector<Ref<SceneObject>> _rows;
    bool _showingValue = false;
};

class TextField : public Selectable {
public:
    void OnAwake() override;

    std::string GetText() const { return Read<std::string>("text"); }
    void SetText(const std::string& text) { Write("text", text); }

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;
};

} // namespace Engine
