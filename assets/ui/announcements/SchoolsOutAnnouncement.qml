import QtQuick
import Engine
import Kit
import "../cards"

// A bonus period for the owners of one car: the car's card over the backdrop, the titles, what the bonus gives, the
// car's stars and, while it runs, the time left.
Item {
    id: page

    // Whether the period is still running, so that there is time left to count down.
    property bool timed: true

    anchors.fill: parent

    AnnouncementFrame {
        id: frame

        accent: Theme.gold
        tagKey: "ANNOUNCEMENT_Bonus"
    }
    Glow {
        anchors.centerIn: car
        width: car.width * 1.5
        height: width
        color: Theme.gold
        opacity: 0.35 + 0.1 * Math.sin(Game.time * 2)
    }
    CarCard {
        id: car

        x: parent.width * 0.25 - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 380
        showsFuel: false
        greysUnrevealed: false
    }
    AnnouncementHeadings {
        id: headings

        accent: Theme.gold

        Label {
            id: body

            width: parent.width
            height: 120
            color: Theme.textSoft
            verticalAlignment: Text.AlignTop
        }
        Rectangle {
            width: parent.width
            height: bonus.implicitHeight + 2 * Theme.gap
            radius: Theme.radius
            color: Theme.alpha(Theme.gold, 0.14)
            border.width: 3
            border.color: Theme.gold

            Icon {
                id: bonusIcon

                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: "bolt"
                size: 56
                color: Theme.gold
            }
            Label {
                id: bonus

                x: bonusIcon.x + bonusIcon.width + Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - x - Theme.gap
                font.weight: Font.Bold
            }
        }
        AnnouncementStars {
            id: stars
        }
        AnnouncementTimeLeft {
            id: timeLeft

            Scene.active: page.timed
        }
    }
    AnnouncementContinue {
        id: continueButton
    }
    Behaviour {
        type: "SchoolsOutTemplate"
        fields: ({
                "_continue": continueButton,
                "_title": headings.title,
                "_subTitle": headings.subtitle,
                "_body": body,
                "_bonusBody": bonus,
                "_stars": stars.icons,
                "_timer": page.timed ? timeLeft.timer : null,
                "_carRepresentationViewBehaviour": car,
                "_background": frame.art
            })
    }
}
