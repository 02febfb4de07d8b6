/*
 * Splits the portal event display in two: the view owns the widgets and decides how a value looks,
 * while the controller listens to the hub and decides when a value changes. The view never talks
 * to the hub, and reports its button through an event that the controller subscribes to.
 */
#pragma once

#include "app/ui/ui_screen_controller.h"
#include "app/ui/ui_screen_view_behaviour.h"
#include "pylex/pylex.h"

namespace Nimbra {
struct QXKitEvent;
}

namespace Pylex {

/// A developer's view of the portal's raw events: connection, reporting mode, the car on it, the last drive-by and
/// the two infrared gates, with a button that switches the portal between fast and normal reporting.
class PylexDebugPortalEventsScreenViewBehaviour : public UIScreenViewBehaviour {
public:
    static constexpr float DriveByShownSeconds = 2.0f;

    void Bind(Fields& fields) override;
    void OnCreated() override;
    void OnUpdate() override;

    void SetMode(bool fast);
    void SetConnected(bool connected);
    void SetCarOnPortal(int64_t apn, const std::string& uid);
    void ResetCaDriveBy();
    void TriggerCaDriveBy(const std::string& uid);
    void SetInfraredGateA(bool blocked);
    void SetInfraredGateB(bool blocked);

    // Raised on each click of the mode button. The view leaves its own mode label alone until the
    // controller calls SetMode.
    Event<> OnSwitchModesButtonPressed;

private:
    void Show(const Ref<Text>& text, const Ref<Image>& image, std::string message, Color color);

    Ref<Button> _switchModes;
    Ref<Text> _connectedText;
    Ref<Image> _connectedImage;
    Ref<Text> _modeText;
    Ref<Image> _modeImage;
    Ref<Text> _carOnPortalText;
    Ref<Image> _carOnPortalImage;
    Ref<Text> _carDriveByText;
    Ref<Image> _carDriveByImage;
    Ref<Image> _infraredGateAImage;
    Ref<Image> _infraredGateBImage;
    Ref<Text> _logText;
    // Seconds left for the drive-by on display, counted down in OnUpdate; zero when there is none.
    float _carDriveByCountdownTimer = 0;
};

class PylexDebugPortalEventsScreenController : public UIScreenController<PylexDebugPortalEventsScreenViewBehaviour> {
public:
    void OnInitView() override;
    void OnDeInitView() override;

private:
    void SwitchModes();
    void Connected(const QXKitEvent&);
    void Disconnected(const QXKitEvent&);
    void CarOnPortal(const QXKitEvent& event);
    void CarOffPortal(const QXKitEvent&);
    void CarDriveBy(const QXKitEvent& event);
    // A blocked gate and its unblocking are separate events, so each gate needs a pair of
    // handlers, and the image keeps its colour until the opposite event comes.
    void GateABlocked(const QXKitEvent&) { View->SetInfraredGateA(true); }
    void GateAUnblocked(const QXKitEvent&) { View->SetInfraredGateA(false); }
    void GateBBlocked(const QXKitEvent&) { View->SetInfraredGateB(true); }
    void GateBUnblocked(const QXKitEvent&) { View->SetInfraredGateB(false); }
    void Handlers(bool registering);
};

} // namespace Pylex
