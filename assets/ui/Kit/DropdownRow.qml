import QtQuick
import Engine

// One option of a `Dropdown`: a toggle that is on while it is the chosen option. Its listener lights it up then, in
// white and a size larger; `size` is in the listener's units, of which 60 is our small text.
Pressable {
    id: row
    property string text
    property bool styled: false
    property url source
    property color textColor: Theme.textSoft
    property color color: Theme.textSoft
    property real size: 60
    readonly property int pixelSize: Math.round(size * Theme.sizeSmall / 60)

    toggle: true
    // The dropdown itself sounds the choice.
    sound: ""
    pressedScale: 1
    width: parent ? parent.width : 0
    height: 72

    Rectangle {
        Scene.sealed: true
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.teal, row.checked ? 0.3 : row.hovered ? 0.12 : 0)
    }
    Picture {
        id: image
        Scene.sealed: true
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: String(row.source) !== "" ? 44 : 0
        height: 44
        source: row.source
        color: row.color
    }
    Text {
        x: image.width > 0 ? 80 : 24
        width: row.width - x - 8
        height: row.height
        text: row.text
        textFormat: row.styled ? Text.StyledText : Text.PlainText
        color: row.textColor
        font.family: Theme.bodyFont
        font.pixelSize: row.pixelSize
        font.weight: Font.Medium
        fontSizeMode: Text.Fit
        minimumPixelSize: font.pixelSize * 0.6
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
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
        type: "DropdownToggleListener"
        fields: ({
                "_targetText": row,
                "_targetImage": row,
                "_targetColor": Theme.textSoft
            })
    }
}
