import QtQuick
import Engine
import Kit

// Asks before a pack of coins or gems is bought for real money.
Item {
    id: overlay
    anchors.fill: parent
    z: 50

    Dialog {
        panelWidth: 1000
        panelHeight: 700
        accent: Theme.gold

        Glow {
            anchors.centerIn: pack
            width: pack.width * 1.5
            height: width
            opacity: 0.4
        }
        Picture {
            id: pack
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: 300
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: pack.bottom
            anchors.topMargin: Theme.gapSmall
            spacing: Theme.gapSmall

            Picture {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                height: 72
            }
            Heading {
                id: amount
                objectName: "amount"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeTitle
            }
        }
        Button {
            id: buy
            objectName: "buy"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 380

            Heading {
                id: cost
                objectName: "cost"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -4
                size: Theme.sizeSubheading
                color: Theme.textOnBright
            }
        }
        IconButton {
            id: close
            objectName: "close"
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -Theme.gap
            icon: "close"
        }
    }
    Behaviour {
        type: "ConfirmPurchaseOverlayViewBehaviour"
        fields: ({
                "_currencyIcon": icon,
                "_currencyImage": pack,
                "_currencyAmount": amount,
                "_cost": cost,
                "_buyNow": buy,
                "_closeButton": close,
                "_SoftCurrencyIcon": "ui/art/icons/coin",
                "_HardCurrencyIcon": "ui/art/icons/gem",
                "_SoftCurrencyImage": ["ui/art/rewards/coins_1", "ui/art/rewards/coins_2", "ui/art/rewards/coins_3", "ui/art/rewards/coins_4", "ui/art/rewards/coins_5", "ui/art/rewards/coins_6"],
                "_HardCurrencyImage": ["ui/art/rewards/gems_1", "ui/art/rewards/gems_2", "ui/art/rewards/gems_3", "ui/art/rewards/gems_4", "ui/art/rewards/gems_5", "ui/art/rewards/gems_6"]
            })
    }
}
