#pragma once

#include "pylex/pylex.h"

namespace Nimbra {
struct QXKitEvent;
}

namespace Pylex {

/// One car seen by the portal, put on it or driven through it.
struct PylexCarEvent {
    static constexpr int64_t DefaultCarApn = 1000000007;

    static const PylexCarEvent Invalid;

    static PylexCarEvent CreateFromQxKitEvent(const QXKitEvent& event, bool supported, bool licensed);

    /// Only the tag UID, the model, the speed and the chip state take part.
    bool operator==(const PylexCarEvent& other) const {
        return Uid == other.Uid && Apn == other.Apn && Speed == other.Speed && IsDCC == other.IsDCC;
    }
    bool Equals(const PylexCarEvent& other) const { return *this == other; }
    bool IsValid() const { return *this != Invalid; }
    /// The model to show: the car's own when it is supported, licensed and has a chip, else the default car.
    int64_t GetUsableAPN() const { return IsSupported && IsLicensed && !IsDCC ? Apn : DefaultCarApn; }

    /// Upper-case hex; none for a chipless car.
    std::optional<std::string> Uid;
    int64_t Apn = 0;
    float Speed = 0;
    /// A chipless die-cast car: the event carried no tag id.
    bool IsDCC = false;
    std::optional<std::string> NFCURIRecord;
    std::optional<std::string> Signature;
    bool IsSupported = false;
    bool IsLicensed = false;
};

/// The portal as the game modes may read it.
class PylexReadablePortalState {
public:
    virtual ~PylexReadablePortalState() = default;
    virtual PylexCarEvent CarOnPortal() const = 0;
    virtual const std::string& PortalUid() const = 0;
    virtual bool InfraredGateABlocked() const = 0;
    virtual bool InfraredGateBBlocked() const = 0;
};

/// The experience's own view of the portal: connection, charge, id, the infrared gates, the cars resting on it in
/// arrival order, and the one of them that counts as the active car.
class PylexPortalState : public Object, public PylexReadablePortalState {
public:
    void Init() { ClearState(); }
    void DeInit() { ClearState(); }

    void Connected();
    void Disconnected() { ClearState(); }
    void AddCarOnPortal(const PylexCarEvent& event);
    void RemoveCarOnPortal(const std::optional<std::string>& uid);
    void RemoveAllCarOnPortal();
    /// Makes the first listed car the active one; true when that changed it.
    bool ActivateOnPortalEvents();
    void UpdateOnCarPortalEventState(int64_t apn, bool supported, bool licensed);
    static PylexCarEvent CreateModifiedEvent(PylexCarEvent event, bool supported, bool licensed);

    bool IsConnected() const { return _isConnected; }
    PylexCarEvent CarOnPortal() const override { return _onPortalCar; }
    const std::string& PortalUid() const override { return _portalUid; }
    void SetPortalUid(std::string uid) { _portalUid = std::move(uid); }
    bool InfraredGateABlocked() const override { return _infraredBeamABlocked; }
    void SetInfraredGateABlocked(bool blocked) { _infraredBeamABlocked = blocked; }
    bool InfraredGateBBlocked() const override { return _infraredBeamBBlocked; }
    void SetInfraredGateBBlocked(bool blocked) { _infraredBeamBBlocked = blocked; }
    float ChargeLevel() const { return _chargeLevel; }
    void SetChargeLevel(float level) { _chargeLevel = level; }
    const std::vector<PylexCarEvent>& CarsOnPortal() const { return _onPortalCarList; }

private:
    void ClearState();

    bool _infraredBeamABlocked = false;
    bool _infraredBeamBBlocked = false;
    bool _isConnected = false;
    std::string _portalUid;
    PylexCarEvent _onPortalCar = PylexCarEvent::Invalid;
    std::vector<PylexCarEvent> _onPortalCarList;
    float _chargeLevel = 1.0f;
};

} // namespace Pylex
