/*
 * Keeps at most one deferred change: asking replaces the waiting one and polls at once, and
 * polling runs it as soon as its condition holds.
 */
#include "app/ui/pending_screen_change.h"

#include <utility>

namespace Nimbra {

void PendingScreenChange::Ask(std::function<bool()> canChange, std::function<void()> change) {
    _canChange = std::move(canChange);
    _change = std::move(change);
    Poll();
}

bool PendingScreenChange::Poll() {
    // `_change` is tested first, as `_canChange` is empty until the first Ask and calling an empty
    // std::function throws.
    if (!_change || !_canChange())
        return IsWaiting();
    // The change may ask for the next one.
    const std::function<void()> change = std::exchange(_change, nullptr);
    change();
    return IsWaiting();
}

void PendingScreenChange::Drop() {
    _change = nullptr;
}

} // namespace Nimbra
