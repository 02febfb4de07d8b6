import QtQuick
import Engine
import Kit

// The button that leaves an announcement page, in the page's lower right corner.
Button {
    x: parent.width - width - 60
    y: parent.height - height - 60
    width: 340
    textKey: "ANNOUNCEMENT_Continue"
}
