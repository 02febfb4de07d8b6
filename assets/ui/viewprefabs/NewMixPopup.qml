import QtQuick
import Engine
import Kit
import "../announcements"

// The new mix in two pages over a dimmed screen: its art and titles, then its new cars.
Screen {
    id: screen

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
        }
    }
    Item {
        anchors.centerIn: parent
        width: 1640
        height: 900
        scale: 0.92 + 0.08 * Theme.pop(screen.shown)

        NewMixPages {
            id: mix

            turnsBySwipe: true
            fillsPageOne: true
        }
    }
    Component {
        id: carTemplate

        NewMixCarCell {
        }
    }
    Component {
        id: nameTemplate

        NewMixCarName {
        }
    }
    Behaviour {
        type: "NewMixPopupViewBehaviour"
        fields: ({
                "_baseCarNameContainer": nameTemplate,
                "_baseCarRepresentation": carTemplate,
                "_pageOneInfo": mix.pageOneInfo,
                "_pageTwoInfo": mix.pageTwoInfo,
                "_carListContainer": mix.names,
                "_newMixCarGrid": mix.grid,
                "_pagination": mix.dots,
                "_continueButton": mix.continueButton,
                "_mixSeasonText": mix.season,
                "_uiParts": [mix.pageOne]
            })
    }
}
