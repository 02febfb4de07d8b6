import QtQuick
import QtQuick3D

// What the window shows: the cameras' views, and over them the UI, scaled so that 1920x1080 always fits.
Item {
    id: stage
    readonly property alias viewports: viewports
    readonly property alias world: world
    readonly property alias ui: ui
    readonly property Component blankItem: Item {
    }
    readonly property Component blankNode: Node {
    }

    // While set, the cameras' views on the screen stand still as the picture of their last frame, and draw nothing
    // new: for the moments when something covers them as it fades in.
    property bool viewsHeld: false

    anchors.fill: parent

    Node {
        id: world
    }
    Item {
        id: viewports
        anchors.fill: parent
    }
    Item {
        id: ui
        scale: Math.max(0.01, Math.min(stage.width / 1920, stage.height / 1080))
        transformOrigin: Item.TopLeft
        width: stage.width / scale
        height: stage.height / scale
    }
}
