import QtQuick
import Engine
import Kit
import "../missions"
import "../race"

Screen {
    id: screen

    ScreenTitle {
        textKey: "MISSION_Title"
    }
    Item {
        id: columns

        x: Theme.margin
        y: 262
        width: parent.width - 2 * Theme.margin
        height: parent.height - y - 24

        MissionColumn {
            id: city

            x: -60 * (1 - screen.shown)
            width: (parent.width - Theme.gap) / 2
            titleKey: "MISSION_City"
            icon: "location_city"
        }
        MissionColumn {
            id: track

            x: parent.width - width + 60 * (1 - screen.shown)
            width: (parent.width - Theme.gap) / 2
            titleKey: "MISSION_Track"
            icon: "nfc"
            lockedKey: "MISSION_TrackLocked"
        }
    }
    TargetedMissionsBanner {
        id: banner

        Scene.active: false
        x: Theme.margin
        y: 262
        width: columns.width
    }
    ChallengeInterstitial {
        id: interstitial
    }
    Behaviour {
        type: "MissionsScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Missions",
                "_cityMissionSlots": city,
                "_trackMissionSlots": track,
                "_targetedMissionsBanner": banner,
                "_CityTrackRectContainer": columns,
                "_challengeAcceptScreenViewBehaviour": interstitial,
                "RedrawSuccessFmodEvent": "event:/UI/Car_Upgrade",
                "RedrawFailFmodEvent": "event:/UI/Car_Upgrade_Unavailable"
            })
    }
}
