#pragma once

#include "game.h"

namespace Kolo::Qelvo {
class DeviceInfo;
}

namespace Nimbra {

/// The portal's battery, as of its latest device information.
class PortalBattery : public Object {
public:
    PortalBattery();

    /// 0 to 1.
    float BatteryLevel() const { return _level; }
    /// Also while it is full and still plugged in.
    bool IsPortalCharging() const { return _charging; }

    /// Raised for every device information, changed or not.
    Event<float> OnBatteryLevelChanged;

private:
    void OnBatteryInfoUpdate(const Kolo::Qelvo::DeviceInfo& info);

    float _level = 0;
    bool _charging = false;
};

/// What the game knows of the connected portal.
struct PairedPortal : Object {
    PortalBattery Battery;
};

} // namespace Nimbra
