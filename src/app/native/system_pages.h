#pragma once

#include "game.h"

namespace Nimbra {

namespace SettingsPage {

void OpenAppSettings();
void OpenBluetooth();
void OpenNFC();

} // namespace SettingsPage

namespace ExternalIntents {

void OpenPlayStore();

} // namespace ExternalIntents

namespace OBBTest {

/// Whether the app's expansion file is present.
bool CheckAvailable();

} // namespace OBBTest

/// Tells whether the phone's location switch is on, which a Bluetooth scan needs.
class LocationService {
public:
    void Init() { _initialised = true; }
    void DeInit() { _initialised = false; }
    /// False before `Init`.
    bool IsLocationServicesEnabled() const;

private:
    bool _initialised = false;
};

/// Watches for the player's return from a page outside the app.
class SettingsHelper : public Component {
public:
    /// Runs the action and ends when the app has regained focus.
    static Routine WaitFocus(std::function<void()> action);

    void OnApplicationFocus(bool focused) override { _paused = !focused; }
    void OnApplicationPause(bool paused) override { _paused = paused; }

private:
    bool _paused = true;
};

} // namespace Nimbra
