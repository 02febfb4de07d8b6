import QtQuick
import QtQuick3D
import "../pieces"

// The finish of agile mode: the piece of the other modes, with the lights of its circuit.
Finish {
    id: piece
    agileLook: lights

    AgileGlow {
        id: lights
        piece: piece
    }
}
