/*
 * Turns the tap of a simulated car into the callbacks of an NFC plug-in. `TagOf` reframes the
 * car's record and signature, and `Tap` posts the whole sequence to `_thread` as one unit. The
 * plug-in object stores the game's callback in the reader, where `_mutex` guards it together with
 * the switch.
 */
#include "sandbox/toys/simulated_nfc.h"

namespace Sandbox {
namespace {

constexpr int WellKnownType = 1;
// The factory frames a tag's signature between a header that names its kind and length, and a closing byte.
constexpr uint8_t SignatureVersion = 1;
constexpr uint8_t SignatureKind = 0x10;
constexpr uint8_t SignatureEnd = 0xFE;
constexpr size_t UriHeaderLength = 4;

} // namespace

class SimulatedNfcReader::Plugin final : public Platform::NfcReaderPlugin {
public:
    // Keeps a plain reference, so the reader has to outlive the plug-ins that `NewPlugin` gives
    // out.
    explicit Plugin(SimulatedNfcReader& reader) : _reader(reader) {}

    int Initialize(std::shared_ptr<Platform::NfcReaderCallback> callback) override {
        const std::scoped_lock lock(_reader._mutex);
        // Stored even when the reader is absent or off, so that `SetSwitchedOn` can tell the game
        // of a later change.
        _reader._callback = std::move(callback);
        if (!_reader.present)
            return NoReader;
        return _reader._switchedOn ? Ready : SwitchedOff;
    }

    bool IsEnabled() const override { return _reader.present && _reader.IsSwitchedOn(); }

private:
    SimulatedNfcReader& _reader;
};

SimulatedNfcReader::Tag SimulatedNfcReader::TagOf(const CarTag& car) {
    // A tag whose record was never written, or was wiped, holds neither.
    if (car.uriRecord.size() < UriHeaderLength)
        return {};
    // A 64-byte signature becomes 5 + 64 + 1 = 70 bytes, with 64 in the fifth.
    Bytes signature{SignatureVersion, SignatureKind, 0, 0, static_cast<uint8_t>(car.signature.size())};
    signature.insert(signature.end(), car.signature.begin(), car.signature.end());
    signature.push_back(SignatureEnd);
    // Only the header is cut off: a record of 44 bytes gives 40, the first of which is the code
    // byte before the address.
    return {.url = Bytes(car.uriRecord.begin() + UriHeaderLength, car.uriRecord.end()), .signature = signature};
}

bool SimulatedNfcReader::IsSwitchedOn() const {
    const std::scoped_lock lock(_mutex);
    return _switchedOn;
}

void SimulatedNfcReader::SetSwitchedOn(bool on) {
    const std::scoped_lock lock(_mutex);
    if (_switchedOn == on)
        return;
    _switchedOn = on;
    if (const auto callback = _callback)
        _thread.Post([callback] { callback->onNFCStateChanged(); });
}

void SimulatedNfcReader::Tap(Tag tag) {
    const std::scoped_lock lock(_mutex);
    const auto callback = _callback;
    if (!callback || !present || !_switchedOn)
        return;
    // The lambda owns the callback and the tag, so a later `Initialize` does not redirect this
    // tap. An empty tag gives just the begin and the end.
    _thread.Post([callback, tag = std::move(tag)] {
        callback->onScanBegin();
        if (tag.url)
            callback->onScanURL(*tag.url, {}, WellKnownType);
        if (tag.signature)
            callback->onScanSignature(*tag.signature, {}, WellKnownType);
        callback->onScanEnd();
    });
}

std::shared_ptr<Platform::NfcReaderPlugin> SimulatedNfcReader::NewPlugin() {
    return std::make_shared<Plugin>(*this);
}

} // namespace Sandbox
