/*
 * Connects interface controls to their sounds. Each component takes its event names in `Bind`; on
 * waking, the dropdown, toggle and button components subscribe to their control, whose callbacks
 * then go to `PlayUISound`. The generic component has no control and plays when enabled, on a
 * message or by a direct call. A missing control is not an error: the component then simply stays
 * silent.
 */
#include "audio/ui_audio.h"

#include "engine/ui/controls.h"

namespace Nimbra {
namespace {

using AudioManagerUISound::PlayUISound;

constexpr const char* GenericClick = "event:/Meta Layer/Generic/UI_ClickRg";

/// The sounds of opening a dropdown and of choosing from it.
class AudioManagerDropdownAudioBehaviour : public UIComponent {
public:
    void Bind(Fields& fields) override {
        fields.Optional("OnDropdownSelectedEvent", OnDropdownSelectedEvent);
        fields.Optional("OnOptionSelectedEvent", OnOptionSelectedEvent);
    }

    void OnAwake() override {
        if (const Ref<Dropdown> dropdown = GetComponent<Dropdown>()) {
            // A click on the dropdown and a change of its value are separate signals, so opening
            // the list and choosing from it can sound different. The index of the choice is not
            // used.
            Listen("clicked", [this] { PlayUISound(OnDropdownSelectedEvent); });
            dropdown->OnValueChanged.Add(this, [this](int) { PlayUISound(OnOptionSelectedEvent); });
        }
    }

private:
    std::string OnDropdownSelectedEvent = GenericClick;
    std::string OnOptionSelectedEvent = GenericClick;
};

/// The sound of a toggle changing.
class AudioManagerToggleAudioBehaviour : public Component {
public:
    void Bind(Fields& fields) override {
        fields.Optional("Alt", Alt);
        fields.Optional("OnSelectedEvent", OnSelectedEvent);
        fields.Optional("OnClickEventAlt", OnClickEventAlt);
        fields.Optional("_playAudioWhenTogglingOff", _playAudioWhenTogglingOff);
    }

    void OnAwake() override {
        if (const Ref<Toggle> toggle = GetComponent<Toggle>())
            toggle->OnValueChanged.Add(this, &AudioManagerToggleAudioBehaviour::OnToggled);
    }

private:
    void OnToggled(bool on) const {
        // Turning the toggle off is silent when `_playAudioWhenTogglingOff` is false; turning it
        // on does not depend on that flag.
        if ((on || _playAudioWhenTogglingOff) && !OnSelectedEvent.empty())
            PlayUISound(Alt ? OnSelectedEvent : OnClickEventAlt);
    }

    bool Alt = true;
    std::string OnSelectedEvent = GenericClick;
    std::string OnClickEventAlt = GenericClick;
    bool _playAudioWhenTogglingOff = true;
};

} // namespace

REGISTER_COMPONENT(AudioManagerButtonAudioBehaviour);
REGISTER_COMPONENT(AudioManagerDropdownAudioBehaviour);
REGISTER_COMPONENT(AudioManagerGenericAudioBehaviour);
REGISTER_COMPONENT(AudioManagerToggleAudioBehaviour);

void AudioManagerButtonAudioBehaviour::Bind(Fields& fields) {
    fields.Optional("_Alt", _Alt);
    fields.Optional("OnClickEvent", OnClickEvent);
    fields.Optional("OnClickEventAlt", OnClickEventAlt);
    fields.Optional("FireIndependently", FireIndependently);
}

void AudioManagerButtonAudioBehaviour::OnAwake() {
    // `FireIndependently` is read only here, so it must have its final value before the component
    // wakes. Without a subscription `OnButtonClick` still works when called directly.
    if (const Ref<Button> button = GetComponentInParent<Button>(); button && FireIndependently)
        button->OnClick.Add(this, &AudioManagerButtonAudioBehaviour::OnButtonClick);
}

void AudioManagerButtonAudioBehaviour::OnButtonClick() {
    // An empty `OnClickEvent` mutes the button.
    if (!OnClickEvent.empty())
        PlayUISound(_Alt ? OnClickEventAlt : OnClickEvent);
}

void AudioManagerGenericAudioBehaviour::Bind(Fields& fields) {
    fields.Optional("_playOnEnabled", _playOnEnabled);
    fields.Optional("ClipPath", ClipPath);
    fields.Optional("_tracked", _tracked);
}

void AudioManagerGenericAudioBehaviour::OnEnable() {
    // This happens at every enabling, not just the first, so a panel that is hidden and shown
    // again repeats its sound.
    if (_playOnEnabled)
        PlaySound();
}

void AudioManagerGenericAudioBehaviour::OnMessage(std::string_view method, const std::string&) {
    // Other messages are ignored, and the argument has no effect.
    if (method == "PlaySound")
        PlaySound();
}

void AudioManagerGenericAudioBehaviour::PlaySound() const {
    PlayUISound(ClipPath, _tracked);
}

} // namespace Nimbra
