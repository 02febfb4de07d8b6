import QtQuick
import QtQuick3D
import "../pieces"

// The finish of free play: the piece of the other modes, which grows in as it is laid and shrinks away when it is
// taken out.
Finish {
    id: piece
    legacyLook: growth

    PieceGrowth {
        id: growth
        piece: piece
    }
}
