import QtQuick
import QtQuick3D
import "../pieces"

// The long straight of agile mode: the piece of the other modes, with the lights of its circuit.
LongStraight {
    id: piece
    agileLook: lights

    AgileGlow {
        id: lights
        piece: piece
    }
}
