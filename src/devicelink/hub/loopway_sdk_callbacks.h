#pragma once

#include "devicelink/release/release_info.h"
#include "devicelink/sdk/error.h"

namespace Kolo::Qelvo {
class DeviceInfo;
}

namespace Nimbra {

class QXKitBehaviour;

/// Turns what the device SDK reports into the hub's events and state, for as long as it exists.
class LoopwaySDKCallbacks : public Object {
public:
    /// What is passed on to the firmware manager and the battery. These outlast the adapter.
    struct Forwarded {
        /// The channel label is empty for an error of the Bluetooth link or of a transfer.
        Event<Kolo::Error, const std::optional<Kolo::RpcException>&, const std::string& /*channelLabel*/> OnSDKError;
        Event<const std::optional<Kolo::ReleaseInfo>&, const std::string& /*channelLabel*/> OnReceiveReleaseInfo;
        Event<float /*percent*/> OnOTAUpdateProgress;
        Event<> OnOTAUpdateDidSucceed;
        Event<int /*trackVersion*/, int /*boosterVersion*/> OnReceivedAccessoryFirmware;
        Event<const Kolo::Qelvo::DeviceInfo&> OnSDKReceivedDeviceInfo;
    };

    static Forwarded& Events() { return Global<Forwarded>(); }

    explicit LoopwaySDKCallbacks(QXKitBehaviour& hub);

private:
    void SubscribeToLink();
    void SubscribeToReleases();
    void SubscribeToCars();
    void SubscribeToAccessories();

    void OnSetVPIDSession();
    void OnPeripheralDisconnect();
    void OnReceivedDeviceInfo(const Kolo::Qelvo::DeviceInfo& info);
    void OnBoosterAttached(uint32_t timeStamp);
    void OnBoosterDetached(uint32_t timeStamp);

    QXKitBehaviour& _hub;
};

} // namespace Nimbra
