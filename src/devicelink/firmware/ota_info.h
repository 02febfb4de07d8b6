#pragma once

#include "devicelink/hub/qxkit_event.h"
#include "devicelink/release/release_info.h"

namespace Kolo::Qelvo {
class DeviceInfo;
}

namespace Nimbra {

/// What is known of one device's firmware and of its update.
struct OTAInfo {
    NESTED_NAMED_ENUM(OTAState, PotentialUpdateRequired, NoActionRequired, FWCheckRequired, FWCheckInProgress,
                      FWCheckFailed, OTARequired, OTAInProgress, OTAFailed);

    OTAState oTAState = OTAState::PotentialUpdateRequired;
    /// The label of its release channel.
    std::string Channel;
    // For the portal only.
    std::shared_ptr<const Kolo::Qelvo::DeviceInfo> currentPortalDeviceInfo;
    std::string currentHighhestKnownPortalFW;
    // For the booster and the track; 0 while not known.
    int currentLowestFWOnDevice = 0;
    int currentHighestKnownFW = 0;
    /// 0 to 100.
    float percentageUpdated = 0;
    /// The release to install.
    std::optional<Kolo::ReleaseInfo> ReleaseInfo;

    QXKitEvent::Type FWUpdateRequiredEvent{};
    QXKitEvent::Type FWUpdateNotRequiredEvent{};
    QXKitEvent::Type SuccessEvent{};
    QXKitEvent::Type FailedEvent{};
};

} // namespace Nimbra
