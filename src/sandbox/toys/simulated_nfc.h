#pragma once

#include "platform/nfc_reader.h"
#include "sandbox/toys/callback_thread.h"
#include "sandbox/toys/car_tag.h"

#include <mutex>

namespace Sandbox {

/// The phone's NFC reader. A car held to the phone is read on the reader's own thread and reported record by record.
class SimulatedNfcReader final : public Platform::NfcReader {
public:
    /// The records of a tag as the reader finds them; a tag without a record calls nothing for it.
    struct Tag {
        std::optional<Bytes> url;
        std::optional<Bytes> signature;
    };

    /// What a car's tag holds: the address of its URI record and its signature, framed as the factory writes it.
    static Tag TagOf(const CarTag& car);

    /// Whether the phone has a reader at all; read when the plug-in initialises.
    bool present = true;
    bool IsSwitchedOn() const;
    /// The switch in the phone's settings; the plug-in reports the change.
    void SetSwitchedOn(bool on);

    /// Does nothing while the reader is off or no app listens.
    void Tap(const CarTag& car) { Tap(TagOf(car)); }
    void Tap(Tag tag);
    /// Lets this frame's callbacks go.
    void Flush() { _thread.Flush(); }

    std::shared_ptr<Platform::NfcReaderPlugin> NewPlugin() override;

private:
    class Plugin;

    mutable std::mutex _mutex;
    bool _switchedOn = true;
    std::shared_ptr<Platform::NfcReaderCallback> _callback;
    CallbackThread _thread;
};

} // namespace Sandbox
