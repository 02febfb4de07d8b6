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
    Column {
        x: parent.width * 0.5 + 20
        y: 130
        width: parent.width * 0.5 - 80
        spacing: Theme.gapSmall

        Heading {
            id: title

            width: parent.width
            size: Theme.sizeTitle
        }
        Heading {
            id: subtitle

            width: parent.width
            size: Theme.sizeSubheading
            color: Theme.violet
        }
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
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Icon {
                    id: star0

                    Scene.active: false
                    name: "star"
                    size: 44
                    color: Theme.gold
                }
                Icon {
                    id: star1

                    Scene.active: false
                    name: "star"
                    size: 44
                    color: Theme.gold
                }
                Icon {
                    id: star2

                    Scene.active: false
                    name: "star"
                    size: 44
                    color: Theme.gold
                }
                Icon {
                    id: star3

                    Scene.active: false
                    name: "star"
                    size: 44
                    color: Theme.gold
                }
                Icon {
                    id: star4

                    Scene.active: false
                    name: "star"
                    size: 44
                    color: Theme.gold
                }
            }
        }
        Row {
            spacing: 14

            Label {
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeSmall
                color: Theme.textSoft
                textKey: "ANNOUNCEMENT_EndsIn"
            }
            Heading {
                id: timer

                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeSubheading
                color: Theme.gold

                Behaviour {
                    type: "AnnouncementsTimer"
                    fields: ({
                            "_text": timer
                        })
                }
            }
        }
    }
    Button {
        id: continueButton

        x: parent.width - width - 60
        y: parent.height - height - 60
        width: 340
        textKey: "ANNOUNCEMENT_Continue"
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
                "_title": title,
                "_subTitle": subtitle,
                "_body": body,
                "_uniqueCarDetail": carDetail,
                "_carManufacturer": maker,
                "_carName": carName,
                "_stars": [star0, star1, star2, star3, star4],
                "_timer": timer,
                "_animator": animator
            })
    }
}
