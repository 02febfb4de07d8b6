import QtQuick
import Engine
import Kit
import "../effects"
import "../../ar"

// The AR screen over the camera's view of the room: the welcome, the gesture tutorial, the guidance while the phone
// finds a surface and the player places the car, and the play controls once it stands there.
Screen {
    id: screen

    readonly property real playShown: guide.phase("PlayScreen_Enter", guide.state === "PlayScreen_Exit" ? 1 - guide.phase("PlayScreen_Exit") : 1)

    component Banner: Rectangle {
        property alias textKey: words.textKey
        property alias icon: sign.name
        property color accent: Theme.teal
        readonly property real naturalWidth: words.implicitWidth + 200

        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(1300, naturalWidth)
        height: Math.max(112, words.implicitHeight + 56)
        radius: height / 2
        color: Theme.alpha(Theme.night, 0.82)
        border.color: accent
        border.width: 3

        Icon {
            id: sign
            x: 40
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.sizeSubheading
            color: parent.accent
        }
        Label {
            id: words
            x: 110
            width: parent.width - 150
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
        }
    }
    // Its text takes what the column leaves it beside the icon.
    component GuideRow: Row {
        property alias icon: glyph.name
        property alias textKey: words.textKey
        width: parent.width
        spacing: Theme.gap

        Rectangle {
            width: 96
            height: 96
            radius: 48
            color: Theme.panelRaised
            Icon {
                id: glyph
                anchors.centerIn: parent
                size: 56
                color: Theme.teal
            }
        }
        Label {
            id: words
            objectName: "words"
            width: parent.width - 96 - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            wrapMode: Text.WordWrap
        }
    }
    component PlayButton: Button {
        width: 360
        height: Theme.buttonHeight
        secondary: true
    }

    Animator {
        id: guide
        states: [{
                "name": "Idle"
            }, {
                "name": "Welcome_Exit",
                "length": 0.3
            }, {
                "name": "FindingPlanes_Enter",
                "length": 0.35
            }, {
                "name": "PlaceCar_Enter",
                "length": 0.35
            }, {
                "name": "RotateCar_Enter",
                "length": 0.35
            }, {
                "name": "PlayScreen_Enter",
                "length": 0.35
            }, {
                "name": "PlayScreen_Exit",
                "length": 0.3
            }]
        moreLayers: [{
                "states": [{
                        "name": "Idle"
                    }]
            }, {
                "states": [{
                        "name": "Idle"
                    }, {
                        "name": "TooClose_Enter",
                        "length": 0.3
                    }, {
                        "name": "TooClose_Exit",
                        "length": 0.25
                    }]
            }]
    }

    // The spot that placement aims at.
    Item {
        id: aim
        visible: placement.visible || finding.visible
        anchors.centerIn: parent
        width: 120
        height: 120
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Theme.clear
            border.color: Theme.alpha(Theme.text, 0.85)
            border.width: 4
        }
        Rectangle {
            anchors.centerIn: parent
            width: 14
            height: 14
            radius: 7
            color: Theme.teal
        }
    }

    Item {
        id: welcome
        anchors.fill: parent
        opacity: 1 - guide.phase("Welcome_Exit")

        Rectangle {
            anchors.fill: parent
            color: Theme.alpha(Theme.night, 0.55)
        }
        Panel {
            anchors.centerIn: parent
            width: 1040
            height: welcomeColumn.height + 2 * Theme.margin
            blocks: true

            Column {
                id: welcomeColumn
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Heading {
                    width: parent.width
                    centered: true
                    textKey: "ARScreen_Title"
                    size: Theme.sizeHeading
                }
                GuideRow {
                    objectName: "ARWarning1"
                    icon: "warning"
                    textKey: "ARScreen_Warning_1"
                }
                GuideRow {
                    objectName: "ARWarning2"
                    icon: "wb_sunny"
                    textKey: "ARScreen_Warning_2"
                }
                Button {
                    id: start
                    objectName: "ARStart"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    height: Theme.buttonHeight
                    textKey: "ARScreen_Start"
                }
            }
        }
    }

    Item {
        id: tutorial
        anchors.fill: parent
        opacity: 1 - tutorialAnimator.phase("Exit")

        Animator {
            id: tutorialAnimator
            states: [{
                    "name": "Idle"
                }, {
                    "name": "Exit",
                    "length": 0.4
                }, {
                    "name": "Gone"
                }]
            transitions: [{
                    "from": "Exit",
                    "to": "Gone"
                }]
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.alpha(Theme.night, 0.55)
        }
        Panel {
            anchors.centerIn: parent
            width: 1040
            height: tutorialColumn.height + 2 * Theme.margin
            blocks: true

            Column {
                id: tutorialColumn
                x: Theme.margin
                y: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Heading {
                    width: parent.width
                    centered: true
                    textKey: "ARScreen_GestureTitle"
                    size: Theme.sizeHeading
                }
                GuideRow {
                    icon: "screen_rotation"
                    textKey: "ARScreen_GestureLook"
                }
                GuideRow {
                    icon: "touch_app"
                    textKey: "ARScreen_GestureTurn"
                }
                GuideRow {
                    icon: "zoom_out_map"
                    textKey: "ARScreen_GesturePinch"
                }
                Button {
                    objectName: "ARGestureDone"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420
                    height: Theme.buttonHeight
                    textKey: "ARScreen_GestureGo"
                }
            }
        }
    }

    Item {
        id: finding
        anchors.fill: parent
        opacity: guide.phase("FindingPlanes_Enter", 1)

        Banner {
            y: parent.height - height - 90 + 60 * (1 - finding.opacity)
            icon: "search"
            textKey: "ARScreen_FindingPlanes"
        }
    }
    Item {
        id: placement
        anchors.fill: parent
        opacity: guide.phase("PlaceCar_Enter", 1)

        Banner {
            y: parent.height - height - 240 + 60 * (1 - placement.opacity)
            icon: "touch_app"
            textKey: "ARScreen_TapForPosition"
        }
        Button {
            id: place
            objectName: "ARPlace"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 90
            width: 420
            height: Theme.buttonHeight
            icon: "place"
            textKey: "ARScreen_LoadCar"
        }
    }
    Item {
        id: rotation
        anchors.fill: parent
        opacity: guide.phase("RotateCar_Enter", 1)

        Banner {
            y: parent.height - height - 90
            icon: "threesixty"
            textKey: "ARScreen_RotateCar"
        }
    }

    Item {
        id: play
        anchors.fill: parent
        opacity: screen.playShown

        Column {
            x: screen.width - width - Theme.margin + 200 * (1 - screen.playShown)
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 40
            spacing: Theme.gapSmall

            PlayButton {
                id: animOne
                objectName: "ARAnimOne"
                icon: "all_inclusive"
                textKey: "ARScreen_AnimOne"
            }
            PlayButton {
                id: animTwo
                objectName: "ARAnimTwo"
                icon: "donut_large"
                textKey: "ARScreen_AnimTwo"
            }
            PlayButton {
                id: animThree
                objectName: "ARAnimThree"
                icon: "whatshot"
                textKey: "ARScreen_AnimThree"
            }
        }
        Row {
            x: Theme.margin - 200 * (1 - screen.playShown)
            y: parent.height - height - 60
            spacing: Theme.gapSmall

            PlayButton {
                id: reset
                objectName: "ARReset"
                width: 260
                icon: "open_with"
                textKey: "ARScreen_Reset"
            }
            PlayButton {
                id: stats
                objectName: "ARStats"
                width: 260
                icon: "insert_chart"
                textKey: "ARScreen_Card"
            }
            PlayButton {
                id: info
                objectName: "ARInfo"
                width: 260
                icon: "style"
                textKey: "ARScreen_Info"
            }
            PlayButton {
                id: steps
                objectName: "ARSizeSteps"
                width: 340
                icon: "linear_scale"
                textKey: "ARScreen_SizeSteps"
            }
            Rectangle {
                id: scaleSteps
                width: 260
                height: Theme.buttonHeight
                radius: Theme.radius
                color: Theme.alpha(Theme.night, 0.8)
                border.color: Theme.line
                border.width: 2
                Row {
                    anchors.centerIn: parent
                    spacing: 12
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "straighten"
                        size: Theme.sizeSubheading
                        color: Theme.teal
                    }
                    Heading {
                        id: scaleText
                        anchors.verticalCenter: parent.verticalCenter
                        size: Theme.sizeSubheading
                    }
                }
            }
        }
    }
    IconButton {
        id: photo
        objectName: "ARPhoto"
        x: screen.width - width - Theme.margin - 124
        y: 200
        width: 124
        icon: "photo_camera"
        color: Theme.magenta
    }
    Button {
        id: changeCar
        objectName: "ARChangeCar"
        x: 200
        y: 28
        width: 380
        height: 88
        secondary: true
        icon: "directions_car"
        textKey: "ARScreen_ChangeCar"
    }

    // Along the top, right of the car button: the car's card keeps below the top bar, so the message never hides
    // behind it.
    Item {
        id: tooSmall
        anchors.fill: parent
        Banner {
            anchors.horizontalCenter: undefined
            x: changeCar.x + changeCar.width + Theme.gap
            y: 8
            width: Math.min(parent.width - x - 200, naturalWidth)
            icon: "crop_free"
            accent: Theme.gold
            textKey: "ARScreen_AreaTooSmall"
        }
    }
    Item {
        id: tooClose
        anchors.fill: parent
        readonly property real shown: guide.current.length > 2 && guide.current[2].state === "TooClose_Exit" ? 1 - guide.current[2].time : guide.current.length > 2 && guide.current[2].state === "TooClose_Enter" ? Math.min(1, guide.current[2].time) : 1
        opacity: shown
        Banner {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -260
            icon: "pan_tool"
            accent: Theme.magenta
            textKey: "ARScreen_ObjectTooClose"
        }
    }

    Behaviour {
        id: canvasGroup
        type: "CanvasGroup"
    }
    ScreenFlash {
        id: flash
        z: 20
    }
    Component {
        id: hologram
        ARCarHologramParent {
        }
    }
    Component {
        id: dropBox
        ARDropBox {
        }
    }
    Behaviour {
        type: "ARScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "ARWelcomeScreen": welcome,
                "ARFindingPlanesScreen": finding,
                "ARPlacementScreen": placement,
                "ARRotationScreen": rotation,
                "ARScaleScreen": play,
                "ARPlaneTooSmallForScaleScreen": tooSmall,
                "ArObjectTooCloseScreen": tooClose,
                "GestureTutorial": tutorial,
                "ChangeCarButton": changeCar,
                "ArStartSessionButton": start,
                "BuildARCarButton": place,
                "RemoveWorldSpaceUI": stats,
                "ResetARStateButton": reset,
                "CameraTakePicturebutton": photo,
                "DebugToggleScaleStyle": steps,
                "AnimButtonOne": animOne,
                "AnimButtonTwo": animTwo,
                "AnimButtonThree": animThree,
                "BaseballCardButton": info,
                "ScreenAnimator": guide,
                "ScreenCanvasGroup": canvasGroup,
                "ScaleText": scaleText,
                "ScaleStepsPanel": scaleSteps,
                "ScreenFlash": flash,
                "ARPlaneTooSmallDisplayTime": 5,
                "ARCarScaleInfo": [{
                        "_arCarUniformScale": 0.028,
                        "_arCarScaleTime": 0.8,
                        "_uiUniformScale": [0.01, 0.01],
                        "_uiOffset": [2.8, 1.4, 0],
                        "_scaleUIValue": "ARScreen_SizeToy",
                        "_cameraLightRange": 2,
                        "_cameraLightIntensity": 0.9,
                        "_carLightRange": 50,
                        "_carLightIntensity": 1
                    }, {
                        "_arCarUniformScale": 0.12,
                        "_arCarScaleTime": 1,
                        "_uiUniformScale": [0.01, 0.01],
                        "_uiOffset": [2.8, 1.4, 0],
                        "_scaleUIValue": "ARScreen_SizeBig",
                        "_cameraLightRange": 4,
                        "_cameraLightIntensity": 1,
                        "_carLightRange": 60,
                        "_carLightIntensity": 1.1
                    }, {
                        "_arCarUniformScale": 0.18,
                        "_arCarScaleTime": 1.2,
                        "_uiUniformScale": [0.01, 0.01],
                        "_uiOffset": [2.8, 1.4, 0],
                        "_scaleUIValue": "ARScreen_SizeHuge",
                        "_cameraLightRange": 6,
                        "_cameraLightIntensity": 1.1,
                        "_carLightRange": 80,
                        "_carLightIntensity": 1.2
                    }],
                "CarHologramObject": hologram,
                "CarDropBoxObject": dropBox,
                "ARCarAnimator": "ar/ARCarAnimator",
                "ArRootAnimator": "ar/ARRootAnimator"
            })
    }
}
