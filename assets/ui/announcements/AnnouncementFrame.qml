import QtQuick
import Engine
import Kit

// The plate of an announcement page: a panel with a picture on its left half and a tag above its title.
Item {
    id: frame
    property color accent: Theme.magenta
    property alias art: art
    property string tagKey: "ANNOUNCEMENT_Tag"

    anchors.fill: parent

    Rectangle {
        y: 14
        width: parent.width
        height: parent.height
        radius: Theme.radius
        color: Theme.alpha(Theme.night, 0.7)
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        clip: true
        border.width: 4
        border.color: frame.accent

        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.tint(Theme.panelRaised, Theme.alpha(frame.accent, 0.35))
            }
            GradientStop {
                position: 0.6
                color: Theme.panel
            }
            GradientStop {
                position: 1
                color: Theme.ground
            }
        }

        Picture {
            id: art

            width: parent.width * 0.5
            height: parent.height
            fillMode: Image.PreserveAspectCrop
        }
        Rectangle {
            x: parent.width * 0.5 - 200
            width: 200
            height: parent.height

            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Theme.alpha(Theme.panel, 0)
                }
                GradientStop {
                    position: 1
                    color: Theme.panel
                }
            }
        }
    }
    Chip {
        x: parent.width * 0.5 + 20
        y: 60
        visible: frame.tagKey !== ""
        plate: frame.accent
        textKey: frame.tagKey
    }
}
