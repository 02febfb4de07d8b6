import QtQuick
import Engine
import Kit

// The phone store's own purchase sheet. It charges nothing.
Item {
    objectName: "PhonePurchase"
    anchors.fill: parent
    z: 9100

    Dialog {
        panelWidth: 1180
        panelHeight: 640
        accent: Theme.teal

        Icon {
            id: bag
            anchors.horizontalCenter: parent.horizontalCenter
            name: "shopping_bag"
            size: 88
            color: Theme.teal
        }
        Heading {
            id: product
            objectName: "product"
            anchors.top: bag.bottom
            anchors.topMargin: Theme.gapSmall
            width: parent.width
            centered: true
        }
        Heading {
            id: price
            objectName: "price"
            anchors.top: product.bottom
            width: parent.width
            centered: true
            color: Theme.gold
        }
        Label {
            anchors.top: price.bottom
            anchors.bottom: answers.top
            anchors.margins: Theme.gapSmall
            width: parent.width
            centered: true
            color: Theme.textSoft
            text: "Test purchase on this computer: no money is charged."
        }
        DialogAnswers {
            id: answers

            Button {
                id: buy
                objectName: "buy"
                width: 330
                text: "Buy"
            }
            Button {
                id: cancel
                objectName: "cancel"
                width: 330
                secondary: true
                text: "Cancel"
            }
        }
    }
    Behaviour {
        type: "PurchaseSheet"
        fields: ({
                "product": product,
                "price": price,
                "buy": buy,
                "cancel": cancel
            })
    }
}
