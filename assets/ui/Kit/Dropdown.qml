import QtQuick
import Engine

// A choice among the options that code gives it.
Item {
    id: dropdown
    property var options: []
    property int currentIndex: 0
    property int pickedIndex: 0
    property bool interactable: true
    property bool open: false
    property bool opensUpwards: false
    readonly property int rowHeight: 72
    // Rows shown at once; more scroll.
    property int maxRows: 8

    signal clicked
    signal picked

    implicitWidth: 440
    implicitHeight: 80
    z: open ? 100 : 0

    Panel {
        Scene.sealed: true
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.panelRaised
        border.color: dropdown.open ? Theme.teal : Theme.line

        DropdownRow {
            width: parent.width - 56
            height: parent.height
            option: dropdown.options[dropdown.currentIndex]
        }
        Icon {
            x: parent.width - 64
            anchors.verticalCenter: parent.verticalCenter
            name: dropdown.open ? "expand_less" : "expand_more"
            color: Theme.teal
        }
    }
    MouseArea {
        // While open it covers the screen, so that a press anywhere else closes the list.
        anchors.fill: parent
        anchors.margins: dropdown.open ? -4000 : 0
        cursorShape: dropdown.open ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: {
            dropdown.open = !dropdown.open && dropdown.interactable;
            if (dropdown.open)
                dropdown.clicked();
        }
    }
    Panel {
        Scene.sealed: true
        y: dropdown.opensUpwards ? -height - 8 : dropdown.height + 8
        width: dropdown.width
        height: Math.min(dropdown.options.length, dropdown.maxRows) * dropdown.rowHeight + 16
        visible: dropdown.open
        radius: Theme.radiusSmall
        color: Theme.panel
        onVisibleChanged: {
            if (visible)
                rows.positionViewAtIndex(dropdown.currentIndex, ListView.Center);
        }

        // A long list scrolls, with the current option in view when it opens.
        ListView {
            id: rows
            x: 8
            y: 8
            width: dropdown.width - 16
            height: parent.height - 16
            clip: true
            interactive: count > dropdown.maxRows
            boundsBehavior: Flickable.StopAtBounds
            model: dropdown.options

            delegate: MouseArea {
                width: rows.width
                height: dropdown.rowHeight
                hoverEnabled: true
                onClicked: {
                    dropdown.open = false;
                    dropdown.pickedIndex = index;
                    dropdown.picked();
                }

                Rectangle {
                    anchors.fill: parent
                    radius: Theme.radiusSmall
                    color: Theme.alpha(Theme.teal, index === dropdown.currentIndex ? 0.3 : parent.containsMouse ? 0.12 : 0)
                }
                DropdownRow {
                    anchors.fill: parent
                    option: modelData
                }
            }
        }
    }
    Behaviour {
        type: "Dropdown"
    }
    Behaviour {
        type: "AudioManagerDropdownAudioBehaviour"
    }
}
