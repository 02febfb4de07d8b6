/*
 * Keeps one bridge pointer in global state: Config finds and starts the plug-in once, and
 * DisposeBridge clears the pointer so that a later Config can start it again.
 */
#include "devicelink/sdk/android_plugin.h"

namespace Kolo {

AndroidPlugin::~AndroidPlugin() {
    if (_bridge)
        _bridge->Dispose();
}

void AndroidPlugin::Config(std::shared_ptr<Platform::BleKitBridgeCallback> callback) {
    Platform::BleKitBridge*& bridge = Global<AndroidPlugin>()._bridge;
    if (bridge)
        return;
    // Stored through the reference before Initialise, because Call reads the same global pointer.
    bridge = FindService<Platform::BleKitBridge>();
    Call(&Platform::BleKitBridge::Initialise, callback);
}

void AndroidPlugin::DisposeBridge() {
    Call(&Platform::BleKitBridge::Dispose);
    Global<AndroidPlugin>()._bridge = nullptr;
}

} // namespace Kolo
