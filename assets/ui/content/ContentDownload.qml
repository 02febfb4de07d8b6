import QtQuick
import Engine
import Kit
import "../widgets"

// The body of both download screens: a car that drives through the gate as the download proceeds.
Item {
    id: flow

    property string subHeaderKey
    property real shown: 1
    readonly property real progress: fill.width / track.width
    readonly property bool running: !download.interactable

    anchors.fill: parent

    Item {
        Scene.sealed: true
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 - 420
        width: 1920
        height: 620

        Glow {
            x: 900
            y: -100
            width: 1100
            height: 800
            color: Theme.alpha(Theme.teal, flow.running ? 0.4 + 0.1 * Math.sin(Game.time * 6) : 0.28)
        }
        Picture {
            x: -640
            y: 470
            width: 3200
            height: 170
            sprite: "ui/art/brand/track_straight"
        }
        Portal {
            id: gate

            x: 1240
            width: 490
            height: 630
            depth: 0

            Picture {
                x: 160 + 960 * flow.progress - 400 * (1 - flow.shown) - gate.x
                y: 320 + (flow.running ? 2 * Math.sin(Game.time * 24) : 0)
                width: 840
                height: 240
                sprite: "ui/art/brand/hero_car"
            }
        }
    }
    Column {
        x: (parent.width - track.width) / 2 - 200 * (1 - flow.shown)
        y: parent.height / 2 - 400
        width: 1000
        spacing: Theme.gapSmall

        Chip {
            textKey: "CMS_Download_Tag"
        }
        Heading {
            id: header

            width: parent.width
            size: Theme.sizeTitle
            textKey: "CMS_Download_Title"
        }
        Label {
            id: subHeader

            width: 900
            height: 96
            color: Theme.textSoft
            textKey: flow.subHeaderKey
        }
    }
    Item {
        id: track

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 270
        width: 1560
        height: 36

        Bar {
            Scene.sealed: true
            anchors.fill: parent
            value: flow.progress
        }
        Item {
            id: fill

            height: parent.height
        }
        Behaviour {
            type: "SlicedProgressBar"
            fields: ({
                    "_childRect": fill,
                    "AnimationSpeed": 2.5,
                    "_minSize": 0
                })
        }
    }
    // While the bar stands still, so that a quiet server does not look like a game that has stopped.
    Label {
        id: waitingForServer
        objectName: "waitingForServer"

        Scene.active: false
        anchors.horizontalCenter: track.horizontalCenter
        anchors.bottom: track.top
        anchors.bottomMargin: Theme.gapSmall
        color: Theme.textSoft
        textKey: "CMS_Download_Waiting"
    }
    Row {
        id: buttons

        anchors.horizontalCenter: parent.horizontalCenter
        y: track.y + track.height + 56
        spacing: Theme.gap

        Button {
            id: skip

            secondary: true
            textKey: "CMS_Download_Skip"
        }
        Button {
            id: download

            width: 620
            icon: "file_download"
        }
    }
    // In place of the buttons while what arrived is put in place.
    Spinner {
        id: installing
        objectName: "installing"

        Scene.active: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: buttons.y
        width: 110
    }
    Behaviour {
        type: "CMSDownloadFlowHelper"
        fields: ({
                "InstallingIcon": installing,
                "WaitingNote": waitingForServer,
                "ProgressBar": track,
                "DownloadButton": download,
                "SkipButton": skip,
                "ButtonText": download
            })
    }
}
