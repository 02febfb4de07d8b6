/*
 * Reports device connections and firmware updates. Each Post method passes its values to Record
 * under a table constant; the update event first works out which firmware version applies to the
 * kind of device.
 */
#include "app/analytics/event_dispatch.h"
#include "app/analytics/tables.h"
#include "devicelink/firmware/ota_info.h"
#include "devicelink/protocol/device.h"

#include <Qelvo.pb.h>

namespace Nimbra {
using Dispatch = AnalyticsManager::EventDispatch;
using Kolo::Qelvo::Device;

namespace {

std::string CurrentFirmwareVersion(Device device, const OTAInfo& firmware) {
    // The portal's version comes from its device info. Any other device reports its lowest
    // firmware number, turned into text so that the column holds a string in both cases.
    if (device != Device::Portal)
        return std::to_string(firmware.currentLowestFWOnDevice);
    // Without portal info the version is empty and the event is still posted.
    return firmware.currentPortalDeviceInfo ? firmware.currentPortalDeviceInfo->semantic_firmware_version() : "";
}

} // namespace

void Dispatch::PostPortalConnectEvent(const std::string& portalId, int onOrOff, float battery, int boosterConnected) {
    Record(AnalyticsTables::PortalConnectedEvent, {{"portaluid", portalId},
                                                   {"boosterconnected", boosterConnected},
                                                   {"onoroff", onOrOff},
                                                   {"batterystatus", battery}});
}

void Dispatch::PostBoosterEvent(const std::string& portalId) {
    Record(AnalyticsTables::BoosterConnectEvent, {{"portaluid", portalId}});
}

void Dispatch::PostOTAUpdateEvent(Device device, const OTAInfo& firmware, const std::string& error) {
    // A missing release gives an empty target version. The percentage loses its fraction, so 99.7
    // is sent as 99.
    Record(AnalyticsTables::OTAUpdateEvent,
           {{"targetversion", firmware.ReleaseInfo ? firmware.ReleaseInfo->Version : ""},
            {"percentagereached", static_cast<int>(firmware.percentageUpdated)},
            {"upgradecategory", EnumName(device)},
            {"currentfirmwareversion", CurrentFirmwareVersion(device, firmware)},
            {"errorcode", error}});
}

} // namespace Nimbra
