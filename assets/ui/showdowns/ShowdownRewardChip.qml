import QtQuick
import Engine
import Kit

// A reward as an icon and its amount, small enough to sit on a card.
Row {
    id: chip
    property string kind: "Currency"
    property bool showsAmount: true

    spacing: 6
    height: 44

    Picture {
        id: icon

        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        sprite: chip.kind === "Blueprint" ? "ui/art/cards/blueprint" : "ui/art/icons/coin"
    }
    Heading {
        id: amount

        Scene.active: chip.showsAmount
        anchors.verticalCenter: parent.verticalCenter
        size: Theme.sizeSmall
        color: Theme.gold
    }
    Behaviour {
        type: "RewardRepresentationViewBehaviour"
        fields: ({
                "_rewardRepresentationType": chip.kind,
                "_rewardAmountText": chip.showsAmount ? amount : null,
                "_rewardAmountTextFormat": "{0}",
                "_currencyIcon": icon,
                "_currencyIcons": ["ui/art/icons/coin", "ui/art/icons/gem", "ui/art/rewards/fuel", "ui/art/rewards/token", "ui/art/rewards/trophy", "ui/art/cards/blueprint", "ui/art/rewards/prplus"]
            })
    }
}
