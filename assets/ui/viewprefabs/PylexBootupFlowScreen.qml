import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The garage play-set experience's boot flow: one card at a time for the phone's volume, the portal's connection and
// firmware, the game's content, the first-time slates and the first car.
Screen {
    id: screen

    // One card of the flow: a big icon at the left, a title, a text and a row of buttons; it slides up as it shows.
    component FlowPanel: Item {
        id: panel
        property string icon
        // A picture in place of the icon, such as the portal's own, with `icon` as a badge at its corner.
        property string sprite
        property color glow: Theme.teal
        property string titleLocId
        property string bodyLocId
        default property alias buttons: buttonRow.data
        property alias extra: extraArea.data
        readonly property alias animator: showHide

        anchors.fill: parent
        Scene.active: false
        opacity: showHide.shown

        Panel {
            id: card
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 60 * (1 - showHide.shown)
            width: 1360
            height: 640

            Rectangle {
                x: Theme.gap * 2
                y: Theme.gap * 2
                width: 300
                height: 300
                radius: 150
                color: Theme.well
                border.color: panel.glow
                border.width: 6
                Icon {
                    anchors.centerIn: parent
                    name: panel.icon
                    size: 180
                    color: panel.glow
                    visible: panel.sprite === ""
                }
                Picture {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -8
                    width: 200
                    height: 200
                    sprite: panel.sprite
                    visible: panel.sprite !== ""
                }
                Rectangle {
                    x: parent.width - width + 8
                    y: parent.height - height + 8
                    width: 112
                    height: 112
                    radius: 56
                    color: Theme.well
                    border.color: panel.glow
                    border.width: 6
                    visible: panel.sprite !== ""
                    Icon {
                        anchors.centerIn: parent
                        name: panel.icon
                        size: 72
                        color: panel.glow
                    }
                }
            }
            Column {
                x: 300 + Theme.gap * 4
                y: Theme.gap * 2
                width: card.width - x - Theme.gap * 2
                spacing: Theme.gap
                PylexText {
                    width: parent.width
                    height: 130
                    size: Theme.sizeHeading
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    pylexLocId: panel.titleLocId
                    visible: panel.titleLocId !== ""
                }
                PylexText {
                    width: parent.width
                    height: 170
                    size: Theme.sizeBody
                    color: Theme.textSoft
                    pylexLocId: panel.bodyLocId
                    visible: panel.bodyLocId !== ""
                }
                Item {
                    id: extraArea
                    width: parent.width
                    height: 60
                }
            }
            Row {
                id: buttonRow
                anchors.right: parent.right
                anchors.rightMargin: Theme.gap * 2
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.gap * 2
                spacing: Theme.gap
                layoutDirection: Qt.RightToLeft
            }
        }
        PylexShowHide {
            id: showHide
        }
    }

    // The flow's backdrop, which keeps presses from the garage's controls below it while a card or slate shows.
    Rectangle {
        Scene.sealed: true
        anchors.fill: parent
        anchors.margins: -400
        MouseArea {
            anchors.fill: parent
            onWheel: wheel => wheel.accepted = true
        }
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "#E0060A1F"
            }
            GradientStop {
                position: 1
                color: "#F0180A3A"
            }
        }
    }
    Heading {
        x: Theme.margin
        y: Theme.margin
        width: 900
        text: "Pylex garage"
        size: Theme.sizeTitle
        color: Theme.teal
    }

    FlowPanel {
        id: setVolume
        icon: "volume_up"
        titleLocId: "BOOTUP_SET_VOLUME_TITLE"
        bodyLocId: "BOOTUP_SET_VOLUME_BODY"
        PylexButton {
            id: volumeContinue
            pylexLocId: "BOOTUP_CONTINUE"
        }
    }
    FlowPanel {
        id: connect
        icon: "bluetooth_searching"
        titleLocId: "BOOTUP_CONNECT_TITLE"
        bodyLocId: "BOOTUP_CONNECT_BODY"
        extra: Spinner {
            width: 60
            height: 60
        }
        PylexButton {
            id: skipConnect
            secondary: true
            pylexLocId: "BOOTUP_PLAY_WITHOUT_PORTAL"
        }
    }
    FlowPanel {
        id: connected
        icon: "bluetooth_connected"
        glow: Theme.good
        titleLocId: "BOOTUP_CONNECTED_TITLE"
        bodyLocId: "BOOTUP_CONNECTED_BODY"
    }
    FlowPanel {
        id: needsUpdate
        sprite: "pylex/ui/art/portal"
        icon: "download"
        glow: Theme.gold
        titleLocId: "BOOTUP_NEEDS_UPDATE_TITLE"
        bodyLocId: "BOOTUP_NEEDS_UPDATE_BODY"
        PylexButton {
            id: updateButton
            color: Theme.gold
        }
        PylexButton {
            id: skipUpdate
            secondary: true
            pylexLocId: "BOOTUP_PLAY_WITHOUT_PORTAL"
        }
    }
    FlowPanel {
        id: updating
        sprite: "pylex/ui/art/portal"
        icon: "downloading"
        glow: Theme.gold
        titleLocId: "BOOTUP_UPDATING_TITLE"
        bodyLocId: "BOOTUP_UPDATING_BODY"
        extra: PylexFillBar {
            id: updateBar
            width: 820
            color: Theme.gold
        }
    }
    FlowPanel {
        id: updateDone
        sprite: "pylex/ui/art/portal"
        icon: "task_alt"
        glow: Theme.good
        titleLocId: "BOOTUP_UPDATE_DONE_TITLE"
        bodyLocId: "BOOTUP_UPDATE_DONE_BODY"
    }
    FlowPanel {
        id: updateFailed
        sprite: "pylex/ui/art/portal"
        icon: "sync_problem"
        glow: Theme.bad
        titleLocId: "BOOTUP_UPDATE_FAILED_TITLE"
        bodyLocId: "BOOTUP_UPDATE_FAILED_BODY"
        PylexButton {
            id: retryUpdate
            pylexLocId: "BOOTUP_RETRY"
        }
    }
    FlowPanel {
        id: scanCar
        icon: "directions_car"
        glow: Theme.magenta
        titleLocId: "BOOTUP_SCAN_CAR_TITLE"
        bodyLocId: "BOOTUP_SCAN_CAR_BODY"
        PylexButton {
            id: skipScan
            secondary: true
            pylexLocId: "BOOTUP_SKIP"
        }
    }
    FlowPanel {
        id: checkGameData
        icon: "cloud_sync"
        titleLocId: "BOOTUP_CHECK_GAME_DATA_TITLE"
        bodyLocId: "BOOTUP_CHECK_GAME_DATA_BODY"
        PylexButton {
            id: checkContinue
            pylexLocId: "BOOTUP_CHECK"
        }
        PylexButton {
            id: skipCheck
            secondary: true
            pylexLocId: "BOOTUP_SKIP"
        }
    }
    FlowPanel {
        id: checkingGameData
        icon: "cloud"
        titleLocId: "BOOTUP_CHECKING_GAME_DATA_TITLE"
        extra: Icon {
            id: checkingSpinner
            name: "autorenew"
            size: 60
            color: Theme.teal
        }
    }
    FlowPanel {
        id: startGameData
        icon: "cloud_download"
        titleLocId: "BOOTUP_START_GAME_DATA_TITLE"
        bodyLocId: "BOOTUP_START_GAME_DATA_BODY"
        PylexButton {
            id: startContinue
        }
        PylexButton {
            id: skipStart
            secondary: true
            pylexLocId: "BOOTUP_NOT_NOW"
        }
    }
    FlowPanel {
        id: downloadingGameData
        icon: "downloading"
        titleLocId: "BOOTUP_DOWNLOADING_TITLE"
        extra: PylexFillBar {
            id: downloadBar
            width: 820
        }
    }
    FlowPanel {
        id: failedGameData
        icon: "cloud_off"
        glow: Theme.bad
        titleLocId: "BOOTUP_FAILED_GAME_DATA_TITLE"
        bodyLocId: "BOOTUP_FAILED_GAME_DATA_BODY"
        PylexButton {
            id: failedContinue
            pylexLocId: "BOOTUP_CONTINUE"
        }
    }

    // The first-time slates: a picture that comes and goes with each slate, and a button that comes back once the
    // slate's voice line has been said.
    Item {
        id: ftue
        anchors.fill: parent
        Scene.active: false

        Picture {
            id: ftueImage
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -110
            width: 600
            height: 600
            opacity: slateShowHide.shown
            scale: 0.85 + 0.15 * slateShowHide.shown
            Behaviour {
                type: "Image"
            }
        }
        PylexText {
            id: ftueCaption
            anchors.horizontalCenter: parent.horizontalCenter
            y: 770
            width: 1400
            height: 100
            centered: true
            size: Theme.sizeSubheading
            opacity: slateShowHide.shown
        }
        PylexButton {
            id: ftueButton
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            width: 520
            opacity: buttonShowHide.shown
            pylexLocId: "FTUE_BUTTON_NEXT"
        }
        PylexShowHide {
            id: slateShowHide
            follows: true
        }
        Item {
            PylexShowHide {
                id: buttonShowHide
                follows: true
            }
        }
        Item {
            PylexShowHide {
                id: ftueShowHide
            }
        }
    }

    Behaviour {
        type: "PylexBootupFlowScreenViewBehaviour"
        fields: ({
                "_screenPanelDataList": [{
                        "Id": "SET_VOLUME",
                        "RootObject": setVolume,
                        "EntryExitAnimator": setVolume.animator,
                        "StartVOIdList": {
                            "IdList": ["SetVolume"]
                        }
                    }, {
                        "Id": "CONNECT",
                        "RootObject": connect,
                        "EntryExitAnimator": connect.animator,
                        "StartVOIdList": {
                            "IdList": ["ConnectPortal"]
                        }
                    }, {
                        "Id": "CONNECTED",
                        "RootObject": connected,
                        "EntryExitAnimator": connected.animator,
                        "StartVOIdList": {
                            "IdList": ["PortalConnected"]
                        }
                    }, {
                        "Id": "NEEDS_UPDATE",
                        "RootObject": needsUpdate,
                        "EntryExitAnimator": needsUpdate.animator
                    }, {
                        "Id": "UPDATING",
                        "RootObject": updating,
                        "EntryExitAnimator": updating.animator
                    }, {
                        "Id": "UPDATE_SUCESSFUL",
                        "RootObject": updateDone,
                        "EntryExitAnimator": updateDone.animator
                    }, {
                        "Id": "UPDATE_FAILED",
                        "RootObject": updateFailed,
                        "EntryExitAnimator": updateFailed.animator
                    }, {
                        "Id": "SCAN_CAR",
                        "RootObject": scanCar,
                        "EntryExitAnimator": scanCar.animator,
                        "StartVOIdList": {
                            "IdList": ["ScanCar"]
                        }
                    }, {
                        "Id": "FTUE_SLATE",
                        "RootObject": ftue,
                        "EntryExitAnimator": ftueShowHide
                    }, {
                        "Id": "CHECK_GAME_DATA",
                        "RootObject": checkGameData,
                        "EntryExitAnimator": checkGameData.animator
                    }, {
                        "Id": "CHECKING_GAME_DATA",
                        "RootObject": checkingGameData,
                        "EntryExitAnimator": checkingGameData.animator
                    }, {
                        "Id": "START_GAME_DATA",
                        "RootObject": startGameData,
                        "EntryExitAnimator": startGameData.animator
                    }, {
                        "Id": "DOWNLOADING_GAME_DATA",
                        "RootObject": downloadingGameData,
                        "EntryExitAnimator": downloadingGameData.animator
                    }, {
                        "Id": "FAILED_GAME_DATA",
                        "RootObject": failedGameData,
                        "EntryExitAnimator": failedGameData.animator
                    }],
                "_needsUpdateContinueButtonText": updateButton,
                "_needsUpdateUpdateButton": updateButton,
                "_updateInProgresFillBarBehaviour": updateBar,
                "_updateFailedRetryButton": retryUpdate,
                "_volumeContinueButton": volumeContinue,
                "_checkGameDataContinueButton": checkContinue,
                "_startGameDataContinueButtonText": startContinue,
                "_startGameDataContinueButton": startContinue,
                "_failedGameDataContinueButton": failedContinue,
                "_downloadingGameDataFillBarBehaviour": downloadBar,
                "_checkingGameDataSpinnerRectTransform": checkingSpinner,
                "_skipConnectPortalButton": skipConnect,
                "_skipUpdatePortalButton": skipUpdate,
                "_skipScanButton": skipScan,
                "_skipCheckGameDataButton": skipCheck,
                "_skipStartGameDataButton": skipStart,
                "_musicAudioClip": "pylex/audio/clips/BootFlow",
                "_ftueSlateData": [{
                        "Id": "FTUE_BOOTUP_1",
                        "Sprite": "pylex/ui/art/slate_scan",
                        "VOId": "FTUE_BOOTUP_1",
                        "CaptionLocId": "FTUE_BOOTUP_1_TEXT"
                    }, {
                        "Id": "FTUE_BOOTUP_2",
                        "Sprite": "pylex/ui/art/slate_gates",
                        "VOId": "FTUE_BOOTUP_2",
                        "CaptionLocId": "FTUE_BOOTUP_2_TEXT"
                    }, {
                        "Id": "FTUE_BOOTUP_3",
                        "Sprite": "pylex/ui/art/slate_race",
                        "VOId": "FTUE_BOOTUP_3",
                        "CaptionLocId": "FTUE_BOOTUP_3_TEXT"
                    }, {
                        "Id": "FTUE_BOOTUP_4",
                        "Sprite": "pylex/ui/art/slate_dino",
                        "VOId": "FTUE_BOOTUP_4",
                        "CaptionLocId": "FTUE_BOOTUP_4_TEXT"
                    }, {
                        "Id": "FTUE_CAR_WASH",
                        "Sprite": "pylex/ui/art/slate_gates",
                        "SpriteRotation": -6,
                        "VOId": "FTUE_CAR_WASH",
                        "CaptionLocId": "FTUE_CAR_WASH_TEXT"
                    }, {
                        "Id": "FTUE_WHEEL_CHANGE",
                        "Sprite": "pylex/ui/art/slate_gates",
                        "SpriteRotation": 6,
                        "VOId": "FTUE_WHEEL_CHANGE",
                        "CaptionLocId": "FTUE_WHEEL_CHANGE_TEXT"
                    }],
                "_ftueImage": ftueImage,
                "_ftueButton": ftueButton,
                "_ftueLocaliseTextBehaviour": ftueButton,
                "_ftueCaptionLocaliseTextBehaviour": ftueCaption,
                "_ftueButtonAnimator": buttonShowHide,
                "_ftueSlateAnimator": slateShowHide
            })
    }
}
