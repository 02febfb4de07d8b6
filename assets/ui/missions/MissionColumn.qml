import QtQuick
import Engine
import Kit

// A column of three mission places under its heading, greyed by an overlay while its category is unavailable. The
// places take the column's width.
Item {
    id: column
    property string titleKey
    property string icon
    property string lockedKey

    width: 868
    height: parent.height

    Row {
        spacing: 14

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: column.icon
            size: 46
            color: Theme.teal
        }
        Heading {
            anchors.verticalCenter: parent.verticalCenter
            width: 700
            size: Theme.sizeSubheading
            textKey: column.titleKey
        }
    }
    Column {
        id: slots

        // Each place is as tall as a third of the room below the heading allows, up to its full height, so that
        // the places get shorter when a banner takes room above the column. `MissionSlot` reads it.
        readonly property real slotHeight: Math.min(228, Math.floor((column.height - y - 2 * spacing) / 3))

        y: 72
        width: parent.width
        spacing: Theme.gapSmall
    }
    Item {
        id: overlay

        Scene.active: false
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.alpha(Theme.night, 0.45)
        }
        Panel {
            anchors.centerIn: parent
            width: 620
            height: 150
            border.color: Theme.magenta

            Row {
                anchors.centerIn: parent
                spacing: 18

                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "nfc"
                    size: 56
                    color: Theme.magenta
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 460
                    height: 110
                    size: Theme.sizeSmall
                    textKey: column.lockedKey
                }
            }
        }
    }
    Behaviour {
        type: "MissionCategoryBehaviour"
        fields: ({
                "_missionSlot": slotTemplate,
                "_missionSlotContainer": slots,
                "_inactiveCategoryOverlay": column.lockedKey !== "" ? overlay : null
            })
    }
    Component {
        id: slotTemplate

        MissionSlot {
        }
    }
}
