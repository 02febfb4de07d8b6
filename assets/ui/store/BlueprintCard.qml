import QtQuick
import Engine
import Kit
import "../cards"

// Blueprints of one car for coins or gems.
Panel {
    id: card

    width: 380
    height: 720
    radius: Theme.radius
    color: Theme.panel

    CarCard {
        id: car
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapSmall
        width: 340
        showsFuel: false
        glints: false
    }
    Chip {
        id: fresh
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        anchors.top: car.bottom
        anchors.topMargin: Theme.gapSmall
        textKey: "STORE_New"
    }
    Column {
        id: offer
        anchors.top: car.bottom
        anchors.topMargin: Theme.gapSmall
        width: parent.width
        spacing: 6

        Row {
            id: available
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Picture {
                id: blueprintIcon
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                sprite: "ui/art/cards/blueprint"
            }
            Heading {
                id: units
                objectName: "units"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeSubheading
            }
        }
        Column {
            id: toRank
            width: parent.width

            Label {
                width: parent.width
                centered: true
                size: Theme.sizeTiny
                color: Theme.textSoft
                textKey: "STORE_ToNextRank"
            }
            Label {
                id: progress
                width: parent.width
                centered: true
                size: Theme.sizeSmall
            }
        }
    }
    Heading {
        id: soldOut
        anchors.centerIn: buy
        textKey: "STORE_SoldOut"
        color: Theme.textFaint
    }
    Heading {
        id: maxRank
        anchors.centerIn: buy
        textKey: "STORE_MaxRank"
        color: Theme.gold
    }
    Button {
        id: buy
        objectName: "buy"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: 300
        secondary: true
        sound: "event:/UI/UI_Shop/UI_Shop_Counter_Beep"

        Row {
            id: total
            anchors.centerIn: parent
            spacing: 10

            Picture {
                id: currency
                anchors.verticalCenter: parent.verticalCenter
                width: 46
                height: 46
            }
            Heading {
                id: price
                objectName: "price"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeSubheading
            }
        }
    }
    Behaviour {
        type: "StoreCardBlueprintRepresentationViewBehaviour"
        fields: ({
                "_carRepresentation": car,
                "_buyNow": buy,
                "_currencyCost": price,
                "_currencyImage": currency,
                "_numberOfBlueprints": units,
                "_BlueprintsToRank": progress,
                "_Available": available,
                "_SoldOutText": soldOut,
                "_MaxRankText": maxRank,
                "_AvailableBlueprintText": toRank,
                "_totalBlueprintContainer": total,
                "_newOverlay": fresh,
                "_GreyOut": [blueprintIcon],
                "_softCurrencyImage": "ui/art/icons/coin",
                "_hardCurrencyImage": "ui/art/icons/gem",
                "_softCurrencyColor": Theme.gold,
                "_hardCurrencyColor": Theme.teal
            })
    }
}
