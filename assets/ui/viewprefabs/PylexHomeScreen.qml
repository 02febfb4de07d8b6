import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The heads-up over the garage: home at the top left, settings at the top right, the portal's battery between them,
// the car wash and the wheel change at the bottom left, the race and the dino battle at the bottom right, and two
// invisible halves of the screen that hold the car wash's arms.
Screen {
    id: screen

    // A round button that pops in and out with its own animator, with a caption under it.
    component HudButton: Item {
        id: hud
        property string icon
        property color color: Theme.panelRaised
        property string captionLocId
        readonly property alias button: press
        readonly property alias animator: showHide

        width: 200
        height: 220
        opacity: showHide.shown
        scale: 0.6 + 0.4 * showHide.shown

        // Dimmed, it lets a press through to the garage below, so that touching it wakes an idle garage.
        IconButton {
            id: press
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            icon: hud.icon
            color: hud.color
            enabled: interactable
            sound: ""
            PylexClickSound {
            }
        }
        PylexText {
            y: 158
            width: parent.width
            height: 56
            centered: true
            size: Theme.sizeSmall
            font.family: Theme.headingFont
            font.weight: Font.Bold
            pylexLocId: hud.captionLocId
            visible: hud.captionLocId !== ""
        }
        PylexShowHide {
            id: showHide
        }
    }
    // The panel behind a group of buttons, sliding in from its side.
    component Backing: Item {
        id: backing
        property real from: 0
        readonly property alias animator: showHide

        opacity: showHide.shown
        Slant {
            Scene.sealed: true
            x: backing.from * (1 - showHide.shown)
            width: backing.width
            height: backing.height
            color: "#C016245A"
            borderColor: Theme.line
            borderWidth: 3
        }
        PylexShowHide {
            id: showHide
        }
    }

    // Beneath everything: the left and right halves that hold the car wash's arms while pressed.
    PointerArea {
        id: leftArm
        width: parent.width / 2
        height: parent.height
        Behaviour {
            type: "PylexUINonDrawingGraphic"
        }
        Behaviour {
            type: "PylexUIHoldBehaviour"
        }
    }
    PointerArea {
        id: rightArm
        x: parent.width / 2
        width: parent.width / 2
        height: parent.height
        Behaviour {
            type: "PylexUINonDrawingGraphic"
        }
        Behaviour {
            type: "PylexUIHoldBehaviour"
        }
    }

    Backing {
        id: homeBacking
        x: -60
        y: Theme.gap
        width: 320
        height: 250
        from: -320
    }
    HudButton {
        id: home
        x: Theme.margin - 20
        y: Theme.gap + 16
        icon: "home"
        color: Theme.teal
    }
    Backing {
        id: settingsBacking
        x: parent.width - 260
        y: Theme.gap
        width: 320
        height: 250
        from: 320
    }
    HudButton {
        id: settings
        x: parent.width - Theme.margin - 180
        y: Theme.gap + 16
        icon: "settings"
    }

    // The portal's battery: four pips, and a warning once they are gone.
    Item {
        id: battery
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap + 20
        width: 300
        height: 110
        opacity: batteryShowHide.shown

        Panel {
            anchors.fill: parent
            Row {
                anchors.centerIn: parent
                spacing: 14
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "sensors"
                    size: 56
                    color: Theme.teal
                }
                Rectangle {
                    id: pip0
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 50
                    radius: 6
                    color: Theme.good
                    Behaviour {
                        type: "Image"
                    }
                }
                Rectangle {
                    id: pip1
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 50
                    radius: 6
                    color: Theme.good
                    Behaviour {
                        type: "Image"
                    }
                }
                Rectangle {
                    id: pip2
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 50
                    radius: 6
                    color: Theme.good
                    Behaviour {
                        type: "Image"
                    }
                }
                Rectangle {
                    id: pip3
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 50
                    radius: 6
                    color: Theme.good
                    Behaviour {
                        type: "Image"
                    }
                }
                Icon {
                    id: critical
                    anchors.verticalCenter: parent.verticalCenter
                    name: "battery_alert"
                    size: 56
                    color: Theme.bad
                }
            }
        }
        PylexShowHide {
            id: batteryShowHide
        }
    }

    Backing {
        id: carWashWheelChangeBacking
        x: -60
        y: parent.height - 300
        width: 600
        height: 280
        from: -600
    }
    Row {
        x: Theme.margin - 20
        y: parent.height - 270
        spacing: Theme.gapSmall
        HudButton {
            id: carWash
            icon: "local_car_wash"
            color: Theme.blue
            captionLocId: "HOME_CAR_WASH"
        }
        HudButton {
            id: wheelChange
            icon: "tire_repair"
            color: Theme.orange
            captionLocId: "HOME_WHEEL_CHANGE"
        }
    }
    Backing {
        id: dinoBattleRaceBacking
        x: parent.width - 540
        y: parent.height - 300
        width: 600
        height: 280
        from: 600
    }
    Row {
        x: parent.width - Theme.margin - 420
        y: parent.height - 270
        spacing: Theme.gapSmall
        HudButton {
            id: race
            icon: "sports_score"
            color: Theme.magenta
            captionLocId: "HOME_RACE"
        }
        HudButton {
            id: dinoBattle
            icon: "pets"
            color: Theme.good
            captionLocId: "HOME_DINO_BATTLE"
        }
    }

    Behaviour {
        type: "PylexHomeScreenViewBehaviour"
        fields: ({
                "_homeButtonData": {
                    "Button": home.button,
                    "Animator": home.animator
                },
                "_carWashButtonData": {
                    "Button": carWash.button,
                    "Animator": carWash.animator
                },
                "_wheelChangeButtonData": {
                    "Button": wheelChange.button,
                    "Animator": wheelChange.animator
                },
                "_dinoBattleButtonData": {
                    "Button": dinoBattle.button,
                    "Animator": dinoBattle.animator
                },
                "_raceButtonData": {
                    "Button": race.button,
                    "Animator": race.animator
                },
                "_settingsButtonData": {
                    "Button": settings.button,
                    "Animator": settings.animator
                },
                "_homeBackingData": {
                    "Animator": homeBacking.animator
                },
                "_carWashWheelChangeBackingData": {
                    "Animator": carWashWheelChangeBacking.animator
                },
                "_dinoBattleRaceBackingData": {
                    "Animator": dinoBattleRaceBacking.animator
                },
                "_settingsBackingData": {
                    "Animator": settingsBacking.animator
                },
                "_batteryIndicator": {
                    "Animator": batteryShowHide,
                    "PipImageList": [pip0, pip1, pip2, pip3],
                    "Critical": critical
                },
                "_carWashInvisibleLeftButton": leftArm,
                "_carWashInvisibleRightButton": rightArm
            })
    }
}
