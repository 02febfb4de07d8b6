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
        PriceButton {
            id: buy
        }
        OverlayClose {
            id: close
        }
    }
    Behaviour {
        type: "ConfirmPurchaseOverlayViewBehaviour"
        fields: ({
                "_currencyIcon": icon,
                "_currencyImage": pack,
                "_currencyAmount": amount,
                "_cost": buy.cost,
                "_buyNow": buy,
                "_closeButton": close,
                "_SoftCurrencyIcon": "ui/art/icons/coin",
                "_HardCurrencyIcon": "ui/art/icons/gem",
                "_SoftCurrencyImage": ["ui/art/rewards/coins_1", "ui/art/rewards/coins_2", "ui/art/rewards/coins_3", "ui/art/rewards/coins_4", "ui/art/rewards/coins_5", "ui/art/rewards/coins_6"],
                "_HardCurrencyImage": ["ui/art/rewards/gems_1", "ui/art/rewards/gems_2", "ui/art/rewards/gems_3", "ui/art/rewards/gems_4", "ui/art/rewards/gems_5", "ui/art/rewards/gems_6"]
            })
    }
}
