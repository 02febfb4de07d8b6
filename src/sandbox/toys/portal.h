#pragma once

#include "sandbox/signing.h"
#include "sandbox/toys/car_tag.h"
#include "sandbox/toys/track_set.h"

namespace Kolo::Qelvo {
class Command;
class PortalToApp;
} // namespace Kolo::Qelvo

namespace Sandbox {

/// The simulated portal: what a child can do to it, and its end of the radio link.
class Portal : public Engine::Object {
public:
    static constexpr const char* Name = "Qelvo Portal";
    static constexpr const char* Address = "C4:51:7E:10:00:01";
    static constexpr const char* SerialNumber = "0016QV110209862901000042";

    /// The factory signs the portal's token with the manufacturer's key.
    Portal(ToyClock& clock, TrackSet& trackSet, const SigningKey& manufacturer);

    bool IsPowered() const { return _powered; }
    void SetPowered(bool powered);
    /// 0 to 1.
    float BatteryLevel() const { return _batteryLevel; }
    bool IsCharging() const { return _charging; }
    void SetBattery(float level, bool charging);
    bool IsInFastMode() const { return _fastMode; }

    const std::optional<CarTag>& CarOnPortal() const { return _car; }
    /// Takes off the car that was there.
    void PutCarOn(CarTag car);
    void TakeCarOff();
    /// Runs made while no app is connected are reported when the car is next put on.
    void DriveThrough(const CarTag& car, float metresPerSecond);
    /// A hand held in one of the two infrared gates, or taken away.
    void SetGateBlocked(bool gateA, bool blocked);
    bool IsGateBlocked(bool gateA) const { return gateA ? _gateABlocked : _gateBBlocked; }
    /// Puts an older firmware on the portal, which restarts and links again with it.
    void InstallOlderFirmware(std::string version);

    /// Breaks the link and stays out of reach for a while.
    void DropLink(Engine::TimeSpan outOfReach = {});
    /// Sends these very bytes as a notification.
    void SendRaw(const Bytes& notification);
    /// The clock runs on from this reading.
    void SetClock(uint32_t milliseconds);
    /// The portal's own clock, which wraps round to 0 after 2^32 milliseconds.
    uint32_t ClockMilliseconds() const { return Milliseconds(); }

    std::string firmwareVersion = "1.4.5";
    uint32_t hardwareVersion = 6;
    Bytes factoryToken;

    // The radio's side.
    bool IsInReach() const { return _powered && _clock.Now() >= _backInReach; }
    bool HasSession() const { return _session.has_value(); }
    void OpenSession();
    void CloseSession();
    void Receive(const Bytes& envelope);
    /// Whether the image was taken. It is checked against the key and signature that the app announced, if it did.
    bool InstallFirmware(const Bytes& image, const Bytes& publicKey, const Bytes& signature);
    void Restart();

    Engine::Event<const Bytes&> OnNotification;
    Engine::Event<> OnLinkLost;

private:
    struct OfflineRuns {
        Engine::DateTime first, last;
        float topSpeed = 0;
        uint32_t count = 0;
    };

    void Send(Kolo::Qelvo::PortalToApp envelope);
    void SendDeviceInfo();
    void RepeatDeviceInfo();
    void SendCar();
    void OnBoosterPlugged(bool attached);
    void Obey(const Kolo::Qelvo::Command& command);
    uint32_t Milliseconds() const;

    ToyClock& _clock;
    TrackSet& _trackSet;
    bool _powered = true;
    float _batteryLevel = 0.85f;
    bool _charging = false;
    bool _fastMode = false;
    bool _gateABlocked = false;
    bool _gateBBlocked = false;
    Engine::DateTime _clockZero;
    Engine::DateTime _backInReach;
    /// Owns what is scheduled for the session.
    std::optional<Engine::Object> _session;
    std::optional<CarTag> _car;
    std::map<Bytes, OfflineRuns> _offlineRuns;
    std::optional<std::pair<Bytes, Bytes>> _announcedKeyAndSignature;
};

/// The first line of a firmware image, which is all that the simulated portal reads of it.
std::string FirmwareHeader(std::string_view version);

} // namespace Sandbox
