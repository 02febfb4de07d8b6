import QtQuick
import Engine
import Kit

// A pack of coins or gems for real money.
Panel {
    id: card

    width: 340
    height: 360
    radius: Theme.radius
    color: Theme.panel

    Glow {
        anchors.centerIn: pack
        width: pack.width * 1.4
        height: width
        opacity: 0.35
    }
    Picture {
        id: pack
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapSmall
        width: 150
        height: 150
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: pack.bottom
        anchors.topMargin: 4
        spacing: Theme.gapSmall

        Picture {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            height: 56
        }
        Heading {
            id: amount
            objectName: "amount"
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.sizeHeading
        }
    }
    StateButtons {
        id: states
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapSmall + 4
        width: parent.width - 2 * Theme.gap
    }
    Behaviour {
        type: "StoreCardCurrencyViewBehaviour"
        fields: Object.assign({
                "_currencyIcon": icon,
                "_currencyImage": pack,
                "_currencyAmount": amount,
                "_SoftCurrencyIcon": "ui/art/icons/coin",
                "_HardCurrencyIcon": "ui/art/icons/gem",
                "_SoftCurrencyImage": ["ui/art/rewards/coins_1", "ui/art/rewards/coins_2", "ui/art/rewards/coins_3", "ui/art/rewards/coins_4", "ui/art/rewards/coins_5", "ui/art/rewards/coins_6"],
                "_HardCurrencyImage": ["ui/art/rewards/gems_1", "ui/art/rewards/gems_2", "ui/art/rewards/gems_3", "ui/art/rewards/gems_4", "ui/art/rewards/gems_5", "ui/art/rewards/gems_6"]
            }, states.fields)
    }
}
