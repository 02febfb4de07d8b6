#pragma once

#include "engine/ui/graphics.h"
#include "game.h"

namespace Nimbra {

/// A label that counts down to whatever a derived class names. A derived `Bind` calls this one.
class CountdownTimerViewBehaviour : public Component {
public:
    void Bind(Fields& fields) override { fields.Required("_timer", _timer); }
    void OnUpdate() override;

protected:
    virtual TimeSpan GetTimeRemaining() const = 0;

private:
    Ref<Text> _timer;
    std::optional<std::chrono::seconds> _shown;
};

/// A badge with a count, hidden while there is nothing to count.
class NotificationPip : public Component {
public:
    void Bind(Fields& fields) override;
    void SetAmount(int amount);

private:
    int _maxDisplayedAmount = 9;
    Ref<Text> _pipText;
};

/// Fades a text in and out for ever.
class TextFlash : public Component {
public:
    void Bind(Fields& fields) override;
    void OnUpdate() override;

private:
    Ref<Text> TextToFade;
    /// Radians a second.
    float speed = 1;
};

/// Lights up a drop-down's row while the toggle on its object is on.
class DropdownToggleListener : public Component {
public:
    void Bind(Fields& fields) override;
    void OnAwake() override;

private:
    void Show(bool on);

    Ref<Text> _targetText;
    Ref<Image> _targetImage;
    Color _targetColor;
};

namespace GUIHelpers {

/// "1ST", "12TH", "22ND"; no suffix below 1.
std::string MakeOrdinal(int number);

} // namespace GUIHelpers
} // namespace Nimbra
