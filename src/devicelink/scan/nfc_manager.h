#pragma once

#include "devicelink/scan/scanned_car_data.h"
#include "devicelink/sdk/main_queue.h"
#include "platform/nfc_reader.h"

namespace Nimbra {

/// Receives the reader plug-in's reports of one tag on the plug-in's thread, and hands the finished record to the main
/// loop, which leaves it on the blackboard for the car-scan service.
class NFCAndroidPluginCallback final : public Platform::NfcReaderCallback {
public:
    NFCAndroidPluginCallback();

    void onScanBegin() override;
    void onScanURL(Bytes url, Bytes recordId, int typeNameFormat) override;
    void onScanSignature(Bytes signature, Bytes recordId, int typeNameFormat) override;
    void onScanEnd() override;
    void onNFCStateChanged() override;

private:
    /// The plug-in's thread alone touches this. Absent before the first tag, and once a record of the tag has turned
    /// out to be no car's.
    std::optional<ScannedCarData> scannedCarData;
    const std::shared_ptr<Kolo::MainQueue::Inbox> _inbox;
};

/// The phone's NFC reader: it is kept in reader mode from the boot on, and offers the phone's settings while it is off.
class NfcManager {
public:
    /// Result codes of the reader's initialisation.
    static constexpr int NotInitialised = -3;
    static constexpr int SwitchedOff = Platform::NfcReaderPlugin::SwitchedOff;

    /// False when there is a manager already, which a full reload keeps.
    static bool Init();
    /// Makes a new plug-in object and callback, and asks for the settings when the reader is off.
    static void EnableReaderMode();
    /// True unless the phone has no reader, also before the first initialisation.
    static bool NFCAvailable();
    static bool IsNFCEnabled();
    /// Only the code of a switched-off reader shows anything: a box that leads to the phone's NFC settings.
    static Routine ShowNFCUserError(int errorCode);

    static int NFCEnabled();

private:
    struct State;
    static State& Shared();
};

} // namespace Nimbra
