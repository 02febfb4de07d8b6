import QtQuick
import Engine
import Kit
import "../widgets"

// The banner of a running targeted-missions event: its car, titles, progress towards the prize and time left, with
// a panel that explains it.
Item {
    id: banner
    readonly property bool completed: animator.current.length > 0 && animator.current[0].state === "Complete"
    readonly property real infoShown: animator.current.length > 1 && animator.current[1].state === "ShowInfo" ? Theme.easeOut(animator.current[1].time / 0.25) : animator.current.length > 1 && animator.current[1].state === "HideInfo" ? 1 - Math.min(1, animator.current[1].time / 0.2) : 0

    width: 1776
    height: 180

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        clip: true
        border.width: 3
        border.color: banner.completed ? Theme.gold : Theme.violet

        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop {
                position: 0
                color: Qt.tint(Theme.panelRaised, Theme.alpha(Theme.violet, 0.5))
            }
            GradientStop {
                position: 1
                color: Theme.ground
            }
        }

        Picture {
            id: background1

            anchors.fill: parent
            opacity: 0.35
            fillMode: Image.PreserveAspectCrop
        }
        Picture {
            id: background2

            anchors.right: parent.right
            width: 700
            height: parent.height
            opacity: 0.5
            fillMode: Image.PreserveAspectCrop
        }
    }
    Picture {
        id: car

        x: 24
        y: -24
        width: 500
        height: 214
    }
    Column {
        x: 580
        anchors.verticalCenter: parent.verticalCenter
        width: 700
        spacing: 2

        Chip {
            id: subtitle

            plate: Theme.violet
        }
        Heading {
            id: title

            width: parent.width
            size: Theme.sizeHeading
        }
        Row {
            spacing: 20

            SlicedProgressBar {
                id: progressBar

                anchors.verticalCenter: parent.verticalCenter
                width: 420
                height: 28
                color: banner.completed ? Theme.gold : Theme.violet
                minimum: 0
            }
            Heading {
                id: progress

                anchors.verticalCenter: parent.verticalCenter
                width: 240
                size: Theme.sizeSubheading
            }
        }
    }
    Column {
        x: banner.width - 420
        y: 30
        width: 300
        spacing: 4

        Label {
            width: parent.width
            height: 40
            size: Theme.sizeTiny
            color: Theme.textSoft
            textKey: "MISSION_EventEndsIn"
        }
        Heading {
            id: timer

            width: parent.width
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
    IconButton {
        id: info

        x: banner.width - width - 28
        y: 28
        icon: "info_outline"
    }
    Panel {
        id: infoPanel

        x: banner.width - width - 20
        y: banner.height + 12
        z: 5
        width: 760
        height: 170
        visible: banner.infoShown > 0
        opacity: banner.infoShown
        border.color: Theme.violet

        Label {
            id: infoText

            anchors.fill: parent
            anchors.margins: 24
            size: Theme.sizeSmall
        }
    }
    Animator {
        id: animator

        states: [{
                "name": "Running"
            }, {
                "name": "SkyHigh"
            }, {
                "name": "Complete"
            }]
        moreLayers: [{
                "states": [{
                        "name": "InfoHidden"
                    }, {
                        "name": "ShowInfo",
                        "length": 0.25
                    }, {
                        "name": "HideInfo",
                        "length": 0.2
                    }],
                "transitions": [{
                        "from": "HideInfo",
                        "to": "InfoHidden"
                    }]
            }]
    }
    Behaviour {
        type: "TargetedMissionsBannerBehaviour"
        fields: ({
                "_eventTitle": title,
                "_eventSubtitle": subtitle,
                "_eventProgress": progress,
                "_eventInfoText": infoText,
                "_eventImage_1": car,
                "_eventImage_2": background1,
                "_eventImage_3": background2,
                "_animator": animator,
                "_progressBar": progressBar,
                "_timer": timer,
                "_infoButton": info,
                "_infoPanel": infoPanel
            })
    }
}
