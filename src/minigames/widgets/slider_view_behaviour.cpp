/*
 * Drives a gauge whose shown value chases a target. SetCurrent only stores the target; OnUpdate
 * eases CurrentValue toward it and redraws when something visible has changed. The setters for the
 * goal and the red line therefore need not redraw the text themselves.
 */
#include "minigames/widgets/slider_view_behaviour.h"

#include "engine/ui/graphics.h"
#include "gamedata/localisation/localisation_manager.h"

namespace Nimbra {

void SliderViewBehaviour::Bind(Fields& fields) {
    fields.Optional("TextValue", TextValue);
    fields.Optional("Slider", Slider);
    fields.Optional("SliderMask", SliderMask);
    fields.Optional("GoalSlider", GoalSlider);
    fields.Optional("MinValue", MinValue);
    fields.Optional("MaxValue", MaxValue);
    fields.Optional("MinFill", MinFill);
    fields.Optional("MaxFill", MaxFill);
    fields.Optional("LerpScale", LerpScale);
    fields.Optional("LerpMinStep", LerpMinStep);
    fields.Optional("TextFormat", TextFormat);
    fields.Optional("SuccessColor", SuccessColor);
    fields.Optional("FailColor", FailColor);
    fields.Optional("RedLineColor", RedLineColor);
    fields.Optional("RotatingProgress", RotatingProgress);
    fields.Optional("RotateFrom", RotateFrom);
    fields.Optional("RotateTo", RotateTo);
    fields.Optional("SliderLabelText", SliderLabelText);
    fields.Optional("_RPMGoal", _RPMGoal);
    fields.Optional("_RPMMaxThreshold", _RPMMaxThreshold);
    fields.Optional("_RPMRedLine", _RPMRedLine);
    // Fill and Draw divide by the difference of the two. A reversed range is accepted and fills
    // the other way.
    if (MinValue == MaxValue)
        throw LoadError("SliderViewBehaviour: MinValue must differ from MaxValue");
}

void SliderViewBehaviour::SetCurrent(float target) {
    ShowDNF = false;
    NewTarget = target;
    if (SliderLabelText)
        SliderLabelText->SetActive(true);
}

void SliderViewBehaviour::ShowCheatDNF() {
    ShowDNF = true;
    if (SliderLabelText)
        SliderLabelText->SetActive(false);
}

void SliderViewBehaviour::SetGoal(float goal, float maxThreshold) {
    _RPMGoal = goal;
    _RPMMaxThreshold = maxThreshold;
    // The marker jumps to the goal at once, while the colour follows at the next update.
    if (GoalSlider)
        GoalSlider->SetFill(Fill(goal));
}

void SliderViewBehaviour::SetRPMMax(float maxThreshold) {
    _RPMMaxThreshold = maxThreshold;
}

void SliderViewBehaviour::SetRedLine(float redLine) {
    _RPMRedLine = redLine;
}

float SliderViewBehaviour::Fill(float value) const {
    // Values outside the range are held at its ends. With the defaults, 125 is half of 0 to 250
    // and fills 0.25.
    return Math::Lerp(MinFill, MaxFill, Math::Clamp01((value - MinValue) / (MaxValue - MinValue)));
}

void SliderViewBehaviour::Ease(float frameSeconds) {
    const float gap = NewTarget - CurrentValue;
    float step = gap * Math::Clamp01(frameSeconds * LerpScale);
    // A pure share of the gap would shrink forever, so small steps are raised to the minimum,
    // capped at the gap itself. With the defaults and a 0.02 s frame, a gap of 200 moves 26, a gap
    // of 50 moves 13 rather than 6.5, and a gap of 5 closes completely.
    if (std::abs(step) < LerpMinStep)
        step = std::min(std::abs(gap), LerpMinStep) * (step < 0 ? -1.f : 1.f);
    CurrentValue += step;
}

void SliderViewBehaviour::OnUpdate() {
    Ease(Time::Delta());
    const Drawn now{CurrentValue, ShowDNF, _RPMGoal, _RPMMaxThreshold, _RPMRedLine};
    // _drawn starts empty, so the first update always draws.
    if (std::exchange(_drawn, now) != now)
        Draw();
}

void SliderViewBehaviour::Draw() {
    if (TextValue) {
        TextValue->SetText(ShowDNF ? LocalisationManager::Instance().GetLocalisedText(Strings("GENUI_DNF"))
                                   : Format(TextFormat, CurrentValue));
        Color colour = _RPMGoal <= CurrentValue && CurrentValue < _RPMMaxThreshold ? SuccessColor : FailColor;
        // Tested last, so the red line wins over the goal band. With a goal of 100, a threshold of
        // 200 and a red line of 180, 150 shows success and 185 shows red.
        if (CurrentValue >= _RPMRedLine)
            colour = RedLineColor;
        TextValue->SetColor(colour);
    }
    if (Slider)
        Slider->SetFill(ShowDNF ? 0 : Fill(CurrentValue));
    if (SliderMask)
        SliderMask->SetFill(Fill(CurrentValue));
    if (RotatingProgress) {
        // The needle uses the plain share of the range, not MinFill and MaxFill: by default 125
        // turns it to -135 degrees.
        const float share = Math::Clamp01((CurrentValue - MinValue) / (MaxValue - MinValue));
        RotatingProgress->SetLocalRotation(Math::AngleAxis(Math::Lerp(RotateFrom, RotateTo, share), Math::Forward));
    }
}

REGISTER_COMPONENT(SliderViewBehaviour);

} // namespace Nimbra
