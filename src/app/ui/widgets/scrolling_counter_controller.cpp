/*
 * Rolls a column of five texts by sliding their container one spacing, then putting it back while
 * the numbers shift by one, which makes the movement look continuous. OnStart measures the layout,
 * OnUpdate runs one step at a time, and RestOn ends each step.
 */
#include "app/ui/widgets/scrolling_counter_controller.h"

namespace Nimbra {

REGISTER_COMPONENT(ScrollingCounterController);

void ScrollingCounterController::Bind(Fields& fields) {
    // The names must keep the array's order, as OnStart and RestOn go by index.
    for (size_t i = 0;
         const char* name : {"TwoAboveText", "OneAboveText", "CenterText", "OneBellowText", "TwoBellowText"})
        fields.Required(name, _texts[i++]);
    fields.Required("ParentContainer", ParentContainer);
    fields.Optional("ScrollCurve", ScrollCurve);
    fields.Optional("CountUpwards", CountUpwards);
    fields.Optional("AllowNegatives", AllowNegatives);
    fields.Optional("_currentNumber", _currentNumber);
    fields.Optional("_targetNumber", _targetNumber);
}

void ScrollingCounterController::OnStart() {
    _spacing = _texts[1]->GetRect().AnchoredPosition().y - _texts[2]->GetRect().AnchoredPosition().y;
    _homeOffset = ParentContainer->AnchoredPosition().y;
    RestOn(_currentNumber);
}

void ScrollingCounterController::OnUpdate() {
    const int direction = CountUpwards ? 1 : -1;
    // A running step finishes before the target is looked at again, so SetValue never interrupts
    // it. Going from 3 to 6 upwards takes three steps.
    if (_rollStart) {
        const auto elapsed = static_cast<float>(Time::Now() - *_rollStart);
        // Higher numbers stand above, so counting up moves the drum down.
        MoveContainer(_homeOffset -
                      static_cast<float>(direction) * Math::Clamp01(ScrollCurve.Evaluate(elapsed)) * _spacing);
        if (elapsed >= ScrollCurve.EndTime())
            RestOn(_currentNumber + direction);
    } else if (CountUpwards ? _targetNumber > _currentNumber : _targetNumber < _currentNumber) {
        _rollStart = Time::Now();
    } else if (_targetNumber != _currentNumber) {
        // The target lies against the direction: counting up from 6 to 3 jumps.
        RestOn(_targetNumber);
    }
}

void ScrollingCounterController::RestOn(int number) {
    _rollStart.reset();
    _currentNumber = number;
    MoveContainer(_homeOffset);
    // Resting on 3 writes 5, 4, 3, 2, 1. The decrement waits until after the comparison, so text
    // and visibility use the same number.
    for (int shown = number + 2; const Ref<Text>& text : _texts) {
        text->SetText(std::to_string(shown));
        text->SetEnabled(shown-- >= 0 || AllowNegatives);
    }
}

void ScrollingCounterController::MoveContainer(float y) {
    ParentContainer->SetAnchoredPosition({ParentContainer->AnchoredPosition().x, y});
}

} // namespace Nimbra
