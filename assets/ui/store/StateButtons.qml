import QtQuick
import Engine
import Kit

// The bottom of a card sold for real money: one of its states shows at a time.
Item {
    id: states
    readonly property alias buy: buy
    readonly property alias price: price
    readonly property alias available: available
    readonly property alias reclaim: reclaim
    readonly property alias reconnect: reconnect
    readonly property alias fields: fieldsOf.value

    width: 320
    height: Theme.buttonHeight

    Item {
        id: available
        anchors.fill: parent

        Button {
            id: buy
            objectName: "buy"
            anchors.fill: parent
            sound: "event:/UI/UI_Shop/UI_Shop_Counter_Beep"

            Heading {
                id: price
                objectName: "price"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                size: Theme.sizeSubheading
                color: Theme.textOnBright
            }
        }
    }
    Heading {
        id: unavailable
        anchors.centerIn: parent
        size: Theme.sizeSmall
        color: Theme.textFaint
        textKey: "ERROR_Unavailable"
    }
    Item {
        id: claim
        anchors.fill: parent

        Button {
            id: reclaim
            objectName: "reclaim"
            anchors.fill: parent
            color: Theme.gold
            textKey: "STORE_Reclaim"
        }
    }
    Spinner {
        id: working
        anchors.centerIn: parent
        width: 72
        height: 72
    }
    Heading {
        id: busy
        anchors.centerIn: parent
        size: Theme.sizeSmall
        color: Theme.textFaint
        textKey: "STORE_Busy"
    }
    Item {
        id: connect
        anchors.fill: parent

        Button {
            id: reconnect
            objectName: "reconnect"
            anchors.fill: parent
            secondary: true
            icon: "refresh"
            textKey: "STORE_Reconnect"
        }
    }
    Heading {
        id: deferred
        anchors.centerIn: parent
        size: Theme.sizeSmall
        color: Theme.textSoft
        textKey: "STORE_Deferred"
    }
    Item {
        id: refresh
        anchors.fill: parent

        Button {
            id: refreshReceipts
            anchors.fill: parent
            secondary: true
            textKey: "STORE_RefreshReceipt"
        }
    }
    QtObject {
        id: fieldsOf
        readonly property var value: ({
                "_cost": price,
                "_buyNow": buy,
                "_reclaim": reclaim,
                "_reconnect": reconnect,
                "_refreshReceipts": refreshReceipts,
                "_Available": available,
                "_Unavailable": unavailable,
                "_Reclaim": claim,
                "_Working": working,
                "_StoreBusy": busy,
                "_Reconnect": connect,
                "_TransactionDeferred": deferred,
                "_RefreshReceipt": refresh
            })
    }
}
