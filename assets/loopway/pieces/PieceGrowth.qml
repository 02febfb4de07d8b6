import QtQuick
import QtQuick3D
import Engine
import Kit3D

// How a piece of free play comes and goes: laid, it grows from nothing and settles with a little bounce; taken out,
// it shrinks away.
Node {
    id: growth
    // The piece whose shape grows.
    property Node piece: null
    readonly property var fields: ({
            "_activate": activate,
            "_deactivate": deactivate,
            "_trackPieceModel": growth.piece ? growth.piece.shape : null
        })

    Director {
        id: activate
        duration: 0.45
        tracks: growth.piece ? [{
                "type": "PoseTrack",
                "target": growth.piece.shape,
                "scale": [[0, 0, 0, 0], [0.3, 1.08, 1.08, 1.08], [0.45, 1, 1, 1]]
            }] : []
    }
    Director {
        id: deactivate
        duration: 0.3
        tracks: growth.piece ? [{
                "type": "PoseTrack",
                "target": growth.piece.shape,
                "scale": [[0, 1, 1, 1], [0.3, 0, 0, 0]]
            }] : []
    }
}
