import QtQuick
import Engine
import Kit
import "../race"
import "../widgets"

// The race's heads-up display over the 3D view.
Screen {
    id: screen

    Item {
        id: hud
        objectName: "RaceHud"
        anchors.fill: parent
        Scene.active: false

        ScrapeVignette {
            id: leftVignette
            objectName: "LeftVignette"
            anchors.left: parent.left
        }
        ScrapeVignette {
            id: rightVignette
            objectName: "RightVignette"
            anchors.right: parent.right
            mirrored: true
        }
        Column {
            x: Theme.margin
            y: Theme.margin - 24
            spacing: 8

            Heading {
                id: trackName
                objectName: "TrackName"
                width: 620
                height: 68
                localised: true
                size: Theme.sizeSubheading
            }
            RestrictionIcons {
                id: restrictions
                height: 64
            }
        }
        RacePositionLine {
            id: position
            objectName: "RacePosition"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.margin - 40
        }
        Heading {
            id: countdown
            objectName: "Countdown"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -140
            size: Theme.sizeHero * 1.6
            color: Theme.gold
            localised: true
            style: Text.Outline
            styleColor: Theme.night
        }
        Item {
            id: boostPrompt
            objectName: "BoostPrompt"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 360
            width: 700
            height: 100
            Scene.active: false

            Slant {
                anchors.fill: parent
                color: Theme.alpha(Theme.magenta, 0.9)
            }
        }
        Heading {
            id: boostNow
            objectName: "BoostNow"
            anchors.centerIn: boostPrompt
            size: Theme.sizeHeading
            localised: true
            Scene.active: false
        }
        SteeringHint {
            id: steerLeft
            objectName: "SteerLeftHint"
            x: Theme.margin
            y: parent.height - height - Theme.margin
            icon: "chevron_left"
        }
        SteeringHint {
            id: steerRight
            objectName: "SteerRightHint"
            x: parent.width - width - Theme.margin
            y: parent.height - height - Theme.margin
            icon: "chevron_right"
        }
        Speedometer {
            id: speedo
            objectName: "Speedometer"
            x: parent.width - width - Theme.margin - 150
            y: parent.height - height - Theme.margin + 8
        }
        BoosterCounter {
            id: boosters
            objectName: "Boosters"
            x: Theme.margin + 150
            y: parent.height - height - Theme.margin + 8
        }
    }
    Item {
        id: rival
        objectName: "RivalIndicator"
        anchors.fill: parent
        Scene.active: false

        Behaviour {
            type: "RivalPositionIndicatorBehaviour"
            fields: ({
                    "_indicatorTemplate": marker,
                    "_distanceToSizeInView": [[5, 1.2], [60, 0.8], [200, 0.5]],
                    "_distanceToSizeOutsideView": [[5, 1], [100, 0.6]],
                    "_distanceToAlphaOutsideView": [[5, 1], [100, 0.4]],
                    "_flashingDistance": 25
                })
        }
        Component {
            id: marker
            RivalMarker {
            }
        }
    }
    RaceTutorial {
        id: tutorial
        objectName: "RaceTutorial"
        anchors.fill: parent
    }
    Behaviour {
        type: "RaceScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_raceUIParent": hud,
                "_rivalIndicator": rival,
                "_countdown": countdown,
                "_boostButtonRight": boosters.button,
                "leftVignette": leftVignette.image,
                "rightVignette": rightVignette.image,
                "leftSteeringIndicator": steerLeft.image,
                "rightSteeringIndicator": steerRight.image,
                "playerIndicator": position.playerMarker,
                "opponentIndicator": position.opponentMarker,
                "posLabel": position.suffix,
                "playerPosLabel": position.place,
                "outOfLabel": position.outOf,
                "posLeftMarker": position.startEnd,
                "posRighttMarker": position.finishEnd,
                "boostVisuals": boostPrompt,
                "boostInstruction": boostNow,
                "_ftue_BaseLayerBehaviour": tutorial,
                "_trackName": trackName,
                "_trackRestrictionIcon": restrictions
            })
    }
}
