import QtQuick
import Engine

// Dims and blocks the screen, and shows its children on a plate in the middle. Bind `shown` to have it pop in.
Item {
    id: dialog
    default property alias contentData: inside.data
    readonly property alias container: inside
    property real panelWidth: 1100
    property real panelHeight: 640
    property int padding: 56
    property color accent: Theme.teal
    property real shown: 1

    anchors.fill: parent

    data: [
        Panel {
            Scene.sealed: true
            // Reaches past the safe area.
            anchors.fill: parent
            anchors.margins: -400
            color: Theme.scrim
            blocks: true
        },
        Rectangle {
            anchors.centerIn: parent
            width: dialog.panelWidth
            height: dialog.panelHeight
            scale: 0.88 + 0.12 * dialog.shown
            radius: Theme.radius
            border.color: Theme.line
            border.width: 3

            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.panelRaised
                }
                GradientStop {
                    position: 1
                    color: Theme.ground
                }
            }

            Slant {
                Scene.sealed: true
                anchors.horizontalCenter: parent.horizontalCenter
                y: -7
                width: parent.width * 0.36
                height: 16
                lean: 0.8
                radius: 2
                color: dialog.accent
            }
            Item {
                id: inside
                anchors.fill: parent
                anchors.margins: dialog.padding
            }
        }
    ]
}
