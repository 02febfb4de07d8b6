import QtQuick
import QtQuick3D
import Kit3D

// The car's shareable stat card, laid in the scene beside the AR car as a picture of the card.
Node {
    objectName: "P-ARBaseballCard"

    Mesh {
        id: face
        mesh: "quad"
        scale: Qt.vector3d(1080, 1080, 1)
        look: [{
                "type": "Material",
                "shader": "Surface",
                "parameters": {
                    "lit": false,
                    "blend": "alpha",
                    "sizedForQuality": true
                }
            }]
    }
    Behaviour {
        type: "ARInfoCardPicture"
        fields: ({
                "_face": face
            })
    }
}
