#include "engine/ui/controls.h"
#include "frontend/onboarding/onboarding_screen.h"

namespace Nimbra {

/// How to race a classic track round the portal, as a step of a front-end sequence. From its fourth showing the
/// player may leave it out from then on.
class RaillexClassicSlideshowViewBehaviour : public OnboardingViewBehaviour {
public:
    RaillexClassicSlideshowViewBehaviour() : OnboardingViewBehaviour(3) {}

    const Ref<Button>& Button() const { return _dismissButton; }
    const Ref<Toggle>& DontShowAgainToggle() const { return _dontShowAgainToggle; }
};

class RaillexClassicSlideshowController
    : public FrontendSequentialScreenController<RaillexClassicSlideshowViewBehaviour> {
    static constexpr FTUEManager::FTUE_Screen _screenId = FTUEManager::FTUE_Screen::Raillex;

protected:
    void OnInitView() override {
        View->Button()->OnClick.Add(this, &RaillexClassicSlideshowController::OnClickNext);
        CountOnboardingShowing(*View, {_screenId});
    }

    void OnActivationEnd() override { Context()->StartListeningToPortalDisconnect(); }
    void OnDeactivationStart() override { Context()->StopListeningForPortalDisconnect(); }
    void OnDeactivationEnd() override { RememberOnboardingDismissal(*View, _screenId); }

private:
    void OnClickNext() { SequencedTransition(true); }
};

REGISTER_SCREEN(RaillexClassicSlideshowViewBehaviour, RaillexClassicSlideshowController);

} // namespace Nimbra
