import QtQuick
import Engine
import Kit
import "../cards"

// Asks before blueprints are bought for coins or gems.
Item {
    id: overlay
    anchors.fill: parent
    z: 50

    Dialog {
        panelWidth: 1100
        panelHeight: 760
        accent: Theme.teal

        CarCard {
            id: car
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 420
            showsFuel: false
        }
        Column {
            anchors.left: car.right
            anchors.leftMargin: Theme.margin
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap

            Heading {
                width: parent.width
                textKey: "STORE_ConfirmBlueprints"
                size: Theme.sizeHeading
            }
            Row {
                spacing: Theme.gapSmall

                Picture {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 72
                    height: 72
                    sprite: "ui/art/cards/blueprint"
                }
                Heading {
                    id: amount
                    objectName: "amount"
                    anchors.verticalCenter: parent.verticalCenter
                    size: Theme.sizeTitle
                }
            }
            Item {
                width: parent.width
                height: Theme.buttonHeight

                Button {
                    id: confirm
                    objectName: "confirm"
                    width: 360
                    height: parent.height

                    Row {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -4
                        spacing: 10

                        Picture {
                            id: currency
                            anchors.verticalCenter: parent.verticalCenter
                            width: 52
                            height: 52
                        }
                        Heading {
                            id: cost
                            objectName: "cost"
                            anchors.verticalCenter: parent.verticalCenter
                            size: Theme.sizeSubheading
                            color: Theme.textOnBright
                        }
                    }
                }
                Spinner {
                    id: busy
                    x: 360 / 2 - width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 80
                    height: 80
                }
            }
        }
        OverlayClose {
            id: close
        }
    }
    Behaviour {
        type: "ConfirmBluePrintPurchase"
        fields: ({
                "_carRepresentation": car,
                "_costText": cost,
                "_amountText": amount,
                "_currencyImage": currency,
                "_hcSprite": "ui/art/icons/gem",
                "_scSprite": "ui/art/icons/coin",
                "_confirmButton": confirm,
                "_closeButton": close,
                "_busyButton": busy
            })
    }
}
