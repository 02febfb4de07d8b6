/*
 * Turns the NFC reader's callbacks into a ScannedCarData record and manages the reader's start.
 * For one tag, onScanBegin opens an empty record, the URL and signature callbacks fill it, and
 * onScanEnd posts a copy to the main loop, which stores it in the DataManager. A record that does
 * not fit clears the optional, and the later callbacks for that tag then do nothing. Init starts
 * the reader once; a state change or a visit to the phone's settings starts it again through
 * EnableReaderMode.
 */
#include "devicelink/scan/nfc_manager.h"

#include "app/core/application_behaviour.h"
#include "app/core/keys.h"
#include "app/native/system_pages.h"
#include "app/ui/message_box/ui_message_box.h"
#include "platform/crypto.h"

namespace Nimbra {
namespace {

constexpr std::string_view UriRecordType = "55";
/// A signature record frames the signature with five bytes before it and one after.
constexpr size_t SignatureHeaderLength = 5;
constexpr size_t SignatureFrameLength = SignatureHeaderLength + 1;

} // namespace

// One shared instance holds the plug-in, its callback and the last result code; until the first
// start the code is NotInitialised.
struct NfcManager::State {
    bool exists = false;
    std::shared_ptr<Platform::NfcReaderPlugin> NFCPluginObject;
    std::shared_ptr<NFCAndroidPluginCallback> NFCCallbackObject;
    int NFCEnabled = NotInitialised;
};

NFCAndroidPluginCallback::NFCAndroidPluginCallback() : _inbox(Kolo::MainQueue::GetInbox()) {}

void NFCAndroidPluginCallback::onScanBegin() {
    // Replaces whatever the former tag left, so no address or signature carries over.
    scannedCarData.emplace();
}

void NFCAndroidPluginCallback::onScanURL(Bytes url, Bytes /*recordId*/, int /*typeNameFormat*/) {
    if (!scannedCarData)
        return;
    // A foreign tag may hold a record of any length; such a tag is no car, and its scan is dropped.
    try {
        // Both a payload over 255 bytes and a record too short for an id text throw
        // std::invalid_argument, which the handler below takes as a foreign tag.
        scannedCarData->SetNFCURIRecord(ScannedCarData::RebuildNFCRecord(url, UriRecordType));
    } catch (const std::invalid_argument& error) {
        Log::Warning("NFC: A tag's address is no car's: {}", error.what());
        scannedCarData.reset();
    }
}

void NFCAndroidPluginCallback::onScanSignature(Bytes signature, Bytes /*recordId*/, int /*typeNameFormat*/) {
    if (!scannedCarData)
        return;
    if (signature.size() < SignatureFrameLength) {
        Log::Warning("NFC: A tag's signature record holds only {} bytes", signature.size());
        scannedCarData.reset();
        return;
    }
    // Drops five bytes in front and one behind: a record of 70 bytes leaves 64. The size check
    // above keeps the subtraction from wrapping round; exactly 6 bytes leave an empty signature.
    const auto framed =
        std::span<const uint8_t>(signature).subspan(SignatureHeaderLength, signature.size() - SignatureFrameLength);
    scannedCarData->Signature = Platform::ToBase64(framed);
}

void NFCAndroidPluginCallback::onScanEnd() {
    if (!scannedCarData)
        return;
    // The action captures a copy, so the plug-in's thread may begin the next tag before the main
    // loop gets to this one.
    _inbox->Post([scanned = *scannedCarData] { DataManager::global().Set(Keys::SCANNED_CAR_DATA, scanned); });
}

void NFCAndroidPluginCallback::onNFCStateChanged() {
    // Posted rather than called, because EnableReaderMode replaces the shared state and may open a
    // message box.
    _inbox->Post(NfcManager::EnableReaderMode);
}

NfcManager::State& NfcManager::Shared() {
    return Global<State>();
}

bool NfcManager::Init() {
    if (Shared().exists)
        return false;
    Shared().exists = true;
    EnableReaderMode();
    return true;
}

void NfcManager::EnableReaderMode() {
    State& state = Shared();
    state.NFCPluginObject = Service<Platform::NfcReader>().NewPlugin();
    state.NFCCallbackObject = std::make_shared<NFCAndroidPluginCallback>();
    state.NFCEnabled = state.NFCPluginObject->Initialize(state.NFCCallbackObject);
    // Zero means the reader started. Any other code goes to ShowNFCUserError, which decides
    // whether the player sees something.
    if (state.NFCEnabled == 0)
        return;
    if (const auto app = ApplicationBehaviour::Instance())
        app->StartRoutine(ShowNFCUserError(state.NFCEnabled));
}

bool NfcManager::NFCAvailable() {
    return Shared().NFCEnabled != Platform::NfcReaderPlugin::NoReader;
}

bool NfcManager::IsNFCEnabled() {
    const auto& plugin = Shared().NFCPluginObject;
    return plugin && plugin->IsEnabled();
}

int NfcManager::NFCEnabled() {
    return Shared().NFCEnabled;
}

Routine NfcManager::ShowNFCUserError(int errorCode) {
    if (errorCode != SwitchedOff)
        co_return;
    // Asks again on the next frame until a box has been answered. Cancel ends the routine with the
    // reader still off; Ok opens the settings first.
    for (;;) {
        const auto answer = UIMessageBox::Show(MessageBoxType::OkCancel, Strings("NFC_NotEnabledTitle"),
                                               Strings("NFC_NotEnabledContent"));
        co_await answer;
        if (answer->DidSucceed) {
            if (answer->Data == MessageBoxButton::Ok) {
                co_await SettingsHelper::WaitFocus(SettingsPage::OpenNFC);
                // Starts the reader anew after the settings visit. If it is still switched off,
                // this leads to a fresh question.
                EnableReaderMode();
            }
            co_return;
        }
        co_await NextFrame{};
    }
}

} // namespace Nimbra
