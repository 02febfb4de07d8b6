/*
 * Supplies the connector directions, the shared end marker and the field binding of track piece
 * records.
 */
#include "loopway/loopway_piece.h"

namespace Nimbra {

LoopwayConnectorType ILoopwayPiece::ForwardConnectorType() const {
    return Orientation() == LoopwayOrientation::Reversed ? LoopwayConnectorType::B : LoopwayConnectorType::A;
}

LoopwayConnectorType ILoopwayPiece::BackwardConnectorType() const {
    return Orientation() == LoopwayOrientation::Reversed ? LoopwayConnectorType::A : LoopwayConnectorType::B;
}

LoopwayPieceConfiguration::LoopwayPieceConfiguration(const ILoopwayPiece& placed)
    : _id(placed.ID()),
      _orientation(placed.Orientation()),
      _streamType(placed.StreamType()),
      _before(placed.Before()),
      _after(placed.After()) {}

LoopwayPieceConfiguration* LoopwayPieceConfiguration::Empty() {
    // Built through the tagged constructor because the default one initialises its neighbours with
    // Empty() and would re-enter this initialisation.
    static LoopwayPieceConfiguration empty{EmptyTag{}};
    return &empty;
}

void LoopwayPieceConfiguration::Bind(Fields& fields) {
    // Only the id must be present; the other two keep their defaults, and neighbour links aren't
    // bound.
    fields.Required("ID", _id);
    fields.Optional("Orientation", _orientation);
    fields.Optional("StreamType", _streamType);
}

} // namespace Nimbra
