import QtQuick
import Engine
import Kit
import "../showdowns"

// The running showdown over the showroom's face-off of the two prize cars: both teams with their points, and the
// ways to the activities and to what a showdown is.
Screen {
    id: screen

    Item {
        id: fullScreen

        anchors.fill: parent
    }
    // The showroom stands its cars on this floor line.
    Item {
        id: carFloor

        anchors.bottom: parent.bottom
        width: parent.width
        height: 250
    }
    ShowdownPanel {
        id: showdownPanel

        x: Theme.margin
        y: Theme.topBarHeight + Theme.gapSmall - 40 * (1 - screen.shown)
        width: parent.width - 2 * Theme.margin
        opacity: screen.shown
    }
    Item {
        id: leftTeamUI

        Scene.active: false
        x: Theme.margin - 80 * (1 - screen.shown)
        y: parent.height - height - 40
        width: 560
        height: 150

        ShowdownTeamBanner {
            id: leftTeam
        }
    }
    Item {
        id: rightTeamUI

        Scene.active: false
        x: parent.width - width - Theme.margin + 80 * (1 - screen.shown)
        y: parent.height - height - 40
        width: 560
        height: 150

        ShowdownTeamBanner {
            id: rightTeam

            x: parent.width - width
            mirrored: true
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 48 + 60 * (1 - screen.shown)
        spacing: Theme.gap

        IconButton {
            id: info

            anchors.verticalCenter: parent.verticalCenter
            icon: "info"
        }
        Button {
            id: activities

            width: 520
            textKey: "SHOWDOWN_Activities"
        }
    }
    Behaviour {
        type: "ShowdownOverviewScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_activitiesScreenButton": activities,
                "_showdownInfoButton": info,
                "_showdownRepViewBehaviour": showdownPanel,
                "_leftTeam": leftTeam,
                "_rightTeam": rightTeam,
                "_carFloorRect": carFloor,
                "_fullScreenRect": fullScreen,
                "_leftTeamUI": leftTeamUI,
                "_rightTeamUI": rightTeamUI
            })
    }
}
