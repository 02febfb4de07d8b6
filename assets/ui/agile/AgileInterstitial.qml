import QtQuick
import Engine
import Kit
import Kit3D

// The word on a skill challenge won or lost, over the whole screen.
Item {
    id: interstitial
    readonly property real shown: Math.min(1, director.time * 4, (director.duration - director.time) * 4)

    Rectangle {
        id: scrim
        anchors.fill: parent
        color: Theme.scrim
        opacity: interstitial.shown * 0.8
    }
    Slant {
        id: band
        x: -60 + (1 - interstitial.shown) * -400
        y: (parent.height - height) / 2
        width: parent.width + 120
        height: 360
        color: Theme.teal
        opacity: interstitial.shown
    }
    Heading {
        id: heading
        anchors.horizontalCenter: parent.horizontalCenter
        y: band.y + 50
        width: parent.width - 2 * Theme.margin
        height: 170
        centered: true
        size: Theme.sizeHero
        localised: true
        color: Theme.night
        opacity: interstitial.shown
        scale: 0.8 + 0.2 * interstitial.shown
    }
    Label {
        id: subline
        anchors.horizontalCenter: parent.horizontalCenter
        y: band.y + 230
        width: parent.width - 2 * Theme.margin
        height: 80
        centered: true
        size: Theme.sizeHeading
        font.weight: Font.Bold
        localised: true
        color: Theme.night
        opacity: interstitial.shown
    }
    Director {
        id: director
        duration: 2.6
    }
    // A desktop panel over the window steps aside while this shows, for it to be read whole.
    Behaviour {
        type: "PanelsStepAside"
    }
    Behaviour {
        type: "InterstitialBehaviour"
        fields: ({
                "ColourChangeGroups": [{
                        "WinColor": Theme.teal,
                        "LoseColor": Theme.magenta,
                        "ImagesToTint": [band]
                    }],
                "_timeline": director,
                "HeadingText": heading,
                "WinOrLoseText": subline,
                "_winKeys": ["AgileMode_SubheadingChallengeWin1", "AgileMode_SubheadingChallengeWin2", "AgileMode_SubheadingChallengeWin3", "AgileMode_SubheadingChallengeWin4"],
                "_loseKeys": ["AgileMode_SubheadingChallengeLose1", "AgileMode_SubheadingChallengeLose2", "AgileMode_SubheadingChallengeLose3", "AgileMode_SubheadingChallengeLose4"],
                "_winVoices": [{
                        "_eventString": "event:/VO/VO_E_28",
                        "_priority": 0
                    }, {
                        "_eventString": "event:/VO/VO_E_66",
                        "_priority": 0
                    }, {
                        "_eventString": "event:/VO/VO_E_67",
                        "_priority": 0
                    }, {
                        "_eventString": "event:/VO/VO_E_68",
                        "_priority": 0
                    }],
                "_loseVoices": [{
                        "_eventString": "event:/VO/VO_E_19",
                        "_priority": 0
                    }, {
                        "_eventString": "event:/VO/VO_E_20",
                        "_priority": 0
                    }, {
                        "_eventString": "event:/VO/VO_E_21",
                        "_priority": 0
                    }, {
                        "_eventString": "event:/VO/VO_E_22",
                        "_priority": 0
                    }]
            })
    }
}
