import QtQuick
import Engine
import Kit

// A targeted-missions event around one car: the car over its backdrop, the titles, the car's maker, name and stars,
// and the time left.
Item {
    id: page
    readonly property string style: animator.state

    anchors.fill: parent

    AnnouncementFrame {
        id: frame

        accent: page.style === "SkyHigh" ? Theme.violet : Theme.teal
        tagKey: "ANNOUNCEMENT_Tag"
    }
    Picture {
        id: car

        x: 20
        y: parent.height * 0.5 - 180
        width: parent.width * 0.5
        height: 360
    }
    AnnouncementHeadings {
        id: headings

        accent: Theme.violet

        Label {
            id: body

            width: parent.width
            height: 180
            color: Theme.textSoft
            verticalAlignment: Text.AlignTop
        }
        Row {
            id: carDetail

            spacing: Theme.gap

            Column {
                Label {
                    id: maker

                    size: Theme.sizeSmall
                    color: Theme.textFaint
                }
                Heading {
                    id: carName

                    size: Theme.sizeSubheading
                }
            }
            AnnouncementStars {
                id: stars

                anchors.verticalCenter: parent.verticalCenter
            }
        }
        AnnouncementTimeLeft {
            id: timeLeft
        }
    }
    AnnouncementContinue {
        id: continueButton
    }
    Animator {
        id: animator

        states: [{
                "name": "Default"
            }, {
                "name": "SkyHigh"
            }]
    }
    Behaviour {
        type: "SingleCarTargetedMissionsTemplate"
        fields: ({
                "_continue": continueButton,
                "_carImage": car,
                "_leftBackGroundImages": [frame.art],
                "_title": headings.title,
                "_subTitle": headings.subtitle,
                "_body": body,
                "_uniqueCarDetail": carDetail,
                "_carManufacturer": maker,
                "_carName": carName,
                "_stars": stars.icons,
                "_timer": timeLeft.timer,
                "_animator": animator
            })
    }
}
