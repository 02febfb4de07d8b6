import QtQuick
import QtQuick3D
import "../pieces"

// The short straight of agile mode: the piece of the other modes, with the lights of its circuit.
ShortStraight {
    id: piece
    agileLook: lights

    AgileGlow {
        id: lights
        piece: piece
    }
}
