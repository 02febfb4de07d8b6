#pragma once

#include "devicelink/sdk/error.h"
#include "pylex/pylex.h"

namespace Nimbra {
class LocationService;
struct QXKitEvent;
} // namespace Nimbra

namespace Pylex {

class PylexAnalyticsManager;
class PylexLocalisationManager;
class PylexMessageBoxDispatcher;

/// Keeps the phone connected to a portal without a button: every half second it checks for a link and, without one,
/// works through what a Bluetooth scan needs (permission, location, Bluetooth), scans and connects to the first
/// portal found. Pause and focus changes drop the link so that it is built again when the app is back.
class PylexPortalAutoConnect : public Object {
public:
    static constexpr float CheckConnectionTime = 0.5f;
    static constexpr float CheckPermissionsTime = 2.0f;
    static constexpr float RetryScanTime = 7.0f;
    static constexpr int ScanTimeoutMs = 6500;
    /// The longest wait for the player to come back from the Bluetooth settings with no word from the phone.
    static constexpr float BluetoothSettingsTimeout = 30.0f;

    PylexPortalAutoConnect();
    ~PylexPortalAutoConnect() override;

    void Init(PylexLocalisationManager* strings, PylexMessageBoxDispatcher* dispatcher,
              PylexAnalyticsManager* analytics);
    void DeInit();

    void StartAutoConnect();
    void StopAutoConnect();
    bool IsRunning() const { return _loop.IsRunning(); }
    void OnAppFocusChanged(bool hasFocus);
    void OnAppPauseChanged(bool paused);

    void OnFoundPeripheral(const QXKitEvent& event);
    void OnReceiveBLEError(Kolo::Error code);
    void MessageBoxDismissed() { _messageBoxVisible = false; }

private:
    void ChangeInFocus();
    Routine CheckForConnect();
    Routine GetConnectionPermissions();
    Routine WarnRequireLocationServices();
    Routine RequestBluetooth();
    /// Queues a box of this component; false when the queue refused it, which then counts as dismissed.
    bool QueueMessage(std::string_view definitionId);
    Routine WaitForMessageBox();

    bool _isPaused = false;
    RoutineHandle _loop;
    PylexLocalisationManager* _strings = nullptr;
    PylexMessageBoxDispatcher* _dispatcher = nullptr;
    PylexAnalyticsManager* _analytics = nullptr;
    bool _allowConnections = false;
    float _checkForConnectionCountdown = CheckConnectionTime;
    bool _messageBoxVisible = false;
    std::unique_ptr<LocationService> _locationService;
};

} // namespace Pylex
