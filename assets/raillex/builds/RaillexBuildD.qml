import QtQuick
import QtQuick3D
import Engine
import Kit3D
import "../../loopway/pieces"

// The stunt circuit: out of the portal over a jump, round a banked curve, through a loop and back round to the
// portal.
Node {
    id: track
    objectName: "RaillexBuildD"

    Portal {
        id: portal
    }
    LongStraight {
        id: s1
        position: Qt.vector3d(0, 0, -12.2)
    }
    Jump {
        id: jump
        position: Qt.vector3d(0, 0, -21.35)
    }
    Landing {
        id: landing
        position: Qt.vector3d(0, 0, -36.6)
    }
    Corner {
        id: c1
        position: Qt.vector3d(0, 0, -42.7)
    }
    Loop {
        id: loop
        position: Qt.vector3d(21, 0, -36.6)
    }
    LongStraight {
        id: s2
        position: Qt.vector3d(21, 0, -24.4)
    }
    LongStraight {
        id: s3
        position: Qt.vector3d(21, 0, -12.2)
    }
    LongStraight {
        id: s4
        position: Qt.vector3d(21, 0, 0)
    }
    Corner {
        id: c2
        position: Qt.vector3d(21, 0, 6.1)
        eulerRotation.y: 180
    }
    Node {
        id: middle
        position: Qt.vector3d(10.5, 0, -18)
    }
    Node {
        id: overview
        position: Qt.vector3d(62, 46, 40)

        Behaviour {
            type: "VirtualCamera"
            fields: ({
                    "priority": 5,
                    "fieldOfView": 45,
                    "lookAt": middle
                })
        }
    }
    BuildStep {
        id: step1
        pieces: [portal]
        later: [s1, jump, landing, c1, loop, s2, s3, s4, c2]
        focus: Qt.vector3d(0, 0, 0)
        footprint: Qt.vector3d(9, 0.2, 13)
    }
    BuildStep {
        id: step2
        offset: Qt.vector3d(-26, 22, 6)
        pieces: [s1, jump]
        later: [landing, c1, loop, s2, s3, s4, c2]
        focus: Qt.vector3d(0, 0, -15.25)
        footprint: Qt.vector3d(7, 0.2, 19)
    }
    BuildStep {
        id: step3
        offset: Qt.vector3d(-26, 22, 6)
        pieces: [landing]
        later: [c1, loop, s2, s3, s4, c2]
        focus: Qt.vector3d(0, 0, -36.6)
    }
    BuildStep {
        id: step4
        pieces: [c1]
        later: [loop, s2, s3, s4, c2]
        focus: Qt.vector3d(10.5, 0, -47.95)
        footprint: Qt.vector3d(27, 0.2, 15.5)
    }
    BuildStep {
        id: step5
        pieces: [loop]
        later: [s2, s3, s4, c2]
        focus: Qt.vector3d(21, 0, -36.6)
        footprint: Qt.vector3d(8, 0.2, 13)
    }
    BuildStep {
        id: step6
        pieces: [s2, s3, s4]
        later: [c2]
        focus: Qt.vector3d(21, 0, -12.2)
        footprint: Qt.vector3d(7, 0.2, 37)
    }
    BuildStep {
        id: step7
        pieces: [c2]
        focus: Qt.vector3d(10.5, 0, 11.35)
        footprint: Qt.vector3d(27, 0.2, 15.5)
    }
    BuildEnd {
        id: finale
        pieces: [portal, s1, jump, landing, c1, loop, s2, s3, s4, c2]
        centre: Qt.vector3d(10.5, 0, -18)
        radius: 85
        height: 50
    }
    Behaviour {
        type: "RaillexTrackBehaviour"
        fields: ({
                "_steps": [step1, step2, step3, step4, step5, step6, step7],
                "_endAnimation": finale.director
            })
    }
}
