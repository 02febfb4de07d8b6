/*
 * Turns the back key into two flags that Update clears at the start of each frame, so neither a
 * press nor a minimise request carries over into the next. The consume calls hand a press to the
 * first caller only.
 */
#include "pylex/ui/pylex_hardware_back_button.h"

#include "engine/input/input.h"
#include "platform/phone.h"

namespace Pylex {

void PylexHardwareBackButton::Update(float) {
    _hasBackButtonEvent = false;
    _minimiseRequested = false;
    if (Input::KeyDown(Key::Back))
        _hasBackButtonEvent = true;
}

bool PylexHardwareBackButton::ConsumeEventIfAvailable() {
    if (!_hasBackButtonEvent)
        return false;
    _hasBackButtonEvent = false;
    return true;
}

bool PylexHardwareBackButton::ConsumeEventAndRequestMinimiseIfAvailable() {
    if (!_hasBackButtonEvent)
        return false;
    _hasBackButtonEvent = false;
    // Kept apart from the event, so later callers see no press while the minimise still happens.
    _minimiseRequested = true;
    return true;
}

void PylexHardwareBackButton::MinimiseApplicationIfRequested() {
    if (!_minimiseRequested && !_hasBackButtonEvent)
        return;
    if (auto* activity = FindService<Platform::Activity>())
        activity->MoveTaskToBack();
    _minimiseRequested = false;
    _hasBackButtonEvent = false;
}

} // namespace Pylex
