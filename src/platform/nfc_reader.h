#pragma once

#include "engine/core/strings.h"

#include <memory>

namespace Platform {

using Engine::Bytes;

/// What the phone's NFC reader plug-in reports, on a thread of its own. The calls of one tag come in order: begin, its
/// records, end.
class NfcReaderCallback {
public:
    virtual ~NfcReaderCallback() = default;

    virtual void onScanBegin() = 0;
    /// The payload of the tag's URI record: its prefix byte, then the rest of the address.
    virtual void onScanURL(Bytes url, Bytes recordId, int typeNameFormat) = 0;
    /// The whole payload of the tag's signature record.
    virtual void onScanSignature(Bytes signature, Bytes recordId, int typeNameFormat) = 0;
    virtual void onScanEnd() = 0;
    /// The reader was switched on or off in the phone's settings.
    virtual void onNFCStateChanged() = 0;
};

/// One object of the reader plug-in. `Initialize` puts the reader into reader mode for this callback, which then
/// replaces that of any earlier object.
class NfcReaderPlugin {
public:
    /// What `Initialize` answers.
    static constexpr int Ready = 0;
    static constexpr int NoReader = -1;
    static constexpr int SwitchedOff = -2;

    virtual ~NfcReaderPlugin() = default;

    virtual int Initialize(std::shared_ptr<NfcReaderCallback> callback) = 0;
    virtual bool IsEnabled() const = 0;
};

/// The plug-in's class. A service.
class NfcReader {
public:
    virtual ~NfcReader() = default;

    virtual std::shared_ptr<NfcReaderPlugin> NewPlugin() = 0;
};

} // namespace Platform
