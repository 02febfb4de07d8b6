import QtQuick
import Engine
import Kit

// A bar that fills from the left, tinted magenta as it runs low when `tintBelow` is above 0.
Item {
    id: bar
    property color color: Theme.teal
    property real tintBelow: 0
    property bool animated: false
    readonly property alias animator: showHide

    width: 900
    height: 44
    opacity: animated ? showHide.shown : 1

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.well
        border.color: Theme.line
        border.width: 3
    }
    Item {
        id: full
        width: bar.width - 12
        height: bar.height - 12
    }
    Item {
        id: empty
        width: bar.height - 12
        height: bar.height - 12
    }
    Rectangle {
        id: fill
        x: 6
        y: 6
        width: empty.width
        height: bar.height - 12
        radius: height / 2
        color: bar.color
        Behaviour {
            type: "Image"
        }
    }
    PylexShowHide {
        id: showHide
        follows: true
    }
    Behaviour {
        type: "PylexUIFillBarBehaviour"
        fields: ({
                "_filledRectTransform": full,
                "_emptyRectTransform": empty,
                "_fillRectTransform": fill,
                "_tintOverLastPerc": bar.tintBelow,
                "_tintColour": Theme.magenta,
                "_tintImage": fill,
                "_animator": showHide,
                "_activeAnimatorStateParameterName": bar.animated ? "Active" : "",
                "_acivatingAnimationStateName": "Activating",
                "_deacivatingAnimationStateName": "Deactivating"
            })
    }
}
