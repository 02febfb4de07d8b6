/*
 * Default enter and exit routines, which report success before waiting a frame, and the tick that
 * drives a context.
 */
#include "app/metastate/meta_state_context.h"

namespace Nimbra {

Routine MetaStateContext::EnterContextRoutine(AsyncResult result) {
    result->SetSuccess();
    co_await NextFrame{};
}

Routine MetaStateContext::ExitContextRoutine(AsyncResult result) {
    result->SetSuccess();
    co_await NextFrame{};
}

bool MetaStateContext::SwitchContext(const std::string& id, std::shared_ptr<MetaStateTransitionData> data,
                                     AsyncResult result) {
    return _contextSwitcher->EnterContext(id, std::move(data), std::move(result));
}

// Time is added first, so `Update` sees a total that includes this frame. Polling last lets a
// screen change requested in `Update` be tried within the same tick.
void MetaStateContext::Tick(float dt) {
    _timeSpentInContext += Time::UnscaledDelta();
    Update(dt);
    _pendingScreenChange.Poll();
}

} // namespace Nimbra
