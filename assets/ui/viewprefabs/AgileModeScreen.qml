import QtQuick
import Engine
import Kit
import Kit3D
import "../widgets"
import "../agile"
import "../speedtrap"

// Agile mode over the built track: the prompts while building, then in Play the challenge cards, the board of the
// player's cars and the booster, speed and lap-time dials; the skill challenge counts down in the middle, then runs on
// its own card in the challenge cards' place.
Screen {
    id: screen
    // Beside a desktop panel at either edge, the side panel that it would cover moves into the room below it, the
    // dials stepping along the bottom to make way: the board under a panel at the right edge, the challenge cards,
    // drawn smaller, under one at the left. What stands in the middle keeps to the middle of the room beside it.
    readonly property real belowCover: Game.coverBottom + Theme.gap
    readonly property real roomLeft: Game.coverLeft > 0 ? Game.coverLeft + Theme.gap : Theme.margin
    readonly property real roomRight: width - (Game.coverRight > 0 ? Game.coverRight + Theme.gap : Theme.margin)

    // One number of the dial's column, as tall as the dial.
    component DialValue: Label {
        width: parent.width
        height: parent.height
        size: Theme.sizeSubheading
        font.weight: Font.Bold
        color: Theme.teal
        horizontalAlignment: Text.AlignRight
    }

    ScreenTitle {
        id: title
        objectName: "AgileTitle"
        textKey: "AgileMode_Title"
    }

    // The prompts of the build. The prompt's own panel is hidden while a car plays, so what walks the player
    // through it stands beside the panel and brings it back when the build begins again.
    Item {
        id: callToAction
        objectName: "AgileCallToAction"
        anchors.fill: parent

        Panel {
            id: prompt
            objectName: "AgilePrompt"
            // Under the hint, at the left, while a desktop panel stands at the right edge.
            readonly property bool moved: Game.coverRight > 0
            x: moved ? Theme.margin : parent.width - width - Theme.margin
            y: moved ? howToBuildShade.y + howToBuildShade.height + Theme.gap : 252
            width: moved ? Math.min(900, parent.width - Game.coverRight - Theme.margin - Theme.gap) : 900
            height: 136
            opacity: ctaAnimator.state === "Default" ? 0 : Math.min(1, ctaAnimator.time * 4)
            border.color: Theme.gold

            // Now and then the prompt's picture hops, to catch the eye.
            Item {
                id: promptIcon
                objectName: "PromptIcon"
                x: Theme.gap
                y: 20
                width: 56
                height: 56

                Icon {
                    readonly property real hop: Math.sin(attractAnimator.phase("Attract") * Math.PI)
                    anchors.centerIn: parent
                    size: 56
                    color: Theme.gold
                    name: ctaAnimator.state === "Portal" ? "power" : ctaAnimator.state === "Track" ? "add_road" : "bolt"
                    scale: 1 + 0.35 * hop
                    rotation: 14 * Math.sin(attractAnimator.phase("Attract") * Math.PI * 3) * hop
                }
                Animator {
                    id: attractAnimator
                    states: [{
                            "name": "Idle"
                        }, {
                            "name": "Attract",
                            "length": 0.7
                        }]
                    transitions: [{
                            "from": "Attract",
                            "to": "Idle",
                            "atEnd": true
                        }]
                }
            }
            Label {
                x: 120
                width: parent.width - x - dial.width - 2 * Theme.gap
                height: 96
                size: Theme.sizeBody
                font.weight: Font.Bold
                text: ctaAnimator.state === "Portal" ? portalText.text : ctaAnimator.state === "Track" ? trackText.text : launchText.text
            }
            // A car runs along a lane under the words, again and again.
            Rectangle {
                x: 120
                y: 112
                width: lane.width
                height: 4
                radius: 2
                color: Theme.alpha(Theme.gold, 0.35)
            }
            Item {
                id: lane
                x: 120
                y: 92
                width: 600
                height: 40
                clip: true

                Icon {
                    objectName: "PromptCar"
                    x: 0
                    y: 0
                    size: 40
                    color: Theme.teal
                    name: "directions_car"

                    Behaviour {
                        type: "CTA_MovingSprite"
                        fields: ({
                                "_endLocation": [560, 0],
                                "_timeToMove": 1.6,
                                "_delay": 0.5
                            })
                    }
                }
            }
            // The speed dial of a launch, spinning up.
            Item {
                id: dial
                objectName: "PromptDial"
                x: parent.width - width - Theme.gap
                y: 20
                width: 110
                height: 56
                clip: true
                visible: ctaAnimator.state === "Launch"

                DialValue {
                    id: dialValue0
                    objectName: "DialValue0"
                    y: 0
                }
                DialValue {
                    id: dialValue1
                    objectName: "DialValue1"
                    y: 56
                }
                DialValue {
                    id: dialValue2
                    objectName: "DialValue2"
                    y: 112
                }
                Animator {
                    states: [{
                            "name": "Count",
                            "events": [{
                                    "time": 0,
                                    "method": "Initialise",
                                    "argument": "0"
                                }]
                        }]
                }
                Behaviour {
                    type: "CTA_DialCounter"
                    fields: ({
                            "_values": [dialValue0, dialValue1, dialValue2],
                            "_speed": 7,
                            "_startHeight": -112,
                            "_endHeight": 56
                        })
                }
            }
            Label {
                x: dial.x
                y: dial.y + dial.height
                width: dial.width
                size: Theme.sizeSmall
                color: Theme.textSoft
                horizontalAlignment: Text.AlignRight
                textKey: "AgileMode_MPH"
                visible: dial.visible
            }
            Behaviour {
                type: "CTA_AttractAnim"
                fields: ({
                        "_animator": attractAnimator,
                        "_animationState": "Attract",
                        "_minDelay": 6,
                        "_maxDelay": 11
                    })
            }
            Label {
                id: portalText
                visible: false
                textKey: "AgileMode_CTA_Portal"
            }
            Label {
                id: trackText
                visible: false
                textKey: "AgileMode_CTA_BuildMode"
            }
            Label {
                id: launchText
                visible: false
                textKey: "AgileMode_CTA_PlayMode"
            }
            Animator {
                id: ctaAnimator
                states: [{
                        "name": "Default",
                        "events": [{
                                "time": 0,
                                "method": "ShouldPlayAttract",
                                "argument": "false"
                            }]
                    }, {
                        "name": "Portal",
                        "length": 1.2,
                        "loop": true,
                        "events": [{
                                "time": 0,
                                "method": "ShouldPlayAttract",
                                "argument": "true"
                            }]
                    }, {
                        "name": "Track",
                        "length": 1.2,
                        "loop": true,
                        "events": [{
                                "time": 0,
                                "method": "ShouldPlayAttract",
                                "argument": "true"
                            }]
                    }, {
                        "name": "Launch",
                        "length": 1.2,
                        "loop": true,
                        "events": [{
                                "time": 0,
                                "method": "ShouldPlayAttract",
                                "argument": "true"
                            }]
                    }]
                transitions: [{
                        "to": "Default",
                        "when": {
                            "State": 0
                        }
                    }, {
                        "to": "Portal",
                        "when": {
                            "State": 1
                        }
                    }, {
                        "to": "Track",
                        "when": {
                            "State": 2
                        }
                    }, {
                        "to": "Launch",
                        "when": {
                            "State": 3
                        }
                    }]
            }
        }
        Behaviour {
            type: "AgileCTA"
            fields: ({
                    "_animator": ctaAnimator,
                    "_objects": [prompt]
                })
        }
    }
    // On a shade of its own, so that it reads over the play-room floor.
    Panel {
        id: howToBuildShade
        x: howToBuild.x - Theme.gapSmall
        y: howToBuild.y - Theme.gapSmall
        width: howToBuild.width + 2 * Theme.gapSmall
        height: howToBuild.height + 2 * Theme.gapSmall
        color: Theme.alpha(Theme.panel, 0.85)
        opacity: howToBuild.opacity
        visible: howToBuild.visible
    }
    Label {
        id: howToBuild
        objectName: "HowToBuild"
        x: Theme.margin + Theme.gapSmall
        y: 252
        width: 640
        color: Theme.text
        textKey: "AgileMode_BuildHint"
        opacity: 1 - playMode.opacity
    }

    // The Play phase.
    Item {
        id: playMode
        objectName: "PlayMode"
        anchors.fill: parent
        opacity: 0

        Item {
            id: challengePanel
            readonly property real open: panelSlide(challengeAnimator)
            x: Theme.margin - (1 - open) * (cards.width + Theme.margin + Theme.gap)
            y: 252
            width: 640
            height: 600

            Item {
                id: cards
                objectName: "EnduranceChallengePannel"
                readonly property bool moved: Game.coverLeft > 0
                y: moved ? screen.belowCover - challengePanel.y : 76
                width: 640
                height: 3 * 170 + 2 * 12
                scale: moved ? Math.min(1, (screen.height - Theme.gap - screen.belowCover) / height) : 1
                transformOrigin: Item.TopLeft

                AgileChallengeCard {
                    id: skillCard
                    objectName: "AgileCard0"
                    skill: true
                    bigCard: bigSkillCard
                }
                AgileChallengeCard {
                    id: enduranceCard1
                    objectName: "AgileCard1"
                    y: 182
                }
                AgileChallengeCard {
                    id: enduranceCard2
                    objectName: "AgileCard2"
                    y: 364
                }
            }
            // Once counted down, the skill challenge runs on its card in the other cards' place, so that the track
            // stays clear between the panels.
            Item {
                id: skillPanel
                objectName: "SkillChallengePannel"
                y: cards.y
                width: bigSkillCard.width
                height: bigSkillCard.height
                scale: cards.scale
                transformOrigin: Item.TopLeft
                Scene.active: false

                AgileChallengeCard {
                    id: bigSkillCard
                    objectName: "AgileBigSkill"
                    skill: true
                    big: true
                    Scene.active: false
                }
            }
            Button {
                id: challengeTab
                objectName: "ChallengePanelTab"
                x: (1 - challengePanel.open) * (cards.width + Theme.margin + Theme.gap)
                width: 340
                height: 64
                secondary: true
                icon: "emoji_events"
                textKey: "AgileMode_Challenges"
            }
            Animator {
                id: challengeAnimator
                states: panelStates()
            }
        }
        Panel {
            id: board
            objectName: "AgileLeaderboard"
            readonly property real open: panelSlide(leaderboardAnimator)
            readonly property bool moved: Game.coverRight > 0
            x: parent.width - Theme.margin - width + (1 - open) * (width + Theme.margin + Theme.gap)
            y: moved ? Math.max(328, screen.belowCover) : 328
            width: 640
            height: moved ? parent.height - Theme.gap - y : 534

            Heading {
                x: Theme.gap
                y: 14
                height: 52
                size: Theme.sizeSubheading
                textKey: "AgileMode_Leaderboard"
            }
            ScrollView {
                id: scroller
                x: Theme.gapSmall
                y: 76
                width: parent.width - 2 * Theme.gapSmall
                height: parent.height - y - Theme.gapSmall
                horizontal: false

                Item {
                    id: rows
                    objectName: "AgileLeaderboardRows"
                    width: scroller.width
                    height: 0
                }
            }
            Label {
                id: boardHint
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                centered: true
                textKey: "AgileMode_CTA_Leaderboard"
                color: Theme.textFaint
            }
            Item {
                id: footer
                anchors.bottom: parent.bottom
                width: parent.width
                height: Theme.gapSmall
            }
            Behaviour {
                type: "SpeedtrapLeaderboard"
                fields: ({
                        "_itemTemplate": standing,
                        "_itemContainer": rows,
                        "_speedDials": footer,
                        "_callToActionText": boardHint,
                        "_motionCurve": [[0, 0, 0, 2], [1, 1, 0, 0]],
                        "_animationTime": 0.3
                    })
            }
        }
        Item {
            Animator {
                id: leaderboardAnimator
                states: panelStates()
            }
        }
        Button {
            id: boardTab
            objectName: "LeaderboardPanelTab"
            x: parent.width - Theme.margin - width
            y: 252
            width: 340
            height: 64
            secondary: true
            icon: "leaderboard"
            textKey: "AgileMode_Leaderboard"
        }
        Behaviour {
            type: "CanvasGroup"
        }
    }

    // The dials.
    Row {
        id: dashboard
        objectName: "DashBoard"
        // Left of the board that stands below a desktop panel at the right edge, right of the cards below one at the left.
        x: {
            const middle = (parent.width - width) / 2;
            if (board.moved)
                return Math.max(Theme.margin, Math.min(middle, parent.width - Theme.margin - board.width - Theme.gap - width));
            if (cards.moved)
                return Math.max(middle, Theme.margin + cards.width * cards.scale + Theme.gap);
            return middle;
        }
        y: parent.height - height - 24
        spacing: 24

        Item {
            width: rpm.width
            height: rpm.height

            AgileDial {
                id: rpm
                objectName: "RPMGauge"
                captionKey: "AgileMode_RPM"
                unitKey: "AgileMode_RPMUnit"
                maxValue: 5000
                redLine: 3000
                accent: Theme.magenta
            }
            Glow {
                id: blueGlow
                anchors.fill: rpm
                color: Theme.teal
                Scene.active: false
            }
            Glow {
                id: redGlow
                anchors.fill: rpm
                color: Theme.bad
                Scene.active: false
            }
            Spinner {
                id: spinner
                anchors.right: rpm.right
                anchors.top: rpm.top
                anchors.margins: 12
                width: 36
                height: 36
            }
        }
        AgileDial {
            id: speed
            objectName: "SpeedGauge"
            captionKey: "AgileMode_Speed"
            unitKey: "AgileMode_MPH"
            maxValue: 300
        }
        AgileDial {
            id: lapTime
            objectName: "LapTimeGauge"
            captionKey: "AgileMode_LapTime"
            unitKey: "AgileMode_LapTimeUnit"
            maxValue: 10
            textFormat: "{0:0.00}"
            accent: Theme.gold
        }
        Behaviour {
            type: "CanvasGroup"
        }
    }

    // The skill challenge's count, in the middle of the room beside a desktop panel, drawn smaller where that room is
    // narrower.
    Item {
        id: countdownPlace
        readonly property real room: screen.roomRight - screen.roomLeft
        x: screen.roomLeft + (room - width * scale) / 2
        y: 260
        width: 1000
        height: 480
        scale: Math.min(1, room / width)
        transformOrigin: Item.TopLeft

        AgileCountdown {
            id: countdown
            objectName: "AgileCountdown"
            width: parent.width
            height: parent.height
            Scene.active: false
        }
    }
    AgileInterstitial {
        id: interstitial
        objectName: "AgileInterstitial"
        anchors.fill: parent
        Scene.active: false
    }
    Component {
        id: standing

        SpeedTrapCarStanding {
            width: 600
        }
    }

    // How far a panel is open, from its animator: 1 open, 0 closed or hidden.
    function panelSlide(animator) {
        const t = Theme.easeOut(animator.progress);
        switch (animator.state) {
        case "OpenPanel":
            return t;
        case "ClosePanel":
            return 1 - t;
        case "HidePanel":
            return 1 - t;
        case "ShowPanel":
            return t;
        default:
            return 1;
        }
    }
    function panelStates() {
        return [{
                "name": "Shown"
            }, {
                "name": "OpenPanel",
                "length": 0.3
            }, {
                "name": "ClosePanel",
                "length": 0.3
            }, {
                "name": "HidePanel",
                "length": 0.3
            }, {
                "name": "ShowPanel",
                "length": 0.3
            }];
    }

    Behaviour {
        type: "AgileModeViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "LeaderBoard": board,
                "Countdown": countdown,
                "CallToAction": callToAction,
                "PlayModeContainer": playMode,
                "DashBoardContainer": dashboard,
                "RPMSlider": rpm,
                "LapTimeSlider": lapTime,
                "SpeedSlider": speed,
                "RPMBlueGlow": blueGlow,
                "RPMRedGlow": redGlow,
                "RPMSpinner": spinner,
                "HowToBuild": howToBuild,
                "EnduranceChallengePannel": cards,
                "SkillChallengePannel": skillPanel,
                "ChallengeViews": [skillCard, enduranceCard1, enduranceCard2],
                "ChallengeViewBigSkill": bigSkillCard,
                "InterstitialBehaviour": interstitial,
                "ChallengePanelTab": challengeTab,
                "LeaderboardPanelTab": boardTab,
                "ChallengePanelAnimator": challengeAnimator,
                "LeaderboardPanelAnimator": leaderboardAnimator,
                "BuildCameraRadius": 15,
                "PlayCameraRadius": 30,
                "BuildFrame": {
                    "Above": [title, howToBuildShade, prompt],
                    "Below": [dashboard]
                },
                "PlayFrame": {
                    "Above": [title, challengeTab, boardTab],
                    "Left": [cards, bigSkillCard],
                    "Right": [board],
                    "Below": [dashboard]
                }
            })
    }
}
