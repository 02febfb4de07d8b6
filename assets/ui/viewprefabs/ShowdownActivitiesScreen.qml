import QtQuick
import Engine
import Kit
import "../showdowns"

// The showdown's activities in four tiers, a line each from the open Bronze tier down to Platinum, filling the screen
// under the showdown.
Screen {
    id: screen

    ShowdownPanel {
        id: showdownPanel

        x: Theme.margin
        y: Theme.topBarHeight + Theme.gapSmall - 40 * (1 - screen.shown)
        width: parent.width - 2 * Theme.margin
        opacity: screen.shown
    }
    Column {
        id: tiers
        readonly property real tierHeight: (height - 3 * spacing) / 4

        x: Theme.margin
        y: Theme.topBarHeight + Theme.gapSmall + showdownPanel.height + Theme.gapSmall + 40 * (1 - screen.shown)
        width: parent.width - 2 * Theme.margin
        height: parent.height - Theme.topBarHeight - showdownPanel.height - 2 * Theme.gapSmall - 24
        spacing: 12
        opacity: screen.shown

        ShowdownActivityTier {
            id: bronze

            width: tiers.width
            height: tiers.tierHeight
            tierName: "Bronze"
            accent: Theme.orange
        }
        ShowdownActivityTier {
            id: silver

            width: tiers.width
            height: tiers.tierHeight
            tierName: "Silver"
            accent: Theme.textSoft
        }
        ShowdownActivityTier {
            id: gold

            width: tiers.width
            height: tiers.tierHeight
            tierName: "Gold"
            accent: Theme.gold
        }
        ShowdownActivityTier {
            id: platinum

            width: tiers.width
            height: tiers.tierHeight
            tierName: "Platinum"
            accent: Theme.teal
        }
    }
    Behaviour {
        type: "ShowdownActivitiesViewBehaviour"
        fields: ({
                "_backgroundTag": "Default",
                "_showdownRepresentation": showdownPanel,
                "_bronzeActivityTier": bronze,
                "_silverActivityTier": silver,
                "_goldActivityTier": gold,
                "_platinumActivityTier": platinum
            })
    }
}
