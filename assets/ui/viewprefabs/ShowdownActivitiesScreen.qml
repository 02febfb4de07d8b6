import QtQuick
import Engine
import Kit
import "../showdowns"

// The showdown's activities in four tiers, from the open Bronze tier to Platinum.
Screen {
    id: screen

    ShowdownPanel {
        id: showdownPanel

        x: Theme.margin
        y: Theme.topBarHeight + Theme.gapSmall - 40 * (1 - screen.shown)
        opacity: screen.shown
    }
    Row {
        id: tiers

        x: Theme.margin
        y: parent.height - height - 24 + 40 * (1 - screen.shown)
        spacing: 16
        opacity: screen.shown

        ShowdownActivityTier {
            id: bronze

            tierName: "Bronze"
            accent: Theme.orange
        }
        ShowdownActivityTier {
            id: silver

            tierName: "Silver"
            accent: Theme.textSoft
        }
        ShowdownActivityTier {
            id: gold

            tierName: "Gold"
            accent: Theme.gold
        }
        ShowdownActivityTier {
            id: platinum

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
