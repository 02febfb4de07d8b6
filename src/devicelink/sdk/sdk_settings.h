#pragma once

#include "engine/core/strings.h"

namespace Kolo {

/// What the SDK takes from the program's settings. A service.
struct SdkSettings {
    std::string updateHost;
    std::string updatePort = "700";
    /// 64 bytes, with which the Bluetooth plug-in checks that a portal is genuine.
    Engine::Bytes manufacturingPublicKey;
};

} // namespace Kolo
