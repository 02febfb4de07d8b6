import QtQuick
import Engine

// A choice among the options that code gives it. Each option is a `DropdownRow` that the control makes below itself.
Item {
    id: dropdown
    property var options: []
    property int currentIndex: 0
    property bool interactable: true
    property bool open: false
    property bool opensUpwards: false
    readonly property int rowHeight: 72
    // Rows shown at once; more scroll.
    property int maxRows: 8
    // Where the rows go.
    readonly property alias container: column
    readonly property var current: options[currentIndex]

    signal clicked

    implicitWidth: 440
    implicitHeight: 80
    z: open ? 100 : 0

    Panel {
        Scene.sealed: true
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.panelRaised
        border.color: dropdown.open ? Theme.teal : Theme.line

        Picture {
            id: chosenImage
            x: 20
            anchors.verticalCenter: parent.verticalCenter
            width: dropdown.current && dropdown.current.image ? 44 : 0
            height: 44
            source: dropdown.current ? dropdown.current.image : ""
        }
        Label {
            x: chosenImage.width > 0 ? 80 : 24
            width: parent.width - 56 - x - 8
            height: parent.height
            text: dropdown.current ? dropdown.current.text : ""
            size: Theme.sizeSmall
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
                rows.contentY = Math.max(0, Math.min(rows.contentHeight - rows.height, (dropdown.currentIndex + 0.5) * dropdown.rowHeight - rows.height / 2));
        }

        // A long list scrolls, with the current option in view when it opens.
        Flickable {
            id: rows
            x: 8
            y: 8
            width: dropdown.width - 16
            height: parent.height - 16
            clip: true
            contentWidth: width
            contentHeight: column.height
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: rows.width
            }
        }
        Rectangle {
            visible: rows.interactive
            x: parent.width - 12
            y: 8 + rows.visibleArea.yPosition * rows.height
            width: 6
            height: rows.visibleArea.heightRatio * rows.height
            radius: 3
            color: Theme.alpha(Theme.teal, 0.5)
        }
    }
    Component {
        id: row
        DropdownRow {
        }
    }
    Behaviour {
        type: "Dropdown"
        fields: ({
                "_rowTemplate": row
            })
    }
    Behaviour {
        type: "AudioManagerDropdownAudioBehaviour"
    }
}
