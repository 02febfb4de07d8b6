#pragma once

#include "devicelink/hub/qxkit_event.h"

namespace Engine {
class Animator;
class Button;
} // namespace Engine

namespace Nimbra {

/// The pop-up that looks for the portal while the link is down, connects to the first one found and closes itself
/// once it is connected.
class PortalConnectScreenController : public Component {
public:
    static constexpr int ScanTimeoutMilliseconds = 10000;

    void Bind(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void Show() { GetObject().SetActive(true); }
    void HideDialog();
    /// Starts a fresh scan.
    void ResetScan();
    void StopScanCheck();

    /// The widget that opens the dialog registers its handlers for it.
    void Register();
    void DeRegister();

    Ref<Button> CancelButton;

private:
    Routine Rescan();
    void OnStartScanning(const QXKitEvent&) {}
    void OnFoundPeripheral(const QXKitEvent& event);
    void OnConnect(const QXKitEvent& event);
    void OnDisconnect(const QXKitEvent&) {}

    RoutineHandle _rescan;
};

/// A portal found by a scan, to connect to by a press.
class PortalConnectFoundItem : public Component {
public:
    void Bind(Fields& fields) override;
    void OnStart() override;

    std::string Address;
    Ref<Button> ButtonObj;
};

/// Whether the portal is connected and how full its battery is. Its button looks for a portal, asking for the
/// permissions, Bluetooth and location first, or shows and hides the "connected" pop-up.
class PortalStatusViewBehaviour : public Component {
public:
    static constexpr float EmptyBattery = 0.05f;

    void Bind(Fields& fields) override;
    void OnStart() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override { _isPaused = !focused; }
    void OnApplicationPause(bool paused) override { _isPaused = paused; }

    void SetupBatteryLevel(float level);
    void SetIndicatorDisconnected(bool disconnected);
    void OnScanButtonPressed();

private:
    void HandleConnection();
    void OnBatteryLevelChanged(float level);
    void OnConnect(const QXKitEvent&);
    void OnDisconnect(const QXKitEvent&);
    void StartHidingPopup();
    Routine GetConnectionPermissions();
    Routine RequestBluetooth();
    Routine RequestLocation();
    Routine HidePopup();

    Ref<SceneObject> NoPortalConnectionIcon;
    Ref<Button> ScanButton;
    Ref<Button> DismissPopupButton;
    std::vector<Ref<SceneObject>> _batteryPips;
    Ref<SceneObject> _emptyBattery;
    Ref<SceneObject> _batteryContainer;
    Ref<SceneObject> _disabledOverlay;
    Ref<SceneObject> _connectedPopup;
    Ref<Animator> PopupAnimator;
    Ref<PortalConnectScreenController> PortalConnectPopup;

    RoutineHandle _permissionFlow;
    bool _isPaused = false;
    bool hidingPopup = false;
};

} // namespace Nimbra
