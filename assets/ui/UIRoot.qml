import QtQuick
import Engine

// The screens' layers are built in the container, and the message box above it.
Item {
    id: root
    anchors.fill: parent

    Item {
        id: scaledSceneImage
        Scene.active: false
        anchors.fill: parent
    }
    Item {
        id: screensContainer
        anchors.fill: parent

        Behaviour {
            type: "CanvasGroup"
        }
    }
    Behaviour {
        type: "UIScreenViewManagerBehaviour"
        fields: ({
                "_screensContainer": screensContainer,
                "_rootCanvas": root,
                "_scaledSceneImage": scaledSceneImage
            })
    }
}
