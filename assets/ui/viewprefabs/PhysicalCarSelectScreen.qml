import QtQuick
import Engine
import Kit
import "../cards"
import "../widgets"

// The toy cars that suit the chosen track-set race, and how many more must be scanned before play.
Screen {
    id: screen

    ScreenTitle {
        id: title
        textKey: "PHYSICAL_CarSelect_Title"
    }
    Row {
        x: Theme.margin
        y: title.y + title.height
        spacing: Theme.gapSmall

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "nfc"
            size: 48
            color: Theme.teal
        }
        Label {
            id: scanCars
            anchors.verticalCenter: parent.verticalCenter
            textKey: "PHYSICAL_CarSelect_ScanCars"
            size: Theme.sizeBody
            color: Theme.textSoft
        }
    }
    CardGrid {
        id: grid
        objectName: "toyCars"
        y: 300 + 60 * (1 - screen.shown)
        width: parent.width
        height: 560
        spacing: Theme.gap
        card: CarCard {
            objectName: "carCard"
            width: 380
            showsFuel: false
        }
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        spacing: Theme.gap

        Label {
            id: scanToPlay
            objectName: "scanToPlay"
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.sizeBody
            color: Theme.gold
            font.weight: Font.Bold
            localised: false
        }
        Item {
            width: 480
            height: Theme.buttonHeight + 20

            Button {
                id: play
                objectName: "physicalPlay"
                anchors.fill: parent
                icon: "sports_score"
                textKey: "GENUI_Play"
            }
            Button {
                id: locked
                objectName: "physicalPlayLocked"
                Scene.active: false
                anchors.fill: parent
                secondary: true
                interactable: false
                icon: "lock"
                textKey: "GENUI_Play"
            }
            Spinner {
                id: waiting
                objectName: "physicalPlayWaiting"
                Scene.active: false
                anchors.centerIn: parent
            }
        }
    }
    Behaviour {
        type: "PreLoopwayCarSelectScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_carCollectionGridViewBehaviour": grid,
                "_playButton": play,
                "_lockedButton": locked,
                "_playButtonWaiting": waiting,
                "ScanCarsLocText": scanCars,
                "ScanToPlayText": scanToPlay
            })
    }
}
