#include "minigames/raillex/raillex_bin_screen_view.h"

#include "app/core/routine_runner.h"
#include "engine/animation/animator.h"

namespace Nimbra {

void RaillexBinScreenViewBehaviour::Bind(Fields& fields) {
    fields.Optional("_animator", _animator);
}

void RaillexBinScreenViewBehaviour::StartDeactivating(std::function<void()> then) {
    _onDeactivated = std::move(then);
    PlayOnAll(DeactivatingState);
    // On the shared host: the hand-off outlives a screen that is left meanwhile.
    RoutineRunner::StartRoutine(WaitUntilDeactivated(Ref<RaillexBinScreenViewBehaviour>(this), ++_deactivations));
}

void RaillexBinScreenViewBehaviour::StartActivating() {
    PlayOnAll(ActivatingState);
}

void RaillexBinScreenViewBehaviour::PlayOnAll(std::string_view state) {
    for (const Ref<Animator>& animator : GetObject().GetComponentsInChildren<Animator>()) {
        if (animator->HasState(state))
            animator->Play(state);
    }
}

bool RaillexBinScreenViewBehaviour::Deactivated() const {
    return !_animator || _animator->CurrentState(0).name == DeactivatedState;
}

Routine RaillexBinScreenViewBehaviour::WaitUntilDeactivated(Ref<RaillexBinScreenViewBehaviour> self, int deactivation) {
    while (self && !self->Deactivated())
        co_await NextFrame{};
    if (!self || deactivation != self->_deactivations)
        co_return;
    // The continuation usually leaves the screen, which may take this view with it.
    if (const std::function<void()> then = std::exchange(self->_onDeactivated, {}))
        then();
}

} // namespace Nimbra
