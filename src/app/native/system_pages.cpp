/*
 * Forwards requests for pages outside the app to the platform services, and lets a routine wait
 * until the player is back from one.
 */
#include "app/native/system_pages.h"

#include "platform/device.h"
#include "platform/phone.h"

namespace Nimbra {

void SettingsPage::OpenAppSettings() {
    Service<Platform::SystemPages>().OpenAppSettings();
}

void SettingsPage::OpenBluetooth() {
    Service<Platform::SystemPages>().OpenBluetoothSettings();
}

void SettingsPage::OpenNFC() {
    Service<Platform::SystemPages>().OpenNFCSettings();
}

void ExternalIntents::OpenPlayStore() {
    Service<Platform::SystemPages>().OpenPlayStore();
}

bool OBBTest::CheckAvailable() {
    return Service<Platform::Device>().IsExpansionFileAvailable();
}

bool LocationService::IsLocationServicesEnabled() const {
    return _initialised && Service<Platform::Device>().IsLocationEnabled();
}

Routine SettingsHelper::WaitFocus(std::function<void()> action) {
    const Ref<SceneObject> object = SceneObject::Create("NativeUtils.SettingsHelper");
    object->KeepAcrossScenes();
    const Ref<SettingsHelper> helper = object->AddComponent<SettingsHelper>();
    // The helper clears itself away, as the caller's routine may be stopped while the player is gone.
    helper->StartRoutine([](Ref<SettingsHelper> self) -> Routine {
        // The helper comes in as a parameter, not a capture: the lambda object is gone after this
        // statement, while the routine's own copy of a parameter lives on.
        do {
            co_await NextFrame{};
        } while (self->_paused);
        Destroy(Ref<SceneObject>(self->GetObject()));
    }(helper));
    action();
    // `_paused` starts as true, so this waits even before the first focus event. A helper that is
    // already destroyed ends it too.
    co_await While{[helper] { return helper && helper->_paused; }};
}

} // namespace Nimbra
