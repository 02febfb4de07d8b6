import QtQuick
import Engine
import Kit

// A column of three mission places under its heading, greyed by an overlay while its category is unavailable.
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

        // The places shrink with the column, as when a banner takes room above it.
        y: 72
        spacing: 22
        transformOrigin: Item.Top
        scale: Math.min(1, (column.height - y) / (3 * 228 + 2 * spacing))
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
