import QtQuick
import Engine
import Kit

// The plate of an announcement page: a panel with a picture on its left half and a tag above its title.
Item {
    id: frame
    property color accent: Theme.magenta
    property alias art: art
    property string tagKey: "ANNOUNCEMENT_Tag"
    readonly property color litShade: Qt.tint(Theme.panelRaised, Theme.alpha(frame.accent, 0.35))
    // The plate's shade halfway across: five sixths of the way from its lit edge to `Theme.panel`, reached at 0.6.
    readonly property color halfwayShade: Qt.tint(Theme.panel, Theme.alpha(litShade, 1 / 6))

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

        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: frame.litShade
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

        // Cropped to its half, and fading into the plate's shade where that half ends.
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
                    color: Theme.alpha(frame.halfwayShade, 0)
                }
                GradientStop {
                    position: 1
                    color: frame.halfwayShade
                }
            }
        }
    }
    // Over the picture, so that the plate keeps its edge all round.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.clear
        border.width: 4
        border.color: frame.accent
    }
    Chip {
        x: parent.width * 0.5 + 20
        y: 60
        visible: frame.tagKey !== ""
        plate: frame.accent
        textKey: frame.tagKey
    }
}
