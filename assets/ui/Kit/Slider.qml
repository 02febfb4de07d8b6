import QtQuick
import Engine

// A value that the player drags.
Item {
    id: slider
    property real from: 0
    property real to: 1
    property real value: 0
    property color color: Theme.teal
    property bool interactable: true
    // Where the finger is along the track, 0 to 1.
    property real pointedAt: 0
    readonly property real position: to === from ? 0 : (value - from) / (to - from)

    signal moved

    function follow(x) {
        pointedAt = (x - knob.width / 2) / (width - knob.width);
        moved();
    }

    implicitWidth: 480
    implicitHeight: 64

    Bar {
        Scene.sealed: true
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width
        fill: (knob.x + knob.width / 2) / width
        color: slider.interactable ? slider.color : Theme.disabled
    }
    Rectangle {
        id: knob
        x: slider.position * (slider.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 54
        height: width
        radius: width / 2
        color: Theme.text
        border.color: slider.color
        border.width: 6
    }
    MouseArea {
        anchors.fill: parent
        preventStealing: true
        cursorShape: Qt.PointingHandCursor
        onPressed: slider.follow(mouseX)
        onPositionChanged: slider.follow(mouseX)
    }
    Behaviour {
        type: "Slider"
    }
}
