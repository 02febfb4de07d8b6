import QtQuick
import QtQuick3D
import "../pieces"

// The jump of free play: the piece of the other modes, which grows in as it is laid and shrinks away when it is
// taken out.
Jump {
    id: piece
    legacyLook: growth

    PieceGrowth {
        id: growth
        piece: piece
    }
}
