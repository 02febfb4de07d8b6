#pragma once

#include "app/ui/ui_screen_view_behaviour.h"

namespace Engine {
class Animator;
}

namespace Nimbra {

/// Base of the guided build's views, which leave by playing their closing animation: the screen moves on only once
/// it has closed.
class RaillexBinScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    static constexpr std::string_view ActivatingState = "Activating";
    static constexpr std::string_view DeactivatingState = "Deactivating";
    static constexpr std::string_view DeactivatedState = "Deactivated";

    void Bind(Fields& fields) override;

    /// Plays the closing state on every active animator of the view and runs `then` once, as soon as the view's own
    /// animator has closed (at once without one). A later call takes over: only its continuation runs.
    void StartDeactivating(std::function<void()> then);
    /// Plays the opening state on the same animators.
    void StartActivating();

private:
    void PlayOnAll(std::string_view state);
    Routine WaitUntilDeactivated(Ref<RaillexBinScreenViewBehaviour> self, int deactivation);
    bool Deactivated() const;

    Ref<Animator> _animator;
    std::function<void()> _onDeactivated;
    int _deactivations = 0;
};

} // namespace Nimbra
