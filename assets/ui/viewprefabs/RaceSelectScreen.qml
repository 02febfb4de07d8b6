import QtQuick
import Engine
import Kit
import "../cards"

// The selected event's race map beside the card of the selected race, with Play below it.
Screen {
    id: screen

    ScreenTitle {
        textKey: "RACESELECT_Title"
    }
    ScrollView {
        id: mapView
        objectName: "raceMap"
        x: 0
        y: 260
        width: parent.width
        height: 760
        showsThumb: false

        Item {
            id: mapContent
            width: parent.width
            height: 760
        }
    }
    RaceCard {
        id: sideBar
        objectName: "selectedRace"
        Scene.active: false
        x: Theme.margin
        y: 250
        full: true
        interactable: false
    }
    Button {
        id: play
        objectName: "play"
        x: sideBar.x
        y: sideBar.y + sideBar.height + Theme.gap
        width: sideBar.width
        icon: "sports_score"
        textKey: "GENUI_Play"
    }
    Button {
        id: locked
        objectName: "locked"
        Scene.active: false
        x: play.x
        y: play.y
        width: play.width
        secondary: true
        interactable: false
        icon: "lock"
        textKey: "RACESELECT_Locked"
    }
    Behaviour {
        type: "RaceSelectScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Custom",
                "_playButton": play,
                "_lockedButton": locked,
                "_scrollContainer": mapContent,
                "_raceSideBar": sideBar,
                "_raceMapScrollRect": mapView,
                "_raceLayoutPadding": 120
            })
    }
}
