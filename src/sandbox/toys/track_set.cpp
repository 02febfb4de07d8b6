/*
 * Plays the track's end of the conversation: requests arrive in Receive, and answers and events
 * leave as encoded messages through OnFrame. Laying pieces or plugging the booster sends the whole
 * table anew. A pumped booster reports its speed from a chain of timers on the clock until it
 * stands still. New firmware comes as a manifest, then packages, then a done request, which share
 * one transfer that a new start or the end drops.
 */
#include "sandbox/toys/track_set.h"

namespace Sandbox {
using namespace std::chrono_literals;
using enum Kolo::Qelvo::Track::CommandType;

namespace {

constexpr size_t MaxPiecesPerSide = 32;
constexpr size_t PackageSize = 128;
constexpr int RpmPerPump = 900;
constexpr int TopRpm = 6000;
/// What the engine loses between two reports. Above 1500 rpm it loses a steady amount; below, less the slower it
/// turns, as a flywheel does, so that a hand pushing about once a second settles it near 1000 rpm instead of losing
/// it, and a faster or slower hand settles it higher or lower.
int RpmLostPerReport(int rpm) {
    // The floor of 30 brings the engine to a stop: at 12 rpm the division alone gives 0, and the
    // reports would never end. At 1000 rpm the loss is 80.
    return std::clamp(rpm * 2 / 25, 30, 120);
}
constexpr auto RpmReportInterval = 100ms;

uint8_t AddressOf(TrackSet::Side side, size_t index, const TrackSet::Piece& piece) {
    using enum TrackSet::PieceType;
    // Curves and landings have their sensor at the other end.
    const bool odd = piece.reversed != (piece.type == BankedCurve || piece.type == JumpLanding);
    // Each position owns an even address and the odd one after it: the third piece ahead, a curve
    // not reversed, gets 2 + 4 + 1 = 7. With 32 pieces a side, ahead ends at 65 and behind at 191,
    // so the two ranges do not meet and fit the byte.
    return static_cast<uint8_t>((side == TrackSet::Side::Ahead ? 2 : 128) + 2 * index + odd);
}

} // namespace

void TrackSet::AddPiece(Side side, Piece piece) {
    if (Pieces(side).size() == MaxPiecesPerSide)
        return;
    _pieces[side == Side::Ahead].push_back(piece);
    SendTable();
}

void TrackSet::RemoveLastPiece(Side side) {
    if (Pieces(side).empty())
        return;
    _pieces[side == Side::Ahead].pop_back();
    SendTable();
}

void TrackSet::ReplacePiece(Side side, size_t position, Piece piece) {
    std::vector<Piece>& pieces = _pieces[side == Side::Ahead];
    if (position >= pieces.size())
        return;
    pieces[position] = piece;
    SendTable();
}

void TrackSet::Lay(std::vector<Piece> ahead, std::vector<Piece> behind) {
    ahead.resize(std::min(ahead.size(), MaxPiecesPerSide));
    behind.resize(std::min(behind.size(), MaxPiecesPerSide));
    _pieces[1] = std::move(ahead);
    _pieces[0] = std::move(behind);
    SendTable();
}

// Reports only the first gate found, looking ahead before behind; without a gate nothing is sent.
void TrackSet::CrossFinishLine() {
    for (const Side side : {Side::Ahead, Side::Behind}) {
        const std::vector<Piece>& pieces = Pieces(side);
        if (const auto gate = std::ranges::find(pieces, PieceType::FinishLine, &Piece::type); gate != pieces.end())
            return Send(FinishLineEvent, {}, AddressOf(side, static_cast<size_t>(gate - pieces.begin()), *gate));
    }
}

void TrackSet::SetBoosterAttached(bool attached) {
    if (std::exchange(_boosterAttached, attached) == attached)
        return;
    // A timer still pending is left to run: it finds 0 rpm and ends the chain, or carries on with
    // a speed pumped up meanwhile.
    _rpm = 0;
    OnBoosterPlugged(attached);
    SendTable();
}

void TrackSet::PumpBooster() {
    if (!_boosterAttached)
        return;
    _rpm = std::min(_rpm + RpmPerPump, TopRpm);
    // A running chain reports the new speed at its next turn; a second chain would slow the engine
    // twice as fast.
    if (!_spinning)
        SpinBooster();
}

void TrackSet::SpinBooster() {
    if (_boosterAttached)
        Send(BoosterRpmEvent, {static_cast<uint8_t>(_rpm >> 8), static_cast<uint8_t>(_rpm)});
    _spinning = _rpm > 0;
    if (!_spinning)
        return;
    _clock.After(RpmReportInterval, *this, [this] {
        _rpm = std::max(_rpm - RpmLostPerReport(_rpm), 0);
        SpinBooster();
    });
}

void TrackSet::Receive(const Bytes& frame) {
    const std::optional<TrackBus::Request> request = TrackBus::Decode(frame);
    if (!request)
        return;
    requests.push_back(*request);
    switch (static_cast<Kolo::Qelvo::Track::CommandType>(request->command)) {
    case TableRequest:
    case SetUpstreamBase:
        return SendTable();
    case RequestBoosterBirthCert:
        if (_boosterAttached)
            Send(ResponseBoosterBirthCert, Engine::ToBytes("The certificate of a simulated booster"));
        return;
    case RequestTrackBirthCert:
        if (HasPieces())
            Send(ResponseTrackBirthCert, Engine::ToBytes("The certificate of a simulated track piece"));
        return;
    case FirmwareOtaStart:
        return _transfer.reset();
    case FirmwareOtaManifest:
        return TakeManifest(request->payload);
    case FirmwareOtaPackage:
        return TakePackage(request->payload);
    case FirmwareOtaDone:
        return FinishTransfer();
    default:
        return;
    }
}

void TrackSet::Send(Kolo::Qelvo::Track::CommandType command, const Bytes& payload, uint16_t source) {
    for (const Bytes& message : TrackBus::Encode(source, static_cast<uint16_t>(command), payload))
        OnFrame(message);
}

// Tokens name their kind by its place in the list of kinds, counted from 1, so they are gathered
// apart and appended after that list. Two straights and a curve ahead, with nothing behind and no
// booster, give the counts 0 and 3, then entries 1, 1 and 2 at addresses 2, 4 and 7.
void TrackSet::SendTable() {
    std::vector<PieceType> kinds;
    Bytes tokens;
    const auto addToken = [&](PieceType type, uint8_t address) {
        if (std::ranges::count(kinds, type) == 0)
            kinds.push_back(type);
        const auto entry = std::ranges::find(kinds, type) - kinds.begin() + 1;
        tokens.insert(tokens.end(), {static_cast<uint8_t>(entry), 0, address, 0});
    };
    for (const Side side : {Side::Behind, Side::Ahead}) {
        const bool hasBooster = side == Side::Behind && _boosterAttached;
        tokens.push_back(static_cast<uint8_t>(Pieces(side).size() + hasBooster));
        if (hasBooster)
            addToken(PieceType::Pulsebox, 0);
        for (size_t i = 0; const Piece& piece : Pieces(side))
            addToken(piece.type, AddressOf(side, i++, piece));
    }

    Bytes table{static_cast<uint8_t>(kinds.size())};
    for (const PieceType kind : kinds)
        table.insert(table.end(), {static_cast<uint8_t>(0xF0 + static_cast<int>(kind)), 0, 0, 0, 0});
    table.insert(table.end(), tokens.begin(), tokens.end());
    table.push_back(_boosterAttached ? boosterFirmware.version : 0);
    table.push_back(HasPieces() ? trackFirmware.version : 0);
    Send(TableResponse, table);
}

// A manifest of the wrong size or for an absent part gets no acknowledgement and leaves a running
// transfer alone; an accepted one replaces it, image included.
void TrackSet::TakeManifest(const Bytes& manifest) {
    if (manifest.size() != 7)
        return;
    const bool forBooster = manifest[0] == 1;
    if (forBooster ? !_boosterAttached : !HasPieces())
        return;
    _transfer = {.target = forBooster ? &boosterFirmware : &trackFirmware,
                 .version = manifest[1],
                 .length = static_cast<size_t>(manifest[2] << 8 | manifest[3]),
                 .crc = static_cast<uint16_t>(manifest[5] << 8 | manifest[6])};
    Acknowledge();
}

void TrackSet::TakePackage(const Bytes& package) {
    // The first byte numbers the package, and its offset may not lie past what has arrived. With
    // 256 bytes held, package 2 is appended, package 1 first cuts the image back to 128, and
    // package 3, at 384, is ignored.
    if (!_transfer || package.empty() || package[0] * PackageSize > _transfer->image.size())
        return;
    if (_transfer->target == &boosterFirmware ? !_boosterAttached : !HasPieces())
        return;
    // A package that is sent again replaces its first copy.
    _transfer->image.resize(package[0] * PackageSize);
    _transfer->image.insert(_transfer->image.end(), package.begin() + 1, package.end());
    Acknowledge();
}

void TrackSet::FinishTransfer() {
    // Taking the transfer out first ends it whether or not it passes. On a wrong length or
    // checksum the old firmware stays and nothing is sent; on success the delayed table carries
    // the new version.
    const std::optional<Transfer> transfer = std::exchange(_transfer, {});
    if (!transfer || transfer->image.size() != transfer->length || TrackBus::Crc(transfer->image) != transfer->crc)
        return;
    *transfer->target = {transfer->version, transfer->image};
    _clock.After(500ms, *this, [this] { SendTable(); });
}

// By now the manifest or package has been taken, so losing the acknowledgement makes a repeat
// arrive as a second copy.
void TrackSet::Acknowledge() {
    if (acknowledgementsToLose > 0)
        --acknowledgementsToLose;
    else
        Send(Kolo::Qelvo::Track::CommandType::Acknowledge);
}

} // namespace Sandbox
