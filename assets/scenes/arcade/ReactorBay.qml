import QtQuick
import QtQuick3D
import Engine
import Kit
import Kit3D

// A bay on the reactor's ring that a car driven through the portal lands in, lit as it arrives.
Node {
    id: bay
    property color tint: "#19e3d0"
    property alias locator: locator
    property alias animator: scan

    Mesh {
        mesh: "cylinder"
        y: 0.1
        scale: Qt.vector3d(4.2, 0.2, 4.2)
        materials: Surface {
            color: "#22357e"
            gloss: 0.5
        }
    }
    Mesh {
        mesh: "disc"
        y: 0.22
        scale: Qt.vector3d(4, 1, 4)
        materials: Flare {
            picture: "scenes/arcade/hoop_ring"
            color: Qt.rgba(bay.tint.r, bay.tint.g, bay.tint.b, 0.35 + 0.65 * (1 - scan.progress) * (scan.state === "Idle" ? 0 : 1))
        }
    }
    Node {
        id: locator
        objectName: "BayLocator"
        y: 0.25
    }
    Animator {
        id: scan
        states: [{
                "name": "Idle"
            }, {
                "name": "Anim_ReactorCarScan_HighSuccess",
                "length": 1.2
            }, {
                "name": "Anim_ReactorCarScan_NeutralSuccess",
                "length": 1.2
            }, {
                "name": "Anim_ReactorCarScan_LowSuccess",
                "length": 1.2
            }, {
                "name": "Anim_ReactorCarScan_CriticalSuccess",
                "length": 1.2
            }]
        transitions: [{
                "to": "Idle"
            }]
    }
    Behaviour {
        type: "ReactorCarMarker"
        fields: ({
                "CarScanAnimator": scan,
                "LaunchLocator": locator
            })
    }
}
