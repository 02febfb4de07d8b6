/*
 * Small text widgets that work independently, and a helper for ordinals. The countdown and the
 * flashing text refresh themselves on update, the pip changes when it is given an amount, and the
 * drop-down row follows its toggle's event.
 */
#include "app/ui/widgets/text_widgets.h"

#include "engine/ui/controls.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

REGISTER_COMPONENT(NotificationPip);
REGISTER_COMPONENT(TextFlash);
REGISTER_COMPONENT(DropdownToggleListener);

void CountdownTimerViewBehaviour::OnUpdate() {
    // Time that has run out stays at zero instead of going negative.
    const auto remaining =
        std::chrono::duration_cast<std::chrono::seconds>(std::max(GetTimeRemaining(), TimeSpan::zero()));
    // The label is rebuilt only when the whole second changes. _shown starts empty, so the first
    // update gets through.
    if (std::exchange(_shown, remaining) == remaining)
        return;
    const auto part = [](auto amount, Strings unit) { return Format("{0:00}{1}", amount.count(), Localise(unit)); };
    // 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds. With a day or more left
    // the seconds are dropped; below that they take the place of the days.
    const auto days = std::chrono::floor<std::chrono::days>(remaining);
    const std::chrono::hh_mm_ss rest(remaining - days);
    const std::string middle =
        part(rest.hours(), Strings("Abbreviation_Hours")) + " " + part(rest.minutes(), Strings("Abbreviation_Minutes"));
    _timer->SetText(days.count() > 0 ? part(days, Strings("Abbreviation_Days")) + " " + middle
                                     : middle + " " + part(rest.seconds(), Strings("Abbreviation_Seconds")));
}

void NotificationPip::Bind(Fields& fields) {
    fields.Optional("_maxDisplayedAmount", _maxDisplayedAmount);
    fields.Required("_pipText", _pipText);
}

void NotificationPip::SetAmount(int amount) {
    GetObject().SetActive(amount > 0);
    // With the default limit, 9 appears as a number and 10 as the localised overflow text.
    _pipText->SetText(amount > _maxDisplayedAmount ? Localise(Strings("GENUI_NotificationPip"))
                                                   : std::to_string(amount));
}

void TextFlash::Bind(Fields& fields) {
    fields.Required("TextToFade", TextToFade);
    fields.Optional("speed", speed);
}

void TextFlash::OnUpdate() {
    // Maps the sine from -1..1 to an alpha of 0..1. At speed 1 a full cycle takes about 6.3
    // seconds.
    TextToFade->SetColor(
        TextToFade->GetColor().WithAlpha(static_cast<float>(std::sin(Time::Now() * speed) * 0.5 + 0.5)));
}

void DropdownToggleListener::Bind(Fields& fields) {
    fields.Required("_targetText", _targetText);
    fields.Required("_targetImage", _targetImage);
    fields.Required("_targetColor", _targetColor);
}

void DropdownToggleListener::OnAwake() {
    const Ref<Toggle> toggle = GetComponent<Toggle>();
    toggle->OnValueChanged.Add(this, [this](bool on) { Show(on); });
    // A row made while its list was hidden wakes only when it is first shown, after its toggle was set.
    Show(toggle->IsOn());
}

void DropdownToggleListener::Show(bool on) {
    // _targetColor is the colour of the row while its toggle is off; a lit row takes the default
    // colour.
    const Color colour = on ? Color{} : _targetColor;
    _targetText->SetColor(colour);
    _targetImage->SetColor(colour);
    _targetText->GetObject().GetPeer()->Set("size", on ? 65 : 60);
}

std::string GUIHelpers::MakeOrdinal(int number) {
    // This also keeps the remainder below from being negative when it becomes an index.
    if (number <= 0)
        return std::to_string(number);
    constexpr std::array suffixes{Strings("GENUI_Position_Label_TH"), Strings("GENUI_Position_Label_ST"),
                                  Strings("GENUI_Position_Label_ND"), Strings("GENUI_Position_Label_RD")};
    const auto digit = static_cast<size_t>(number % 10);
    // The tens digit decides first: 112 gives 1 here and takes TH despite ending in 2, while 22
    // takes ND. Last digits from 4 up fall back to TH as well.
    const bool isTeen = number % 100 / 10 == 1;
    return std::to_string(number) + Localise(suffixes[isTeen || digit >= suffixes.size() ? 0 : digit]);
}

} // namespace Nimbra
