#pragma once

#include "audio/audio_manager_sound.h"

namespace Nimbra {

/// The click of a button. Every kit button has one; its `sound` property is the event.
class AudioManagerButtonAudioBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

    void OnButtonClick();

    bool _Alt = false;
    std::string OnClickEvent = "event:/UI/UI_Generic_Select";
    std::string OnClickEventAlt = "event:/UI/UI_Generic_Select";
    /// When off, the screen calls `OnButtonClick` itself.
    bool FireIndependently = true;
};

/// A sound that a screen plays on demand, by the message "PlaySound", or whenever it is enabled.
class AudioManagerGenericAudioBehaviour : public Component {
public:
    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnMessage(std::string_view method, const std::string& argument) override;

    void PlaySound() const;

    std::string ClipPath = "event:/UI/UI_Generic_Select";

private:
    bool _playOnEnabled = false;
    bool _tracked = false;
};

} // namespace Nimbra
