import QtQuick
import Engine
import Kit
import "../driverlevel"

// After a game: the cars whose milestones moved on, each with the milestones to claim, under the driver's badge.
Screen {
    id: screen

    Item {
        id: badgeContainer
        x: Theme.margin
        y: Theme.gap
        width: 700
        height: 150

        DriverLevelBadge {
            id: badge
            width: 130
            height: 144
        }
        Rectangle {
            id: nameBacking
            x: 150
            y: 40
            width: 560
            height: 76
            radius: Theme.radiusSmall
            color: Theme.alpha(Theme.panel, 0.8)
        }
    }
    Heading {
        id: name
        x: Theme.margin + 170
        y: Theme.gap + 48
        width: 520
        height: 60
        size: Theme.sizeHeading
    }
    // Plays the tier upgrade that the first claim brings, where the badge will appear.
    DriverLevelBadge {
        id: upgradeBadge
        x: Theme.margin
        y: Theme.gap
        width: 130
        height: 144
        visible: !badgeContainer.visible && turn > 0
        showsPip: false
    }
    // Over the middle of the cars where the name leaves room for it.
    DriverLevelProgress {
        id: progress
        autoUpdate: true
        x: Math.max(800, (parent.width - width * scale) / 2)
        y: Theme.gapSmall
        scale: 0.6
        transformOrigin: Item.TopLeft
    }
    Button {
        id: next
        x: parent.width - width - Theme.margin
        y: Theme.gap + 30
        width: 280
        textKey: "REWARDS_Next"
        sound: "event:/UI/UI_Next_Button"
    }
    // Reaches higher than the cards by the room that a card's claim marker stands out above its corner.
    ScrollView {
        id: viewport
        y: 230 - cars.topPadding
        width: parent.width
        height: 820 + cars.topPadding
        showsThumb: false

        // What scrolls: never narrower than the window, so that a row of fewer cards than fit stands in its middle
        // whatever the window's width and however many cards come, and a longer one scrolls from its left end.
        Item {
            id: track
            width: Math.max(viewport.width, cars.width)
            height: cars.height

            Row {
                id: cars
                x: (track.width - width) / 2
                topPadding: 30
                leftPadding: Theme.margin
                rightPadding: Theme.margin
                spacing: 40
            }
        }
    }
    Component {
        id: carEntry
        CarProgressCard {
        }
    }
    // A desktop panel over the window steps aside while this shows, for it to be read whole.
    Behaviour {
        type: "PanelsStepAside"
    }
    Behaviour {
        type: "DriverProgressScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Rewards",
                "_continueButton": next,
                "_userName": name,
                "_userNameBG": nameBacking,
                "_carProgressRep": carEntry,
                "_badgeContainer": badgeContainer,
                "_carProgressRepLayoutGroup": cars,
                "_carProgressParentRect": track,
                "_carProgressViewport": viewport,
                "_driverLevelProgressViewBehaviour": progress,
                "_driverLevel": badge,
                "_driverLevelUpgrade": upgradeBadge
            })
    }
}
