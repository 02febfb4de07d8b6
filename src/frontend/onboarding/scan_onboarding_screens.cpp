#include "app/analytics/event_dispatch.h"
#include "app/core/application_behaviour.h"
#include "devicelink/scan/car_scan_service.h"
#include "engine/animation/animator.h"
#include "engine/ui/controls.h"
#include "engine/ui/view_parts.h"
#include "frontend/onboarding/onboarding_screen.h"
#include "gamedata/inventory/player_inventory.h"

namespace Nimbra {
namespace {

using Slot = FTUEManager::FTUE_Screen;

class FTUE_PortalScanCarViewBehaviour : public UIScreenViewBehaviour {
public:
    void Bind(Fields& fields) override { fields.Optional("Loading", Loading); }

    /// Waits, while the player has no toy car, for one to be put on the portal.
    Ref<SceneObject> Loading;
};

/// Asks for a toy car on the portal. The scan's screens lead on to the next step of the sequence.
class FTUE_PortalScanCarController : public FrontendSequentialScreenController<FTUE_PortalScanCarViewBehaviour> {
    void OnInitView() override {
        if (auto* analytics = Analytics())
            analytics->PostFTUEStageEvent("MetaGame_CarScan", "MetaGame_CarScan_ScanCarWithPortal");
        const ScreenSequence sequence = Sequence();
        if (!sequence)
            return;
        FrontendScanFunctions& scans = *Context()->FrontendScanFunctions();
        if (!sequence->IsEmpty())
            scans.DestinationScreenAfterScan = sequence->Pop();
        else if (sequence->sequenceEndScreen)
            scans.DestinationScreenAfterScan = sequence->sequenceEndScreen;
        scans.DestinationScreenTransitionData = sequence;
    }

    void OnActivationStart() override { Show(View->Loading, PlayerInventory::PhysicalCarCount() == 0); }

    void OnActivationEnd() override { Context()->EnableScanning(nullptr); }
    void OnDeactivationStart() override { Context()->DisableScanning(); }

    void OnDeactivationEnd() override {
        if (const auto& scans = Context()->FrontendScanFunctions()) {
            scans->DestinationScreenAfterScan.reset();
            scans->DestinationScreenTransitionData = nullptr;
        }
    }
};

class FTUE_ScanWithDeviceViewBehaviour : public OnboardingViewBehaviour {
public:
    FTUE_ScanWithDeviceViewBehaviour() : OnboardingViewBehaviour(2) {}

    void Bind(Fields& fields) override {
        OnboardingViewBehaviour::Bind(fields);
        fields.Optional("_carScanAnimator", _carScanAnimator);
        fields.Optional("_secondPlatformButtons", _secondPlatformButtons);
        fields.Optional("_waitingForCar", _waitingForCar);
    }

    Ref<Animator> _carScanAnimator;
    /// The other phone system's way of scanning, which this phone does not use.
    Ref<SceneObject> _secondPlatformButtons;
    /// Shows, in the buttons' place, that the phone listens for a car held to it.
    Ref<SceneObject> _waitingForCar;
};

/// Shows how to hold a toy car to the phone, then starts a phone scan.
class FTUE_ScanWithDeviceController : public FrontendScreenController<FTUE_ScanWithDeviceViewBehaviour> {
    void OnInitView() override {
        View->_dismissButton->OnClick.Add(this, &FTUE_ScanWithDeviceController::OnDismiss);
        CountOnboardingShowing(*View, {Slot::NfcCarScan});
        if (View->_carScanAnimator)
            View->_carScanAnimator->SetBool("Android", true);
        Show(View->_secondPlatformButtons, false);
    }

    void OnActivationStart() override { ShowWaiting(false); }
    void OnActivationEnd() override { Context()->EnableScanning(this); }
    void OnDeactivationStart() override { Context()->DisableScanning(); }

    /// The phone reads a car held to it without further word, so the screen says that it waits for one.
    void ShowWaiting(bool waiting) const {
        Show(View->_buttonContainer, !waiting);
        Show(View->_waitingForCar, waiting);
    }

    void OnDismiss() {
        RememberOnboardingDismissal(*View, Slot::NfcCarScan);
        ShowWaiting(true);
        Context()->FrontendScanFunctions()->ScanCar(this, ApplicationBehaviour::GetTopBarController());
    }
};

} // namespace

REGISTER_SCREEN(FTUE_PortalScanCarViewBehaviour, FTUE_PortalScanCarController);
REGISTER_SCREEN(FTUE_ScanWithDeviceViewBehaviour, FTUE_ScanWithDeviceController);

} // namespace Nimbra
