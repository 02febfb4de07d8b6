import QtQuick
import QtQuick3D
import "../pieces"

// The landing of agile mode: the piece of the other modes, with the lights of its circuit.
Landing {
    id: piece
    agileLook: lights

    AgileGlow {
        id: lights
        piece: piece
    }
}
