import QtQuick
import QtQuick3D
import "../pieces"

// The loop of agile mode: the piece of the other modes, with the lights of its circuit.
Loop {
    id: piece
    agileLook: lights

    AgileGlow {
        id: lights
        piece: piece
    }
}
