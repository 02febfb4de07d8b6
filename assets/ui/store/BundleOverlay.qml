import QtQuick
import Engine
import Kit
import "../rewards"

// Shows what a seasonal bundle holds, and buys it for real money.
Item {
    id: overlay
    anchors.fill: parent
    z: 50

    Dialog {
        panelWidth: 1300
        panelHeight: 860
        accent: Theme.magenta

        Heading {
            id: message
            objectName: "message"
            width: parent.width - 2 * Theme.margin
            anchors.horizontalCenter: parent.horizontalCenter
            centered: true
            size: Theme.sizeSubheading
        }
        ScrollView {
            id: rewards
            anchors.top: message.bottom
            anchors.topMargin: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, cards.width)
            height: 470
            showsThumb: false

            Row {
                id: cards
                spacing: Theme.gap
                height: 470
            }
        }
        PriceButton {
            id: buy
        }
        OverlayClose {
            id: close
        }
    }
    Component {
        id: blueprintReward

        RewardCard {
            kind: "Blueprint"
            playsSound: false
        }
    }
    Component {
        id: currencyReward

        RewardCard {
            playsSound: false
        }
    }
    Component {
        id: showdownReward

        RewardCard {
            kind: "ShowdownCurrency"
            playsSound: false
        }
    }
    Behaviour {
        type: "ConfirmBundlePurchase"
        fields: ({
                "_messageText": message,
                "_costText": buy.cost,
                "_buyNow": buy,
                "_closeButton": close,
                "_cardPanel": cards,
                "_scroller": rewards,
                "_staticScrollLimit": 4,
                "_bpCard": blueprintReward,
                "_currencyCard": currencyReward,
                "_showdownCurrencyCard": showdownReward
            })
    }
}
