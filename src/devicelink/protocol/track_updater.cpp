/*
 * Moves a firmware image to the device in three stages: a start request, a manifest a second
 * later, then numbered packages. Control passes between acknowledgements and timers:
 * `OnAcknowledge` schedules the next package or ends the transfer, while a timer that expires
 * fails it or resends. `_packageIndex` counts the packages handed out, and `_ended` shuts every
 * later step out. `StartUpdate` has to come first, since acknowledgements are ignored until the
 * manifest has gone.
 */
#include "devicelink/protocol/track_updater.h"

#include "devicelink/protocol/frame_codec.h"
#include "devicelink/protocol/service.h"
#include "devicelink/sdk/ble.h"
#include "devicelink/sdk/main_queue.h"
#include "devicelink/sdk/utils.h"

namespace Kolo::Qelvo {
namespace {

using enum Track::CommandType;

// Milliseconds.
constexpr int ManifestDelay = 1000;
constexpr int ManifestTimeout = 5000;
constexpr int PackageDelay = 100;
constexpr int PackageTimeout = 1500;

constexpr int Resends = 5;

bool IsConnected() {
    return Ble::GetPeripheralState() == Ble::PeripheralState::Connected;
}

} // namespace

// Rounds up, so a partial last piece gets its own package: 300 bytes give (300 + 127) / 128 = 3.
TrackUpdater::TrackUpdater(Type type, Bytes data, uint16_t version)
    : _type(type),
      _data(std::move(data)),
      _version(version),
      _packageCount((_data.size() + PackageSize - 1) / PackageSize) {}

void TrackUpdater::StartUpdate() {
    // The limit is 255 * 128 = 32640 bytes, which keeps the count within one byte and the size
    // within the manifest's two. An empty image would have no package to send.
    if (_data.empty() || _data.size() > MaxImageSize)
        return Fail();
    Service::SendAccessoryData(
        BuildRequestData(FirmwareOtaStart, {static_cast<uint8_t>(_type), static_cast<uint8_t>(_version)}));
    After(ManifestDelay, &TrackUpdater::SendManifest);
}

void TrackUpdater::SendManifest() {
    Bytes manifest{static_cast<uint8_t>(_type), static_cast<uint8_t>(_version)};
    Utils::AppendBigEndian(manifest, _data.size(), 2);
    Utils::AppendBigEndian(manifest, _packageCount, 1);
    Utils::AppendBigEndian(manifest, ComputeCRC(_data), 2);
    Service::SendAccessoryData(BuildRequestData(FirmwareOtaManifest, manifest));
    _started = true;
    // The manifest is not resent: silence for this long ends the transfer.
    StartTimer(ManifestTimeout, &TrackUpdater::Fail);
}

void TrackUpdater::OnAcknowledge() {
    if (!_started || _ended)
        return;
    // The index moves on when a package is sent, so this is true only once the last one is out,
    // and this acknowledgement is taken as its answer.
    if (!isDone())
        return After(PackageDelay, &TrackUpdater::SendNextPackage);
    End();
    Service::SendTrackFirmwareOtaDone();
    Ble::OTAUpdateDidSucceed();
}

void TrackUpdater::SendNextPackage() {
    // A surplus acknowledgement must leave the last package's timer running, or its loss would never be noticed.
    if (isDone())
        return;
    if (!IsConnected())
        return Fail();

    // For 300 bytes, index 2 starts at 256 and takes min(128, 44) = 44 bytes. The index byte is
    // appended behind the piece, and only then does the index advance.
    const size_t offset = _packageIndex * PackageSize;
    const Bytes piece = Utils::Slice(_data, offset, std::min(PackageSize, _data.size() - offset));
    _package =
        BuildRequestData(FirmwareOtaPackage, Utils::addByteToArray(piece, static_cast<uint8_t>(_packageIndex++)));
    _retries = Resends;
    Service::SendAccessoryData(_package);
    StartTimer(PackageTimeout, &TrackUpdater::ResendPackage);
    Ble::OTAUpdateProgress(progress());
}

void TrackUpdater::ResendPackage() {
    // Five resends follow the first sending; the sixth expiry finds zero and fails. The stored
    // `_package` is sent again unchanged, so its index stays the same.
    if (_retries-- == 0 || !IsConnected())
        return Fail();
    Service::SendAccessoryData(_package);
    StartTimer(PackageTimeout, &TrackUpdater::ResendPackage);
}

void TrackUpdater::Fail() {
    // Ending comes first, so whoever handles the error finds the timer stopped and no step able to
    // run.
    End();
    Ble::DidReceiveError(Error::FAILED_OTA);
}

void TrackUpdater::End() {
    _ended = true;
    if (const Ref<MainQueue> queue = MainQueue::Shared())
        queue->StopCancellableTimer(Key);
}

void TrackUpdater::After(int milliseconds, Step step) {
    MainQueue::Shared()->ExecuteAfter(milliseconds, WhileRunning(step));
}

void TrackUpdater::StartTimer(int milliseconds, Step step) {
    MainQueue::Shared()->StartCancellableTimer(milliseconds, Key, WhileRunning(step));
}

std::function<void()> TrackUpdater::WhileRunning(Step step) {
    // Both conditions are tested when the step comes due, not when it is scheduled. `End` stops
    // the keyed timer but not what `After` has queued, so this test is what silences those steps.
    return [self = Ref<TrackUpdater>(this), step] {
        if (self && !self->_ended)
            (self.Get()->*step)();
    };
}

} // namespace Kolo::Qelvo
