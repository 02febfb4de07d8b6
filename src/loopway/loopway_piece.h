#pragma once

#include "game.h"

namespace Nimbra {

NAMED_ENUM(LoopwayIDs, None, Portal, ShortStraight, LongStraight, Corner, Loop, Jump, Landing, Finish, Cap);
NAMED_ENUM(LoopwayOrientation, Any, Forward, Reversed);
/// The side of the portal that a piece lies on.
NAMED_ENUM(LoopwayStreamType, AheadPortal, BehindPortal);
/// The two ends of a piece.
NAMED_ENUM(LoopwayConnectorType, A, B);
NAMED_ENUM(TrackChangeState, NotSet, NoChange, New, Deleted);

/// A piece in a line or ring of track: a plain record, or a placed 3D piece. Neighbours are not owned: whoever
/// holds the line keeps its pieces alive, and every test against `Empty` is by identity.
class ILoopwayPiece {
public:
    virtual ~ILoopwayPiece() = default;

    virtual LoopwayIDs ID() const = 0;
    virtual void SetID(LoopwayIDs id) = 0;
    /// `A`, or `B` for a piece placed `Reversed`.
    virtual LoopwayConnectorType ForwardConnectorType() const;
    virtual LoopwayConnectorType BackwardConnectorType() const;
    virtual LoopwayOrientation Orientation() const = 0;
    virtual LoopwayStreamType StreamType() const = 0;
    virtual void SetStreamType(LoopwayStreamType stream) = 0;
    /// The neighbour at the next lower index: `Empty` at an open end, null for a piece never linked.
    virtual ILoopwayPiece* Before() const = 0;
    virtual void SetBefore(ILoopwayPiece* piece) = 0;
    /// The neighbour at the next higher index.
    virtual ILoopwayPiece* After() const = 0;
    virtual void SetAfter(ILoopwayPiece* piece) = 0;

    /// The kind's name, such as "LongStraight".
    std::string ToString() const { return EnumName(ID()); }
};

/// One track piece as the portal reports it or as a designed layout lists it.
class LoopwayPieceConfiguration : public ILoopwayPiece {
public:
    LoopwayPieceConfiguration() = default;
    LoopwayPieceConfiguration(LoopwayIDs id, LoopwayOrientation orientation = LoopwayOrientation::Any,
                              LoopwayStreamType stream = LoopwayStreamType::BehindPortal)
        : _id(id), _orientation(orientation), _streamType(stream) {}
    /// A record of a placed piece, linked to the same neighbours.
    explicit LoopwayPieceConfiguration(const ILoopwayPiece& placed);

    /// The one record that stands for "no neighbour". Its own neighbours are null.
    static LoopwayPieceConfiguration* Empty();

    void Bind(Fields& fields);

    LoopwayIDs ID() const override { return _id; }
    void SetID(LoopwayIDs id) override { _id = id; }
    LoopwayOrientation Orientation() const override { return _orientation; }
    void SetOrientation(LoopwayOrientation orientation) { _orientation = orientation; }
    LoopwayStreamType StreamType() const override { return _streamType; }
    void SetStreamType(LoopwayStreamType stream) override { _streamType = stream; }
    ILoopwayPiece* Before() const override { return _before; }
    void SetBefore(ILoopwayPiece* piece) override { _before = piece; }
    ILoopwayPiece* After() const override { return _after; }
    void SetAfter(ILoopwayPiece* piece) override { _after = piece; }

private:
    struct EmptyTag {};
    explicit LoopwayPieceConfiguration(EmptyTag) : _before(nullptr), _after(nullptr) {}

    /// Change bookkeeping goes through the bridge's delta lists; this stays unset.
    [[maybe_unused]] TrackChangeState _state = TrackChangeState::NotSet;
    LoopwayIDs _id = LoopwayIDs::None;
    LoopwayOrientation _orientation = LoopwayOrientation::Any;
    LoopwayStreamType _streamType = LoopwayStreamType::BehindPortal;
    ILoopwayPiece* _before = Empty();
    ILoopwayPiece* _after = Empty();
};

/// Which way a piece next to the portal is joined.
struct LoopwayConnectedPieceInfo {
    LoopwayIDs ID = LoopwayIDs::None;
    LoopwayConnectorType ConnectorTypeTowardPortal = LoopwayConnectorType::A;
    LoopwayConnectorType PortalConnectorDirection = LoopwayConnectorType::A;
};

} // namespace Nimbra

/// The track-set modes.
namespace Loopway {
using namespace Nimbra;
}
