import QtQuick
import QtQuick3D
import Engine
import Kit3D
import Kit

// The world-space card of the AR car: a glass stand in the scene, over which the card itself is shown facing the
// camera. Its animator reveals and hides the card.
Node {
    objectName: "ARWorldScreen"

    Mesh {
        objectName: "Stand"
        y: 30
        scale: Qt.vector3d(120, 60, 4)
        mesh: "box"
        materials: Surface {
            color: Qt.rgba(0.3, 0.9, 1, 0.0)
            lit: false
            blend: "alpha"
        }
    }
    Animator {
        states: [{
                "name": "Hidden"
            }, {
                "name": "Reveal",
                "length": 0.35
            }, {
                "name": "Hide",
                "length": 0.3
            }]
        // A revealed card stays in "Reveal", which is how the AR screen tells that it shows.
        transitions: [{
                "from": "Hide",
                "to": "Hidden"
            }]
    }
    Behaviour {
        type: "ARWorldCardAnchor"
        fields: ({
                "_card": card,
                "_cardsParent": "ARWorldCards"
            })
    }
    Component {
        id: card
        ARWorldCard {
        }
    }
}
