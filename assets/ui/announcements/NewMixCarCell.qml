import QtQuick
import Engine
import Kit
import "../cards"

// A car of the new-mix grid, which lights its name in the list beside the grid when pressed.
Item {
    id: cell

    Scene.active: false
    width: 350
    height: 350

    CarCard {
        id: carCard

        anchors.horizontalCenter: parent.horizontalCenter
        width: (parent.height - 16) * 0.8
        selectable: true
        showsFuel: false
        greysUnrevealed: false
    }
    Behaviour {
        type: "NewMixPopUpCarItemBehaviour"
        fields: ({
                "_button": carCard,
                "_highlightColor": Theme.teal,
                "_unfocusedColor": Theme.textFaint,
                "_normalColor": Theme.text
            })
    }
}
