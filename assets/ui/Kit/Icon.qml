import QtQuick
import Engine

// A Material Design icon by its name, such as "settings".
Text {
    property string name
    property int size: 48

    width: size
    height: size
    text: name
    color: Theme.text
    font.family: Theme.iconFont
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Behaviour {
        type: "Image"
    }
}
