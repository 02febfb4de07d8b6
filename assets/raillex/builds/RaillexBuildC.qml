import QtQuick
import QtQuick3D
import Engine
import Kit3D
import "../../loopway/pieces"

// The jump line: from an end stop through the portal, over a jump to a landing and on to the far end stop.
Node {
    id: track
    objectName: "RaillexBuildC"

    Cap {
        id: back
        position: Qt.vector3d(0, 0, 12.2)
    }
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
    LongStraight {
        id: s2
        position: Qt.vector3d(0, 0, -48.8)
    }
    Cap {
        id: front
        position: Qt.vector3d(0, 0, -61)
        eulerRotation.y: 180
    }
    Node {
        id: middle
        position: Qt.vector3d(0, 0, -24)
    }
    Node {
        id: overview
        position: Qt.vector3d(52, 34, 14)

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
        offset: Qt.vector3d(26, 20, 6)
        pieces: [portal]
        later: [back, s1, jump, landing, s2, front]
        focus: Qt.vector3d(0, 0, 0)
        footprint: Qt.vector3d(9, 0.2, 13)
    }
    BuildStep {
        id: step2
        offset: Qt.vector3d(26, 20, 6)
        pieces: [back]
        later: [s1, jump, landing, s2, front]
        focus: Qt.vector3d(0, 0, 12.2)
    }
    BuildStep {
        id: step3
        offset: Qt.vector3d(26, 20, 6)
        pieces: [s1]
        later: [jump, landing, s2, front]
        focus: Qt.vector3d(0, 0, -12.2)
    }
    BuildStep {
        id: step4
        offset: Qt.vector3d(26, 20, 6)
        pieces: [jump]
        later: [landing, s2, front]
        focus: Qt.vector3d(0, 0, -21.35)
        footprint: Qt.vector3d(7, 0.2, 6.5)
    }
    BuildStep {
        id: step5
        offset: Qt.vector3d(26, 20, 6)
        pieces: [landing]
        later: [s2, front]
        focus: Qt.vector3d(0, 0, -36.6)
    }
    BuildStep {
        id: step6
        offset: Qt.vector3d(26, 20, 6)
        pieces: [s2, front]
        focus: Qt.vector3d(0, 0, -54.9)
        footprint: Qt.vector3d(7, 0.2, 25)
    }
    BuildEnd {
        id: finale
        pieces: [back, portal, s1, jump, landing, s2, front]
        centre: Qt.vector3d(0, 0, -24)
        radius: 72
        height: 30
    }
    Behaviour {
        type: "RaillexTrackBehaviour"
        fields: ({
                "_steps": [step1, step2, step3, step4, step5, step6],
                "_endAnimation": finale.director
            })
    }
}
