#pragma once

#include "game.h"
#include "platform/ble_kit_bridge.h"

namespace Kolo {

/// Holds the phone's Bluetooth plug-in from the moment it is started.
class AndroidPlugin {
public:
    ~AndroidPlugin();

    /// Does nothing when the plug-in is started already, or when the machine has none.
    static void Config(std::shared_ptr<Platform::BleKitBridgeCallback> callback);
    static void DisposeBridge();

    /// Without a started plug-in, does nothing and answers 0, false or nothing.
    template <class Result, class... Parameters>
    static Result Call(Result (Platform::BleKitBridge::*method)(Parameters...), const auto&... arguments) {
        Platform::BleKitBridge* bridge = Global<AndroidPlugin>()._bridge;
        return bridge ? (bridge->*method)(arguments...) : Result();
    }

private:
    Platform::BleKitBridge* _bridge = nullptr;
};

} // namespace Kolo
