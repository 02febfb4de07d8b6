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
        property color glow: Theme.teal
        property string titleKey
        property string bodyKey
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
                    pylexKey: panel.titleKey
                    visible: panel.titleKey !== ""
                }
                PylexText {
                    width: parent.width
                    height: 170
                    size: Theme.sizeBody
                    color: Theme.textSoft
                    pylexKey: panel.bodyKey
                    visible: panel.bodyKey !== ""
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

    Rectangle {
        Scene.sealed: true
        anchors.fill: parent
        anchors.margins: -400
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
        titleKey: "BOOTUP_SET_VOLUME_TITLE"
        bodyKey: "BOOTUP_SET_VOLUME_BODY"
        PylexButton {
            id: volumeContinue
            pylexKey: "BOOTUP_CONTINUE"
        }
    }
    FlowPanel {
        id: connect
        icon: "bluetooth_searching"
        titleKey: "BOOTUP_CONNECT_TITLE"
        bodyKey: "BOOTUP_CONNECT_BODY"
        extra: Spinner {
            width: 60
            height: 60
        }
        PylexButton {
            id: skipConnect
            secondary: true
            pylexKey: "BOOTUP_PLAY_WITHOUT_PORTAL"
        }
    }
    FlowPanel {
        id: connected
        icon: "bluetooth_connected"
        glow: Theme.good
        titleKey: "BOOTUP_CONNECTED_TITLE"
        bodyKey: "BOOTUP_CONNECTED_BODY"
    }
    FlowPanel {
        id: needsUpdate
        icon: "system_update"
        glow: Theme.gold
        titleKey: "BOOTUP_NEEDS_UPDATE_TITLE"
        bodyKey: "BOOTUP_NEEDS_UPDATE_BODY"
        PylexButton {
            id: updateButton
            color: Theme.gold
        }
        PylexButton {
            id: skipUpdate
            secondary: true
            pylexKey: "BOOTUP_PLAY_WITHOUT_PORTAL"
        }
    }
    FlowPanel {
        id: updating
        icon: "downloading"
        glow: Theme.gold
        titleKey: "BOOTUP_UPDATING_TITLE"
        bodyKey: "BOOTUP_UPDATING_BODY"
        extra: PylexFillBar {
            id: updateBar
            width: 820
            color: Theme.gold
        }
    }
    FlowPanel {
        id: updateDone
        icon: "task_alt"
        glow: Theme.good
        titleKey: "BOOTUP_UPDATE_DONE_TITLE"
        bodyKey: "BOOTUP_UPDATE_DONE_BODY"
    }
    FlowPanel {
        id: updateFailed
        icon: "sync_problem"
        glow: Theme.bad
        titleKey: "BOOTUP_UPDATE_FAILED_TITLE"
        bodyKey: "BOOTUP_UPDATE_FAILED_BODY"
        PylexButton {
            id: retryUpdate
            pylexKey: "BOOTUP_RETRY"
        }
    }
    FlowPanel {
        id: scanCar
        icon: "directions_car"
        glow: Theme.magenta
        titleKey: "BOOTUP_SCAN_CAR_TITLE"
        bodyKey: "BOOTUP_SCAN_CAR_BODY"
        PylexButton {
            id: skipScan
            secondary: true
            pylexKey: "BOOTUP_SKIP"
        }
    }
    FlowPanel {
        id: checkGameData
        icon: "cloud_sync"
        titleKey: "BOOTUP_CHECK_GAME_DATA_TITLE"
        bodyKey: "BOOTUP_CHECK_GAME_DATA_BODY"
        PylexButton {
            id: checkContinue
            pylexKey: "BOOTUP_CHECK"
        }
        PylexButton {
            id: skipCheck
            secondary: true
            pylexKey: "BOOTUP_SKIP"
        }
    }
    FlowPanel {
        id: checkingGameData
        icon: "cloud"
        titleKey: "BOOTUP_CHECKING_GAME_DATA_TITLE"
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
        titleKey: "BOOTUP_START_GAME_DATA_TITLE"
        bodyKey: "BOOTUP_START_GAME_DATA_BODY"
        PylexButton {
            id: startContinue
        }
        PylexButton {
            id: skipStart
            secondary: true
            pylexKey: "BOOTUP_NOT_NOW"
        }
    }
    FlowPanel {
        id: downloadingGameData
        icon: "downloading"
        titleKey: "BOOTUP_DOWNLOADING_TITLE"
        extra: PylexFillBar {
            id: downloadBar
            width: 820
        }
    }
    FlowPanel {
        id: failedGameData
        icon: "cloud_off"
        glow: Theme.bad
        titleKey: "BOOTUP_FAILED_GAME_DATA_TITLE"
        bodyKey: "BOOTUP_FAILED_GAME_DATA_BODY"
        PylexButton {
            id: failedContinue
            pylexKey: "BOOTUP_CONTINUE"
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
            anchors.verticalCenterOffset: -60
            width: 720
            height: 720
            opacity: slateShowHide.shown
            scale: 0.85 + 0.15 * slateShowHide.shown
            Behaviour {
                type: "Image"
            }
        }
        PylexButton {
            id: ftueButton
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            width: 520
            opacity: buttonShowHide.shown
            pylexKey: "FTUE_BUTTON_NEXT"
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
                "_musicAudioClip": {
                    "type": "AudioClip",
                    "seconds": 48
                },
                "_ftueSlateData": [{
                        "Id": "FTUE_BOOTUP_1",
                        "Sprite": "pylex/ui/art/slate_scan",
                        "VOId": "FTUE_BOOTUP_1"
                    }, {
                        "Id": "FTUE_BOOTUP_2",
                        "Sprite": "pylex/ui/art/slate_gates",
                        "VOId": "FTUE_BOOTUP_2"
                    }, {
                        "Id": "FTUE_BOOTUP_3",
                        "Sprite": "pylex/ui/art/slate_race",
                        "VOId": "FTUE_BOOTUP_3"
                    }, {
                        "Id": "FTUE_BOOTUP_4",
                        "Sprite": "pylex/ui/art/slate_dino",
                        "VOId": "FTUE_BOOTUP_4"
                    }, {
                        "Id": "FTUE_CAR_WASH",
                        "Sprite": "pylex/ui/art/slate_gates",
                        "SpriteRotation": -6,
                        "VOId": "FTUE_CAR_WASH"
                    }, {
                        "Id": "FTUE_WHEEL_CHANGE",
                        "Sprite": "pylex/ui/art/slate_gates",
                        "SpriteRotation": 6,
                        "VOId": "FTUE_WHEEL_CHANGE"
                    }],
                "_ftueImage": ftueImage,
                "_ftueButton": ftueButton,
                "_ftueLocaliseTextBehaviour": ftueButton,
                "_ftueButtonAnimator": buttonShowHide,
                "_ftueSlateAnimator": slateShowHide
            })
    }
}
