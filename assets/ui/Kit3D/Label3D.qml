import QtQuick
import QtQuick3D
import Engine
import Kit

// Text standing in the scene, upright in the node's x-y plane and read from its +z side, centred on the node. `height`
// is that of a line in scene units. Code writes it through the node's `Text`, as it does a `Label`'s.
Node {
    id: root
    property string text
    property bool styled: false
    property color color: Theme.text
    property color outline: Theme.night
    property real height: 1
    property bool heading: true
    // Written by `Text` for a hidden label.
    property bool drawn: true

    Text {
        // A line is drawn at this many pixels and scaled down to `height`, so that it stays sharp up close.
        readonly property int pixels: 96

        visible: root.drawn
        x: -width / 2
        y: -height / 2
        scale: root.height / pixels
        text: root.text
        textFormat: root.styled ? Text.StyledText : Text.PlainText
        color: root.color
        style: Text.Outline
        styleColor: root.outline
        font.family: root.heading ? Theme.headingFont : Theme.bodyFont
        font.pixelSize: pixels
        font.weight: Font.Bold
    }
    Behaviour {
        type: "Text"
    }
}
