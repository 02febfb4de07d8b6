#pragma once

#include "game.h"

namespace Kolo::Qelvo {

/// Sends one firmware image to the booster or the track pieces, a package for each acknowledgement. Progress and the
/// outcome leave through the events of `Ble`; once the transfer has ended or is destroyed, nothing more does.
class TrackUpdater : public Object {
public:
    enum class Type : uint8_t { Track, Booster };

    static constexpr size_t PackageSize = 128;
    /// The count and the index of packages travel as one byte.
    static constexpr size_t MaxImageSize = UINT8_MAX * PackageSize;
    static constexpr const char* Key = "Kolo.Qelvo.TrackUpdater";

    TrackUpdater(Type type, Bytes data, uint16_t version);

    void StartUpdate();
    void OnAcknowledge();

    /// Percent.
    float progress() const { return 100.0f * static_cast<float>(_packageIndex) / static_cast<float>(_packageCount); }
    bool isStarted() const { return _started; }
    bool isDone() const { return _packageIndex == _packageCount; }

private:
    using Step = void (TrackUpdater::*)();

    void SendManifest();
    void SendNextPackage();
    void ResendPackage();
    void Fail();
    void End();

    void After(int milliseconds, Step step);
    void StartTimer(int milliseconds, Step step);
    std::function<void()> WhileRunning(Step step);

    Type _type;
    Bytes _data;
    uint16_t _version;
    size_t _packageCount;
    size_t _packageIndex = 0;
    bool _started = false;
    bool _ended = false;
    int _retries = 0;
    Bytes _package;
};

} // namespace Kolo::Qelvo
