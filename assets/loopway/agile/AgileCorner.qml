import QtQuick
import QtQuick3D
import "../pieces"

// The banked curve of agile mode: the piece of the other modes, with the lights of its circuit.
Corner {
    id: piece
    agileLook: lights

    AgileGlow {
        id: lights
        piece: piece
    }
}
