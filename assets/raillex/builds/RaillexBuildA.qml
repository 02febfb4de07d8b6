import QtQuick
import QtQuick3D
import Engine
import Kit3D
import "../../loopway/pieces"

// The ring: the portal, three long straights and two banked curves round a loop of track.
Node {
    id: track
    objectName: "RaillexBuildA"

    Portal {
        id: portal
    }
    LongStraight {
        id: s1
        position: Qt.vector3d(0, 0, -12.2)
    }
    Corner {
        id: c1
        position: Qt.vector3d(0, 0, -18.3)
    }
    LongStraight {
        id: s2
        position: Qt.vector3d(21, 0, -12.2)
    }
    LongStraight {
        id: s3
        position: Qt.vector3d(21, 0, 0)
    }
    Corner {
        id: c2
        position: Qt.vector3d(21, 0, 6.1)
        eulerRotation.y: 180
    }
    Node {
        id: middle
        position: Qt.vector3d(10.5, 0, -6)
    }
    Node {
        id: overview
        position: Qt.vector3d(50, 36, 36)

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
        later: [s1, c1, s2, s3, c2]
        focus: Qt.vector3d(0, 0, 0)
        footprint: Qt.vector3d(9, 0.2, 13)
    }
    BuildStep {
        id: step2
        offset: Qt.vector3d(-22, 22, 10)
        pieces: [s1]
        later: [c1, s2, s3, c2]
        focus: Qt.vector3d(0, 0, -12.2)
    }
    BuildStep {
        id: step3
        pieces: [c1]
        later: [s2, s3, c2]
        focus: Qt.vector3d(10.5, 0, -23.55)
        footprint: Qt.vector3d(27, 0.2, 15.5)
    }
    BuildStep {
        id: step4
        pieces: [s2, s3]
        later: [c2]
        focus: Qt.vector3d(21, 0, -6.1)
        footprint: Qt.vector3d(7, 0.2, 25)
    }
    BuildStep {
        id: step5
        pieces: [c2]
        focus: Qt.vector3d(10.5, 0, 11.35)
        footprint: Qt.vector3d(27, 0.2, 15.5)
    }
    BuildEnd {
        id: finale
        pieces: [portal, s1, c1, s2, s3, c2]
        centre: Qt.vector3d(10.5, 0, -6)
        radius: 68
        height: 40
    }
    Behaviour {
        type: "RaillexTrackBehaviour"
        fields: ({
                "_steps": [step1, step2, step3, step4, step5],
                "_endAnimation": finale.director
            })
    }
}
