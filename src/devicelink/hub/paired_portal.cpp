/*
 * Keeps the portal's battery level and charging state up to date from forwarded device
 * information.
 */
#include "devicelink/hub/paired_portal.h"

#include "devicelink/hub/loopway_sdk_callbacks.h"

#include <Qelvo.pb.h>

namespace Nimbra {
using Kolo::Qelvo::DeviceInfo;

PortalBattery::PortalBattery() {
    LoopwaySDKCallbacks::Events().OnSDKReceivedDeviceInfo.Add(this, &PortalBattery::OnBatteryInfoUpdate);
}

void PortalBattery::OnBatteryInfoUpdate(const DeviceInfo& info) {
    _level = info.battery_level();
    _charging = info.battery_status() == DeviceInfo::Charging || info.battery_status() == DeviceInfo::Full;
    // Raised after both fields are set, so subscribers can read the current values.
    OnBatteryLevelChanged(_level);
}

} // namespace Nimbra
