import QtQuick
import Engine

// A chunky slanted button with a caption, an icon or both. Teal is the main action; `secondary` steps back.
Pressable {
    id: button
    property string text
    property string textKey
    property bool localised: textKey !== ""
    property bool styled: false
    property string icon
    property bool secondary: false
    property color color: secondary ? Theme.panelRaised : Theme.teal
    property color textColor: Theme.textOn(color)
    property int size: Math.min(Theme.sizeSubheading, height * 0.46)
    readonly property color face: !interactable ? Theme.disabled : hovered ? Qt.lighter(color, 1.15) : color
    readonly property color ink: interactable ? textColor : Theme.textSoft

    implicitWidth: Math.max(height * 2.8, metrics.advanceWidth + (icon ? size * 1.5 : 0) + height * 1.1)
    implicitHeight: Theme.buttonHeight

    Slant {
        Scene.sealed: true
        y: 8
        x: -8 * Theme.slant
        width: button.width
        height: button.height - 8
        color: Qt.darker(button.face, 2.1)
    }
    Slant {
        Scene.sealed: true
        y: button.down ? 5 : 0
        width: button.width
        height: button.height - 8
        color: Qt.lighter(button.face, 1.1)
        lowerColor: Qt.darker(button.face, 1.15)
        borderColor: Qt.lighter(button.face, 1.4)
        borderWidth: 2

        Row {
            anchors.centerIn: parent
            spacing: button.size * 0.3

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.icon !== ""
                name: button.icon
                size: button.size * 1.2
                color: button.ink
            }
            Heading {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(metrics.advanceWidth + button.size * 0.3, button.width - button.height * 0.6 - (button.icon ? button.size * 1.5 : 0))
                visible: button.text !== ""
                text: button.text
                styled: button.styled
                centered: true
                size: button.size
                color: button.ink
            }
        }
    }
    TextMetrics {
        id: metrics
        text: button.text.replace(/<[^>]*>/g, "").toUpperCase()
        font.family: Theme.headingFont
        font.weight: Font.Bold
        font.pixelSize: button.size
    }
    Behaviour {
        type: "Text"
        fields: ({
                "colorProperty": "textColor"
            })
    }
    Behaviour {
        type: "Image"
    }
    Behaviour {
        type: "LocUIText"
        when: button.localised
        fields: ({
                "_locKey": button.textKey
            })
    }
}
