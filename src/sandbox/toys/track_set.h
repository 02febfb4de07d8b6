#pragma once

#include "devicelink/protocol/track.h"
#include "sandbox/toys/toy_clock.h"
#include "sandbox/toys/track_bus.h"

namespace Sandbox {

using Engine::Bytes;

/// The simulated track pieces and booster, which speak frames through the portal.
class TrackSet : public Engine::Object {
public:
    using PieceType = Kolo::Qelvo::Track::Type;
    enum class Side { Ahead, Behind };

    struct Piece {
        PieceType type = PieceType::Track12Inch;
        bool reversed = false;
    };

    /// What an accessory runs.
    struct Firmware {
        uint8_t version = 0;
        /// The last image that it took.
        Bytes image;
    };

    explicit TrackSet(ToyClock& clock) : _clock(clock) {}

    /// In order, leading away from the portal. Every change is reported unasked.
    const std::vector<Piece>& Pieces(Side side) const { return _pieces[side == Side::Ahead]; }
    /// Does nothing once the side holds as many pieces as the bus can address.
    void AddPiece(Side side, Piece piece);
    void RemoveLastPiece(Side side);
    /// Takes out the piece at that position, 0 touching the portal, and puts another in its place.
    void ReplacePiece(Side side, size_t position, Piece piece);
    /// Clears both sides and lays these pieces, as hands that rebuild the whole track before the next report.
    void Lay(std::vector<Piece> ahead, std::vector<Piece> behind = {});
    /// Does nothing without a finish gate.
    void CrossFinishLine();

    bool BoosterAttached() const { return _boosterAttached; }
    void SetBoosterAttached(bool attached);
    /// One push of the lever. The engine then runs down by itself.
    void PumpBooster();
    int BoosterRpm() const { return _rpm; }

    /// For the portal: one frame from the app, and the frames to pass on to it.
    void Receive(const Bytes& frame);
    Engine::Event<const Bytes&> OnFrame;
    Engine::Event<bool> OnBoosterPlugged;

    Firmware boosterFirmware{4};
    Firmware trackFirmware{7};

    /// So many of the next acknowledgements get lost.
    int acknowledgementsToLose = 0;
    /// Every well-formed frame that the app has sent.
    std::vector<TrackBus::Request> requests;

private:
    struct Transfer {
        Firmware* target = nullptr;
        uint8_t version = 0;
        size_t length = 0;
        uint16_t crc = 0;
        Bytes image;
    };

    void Send(Kolo::Qelvo::Track::CommandType command, const Bytes& payload = {}, uint16_t source = 1);
    void SendTable();
    void SpinBooster();
    void TakeManifest(const Bytes& manifest);
    void TakePackage(const Bytes& package);
    void FinishTransfer();
    void Acknowledge();
    bool HasPieces() const { return !_pieces[0].empty() || !_pieces[1].empty(); }

    ToyClock& _clock;
    std::vector<Piece> _pieces[2];
    bool _boosterAttached = false;
    bool _spinning = false;
    int _rpm = 0;
    std::optional<Transfer> _transfer;
};

} // namespace Sandbox
