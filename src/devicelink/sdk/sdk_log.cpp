/*
 * Passes the SDK's messages to the engine's log while one shared switch is on, as it is by
 * default; setting the switch also forwards it to the Android plug-in.
 */
#include "devicelink/sdk/sdk_log.h"

#include "devicelink/sdk/android_plugin.h"

namespace Kolo::Log {
namespace {

struct Switch {
    bool enabled = true;
};

} // namespace

void Enable(bool enabled) {
    Global<Switch>().enabled = enabled;
    AndroidPlugin::Call(&Platform::BleKitBridge::EnableKoloDebugLog, enabled);
}

bool IsEnabled() {
    return Global<Switch>().enabled;
}

void Print(std::string_view message) {
    if (IsEnabled())
        Engine::Log::Info("{} - {}", FormatDate(Time::LocalNow(), "HH:mm:ss.fff"), message);
}

void PrintException(const std::exception& exception) {
    if (IsEnabled())
        Engine::Log::Error("{}: {}", TypeName(typeid(exception)), exception.what());
}

} // namespace Kolo::Log
