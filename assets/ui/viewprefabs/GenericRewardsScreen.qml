import QtQuick
import Engine
import Kit
import "../cards"
import "../missions"
import "../rewards"

// The rewards of a race, a scan or a claim, revealed card by card along one row.
Screen {
    id: screen

    ScreenTitle {
        id: title
        textKey: "REWARDS_YouEarned"
        x: Theme.margin - 120 * (1 - screen.shown)
    }
    // The collection pads the row to centre the cards it shows, and scrolls it once they outgrow the window.
    ScrollView {
        id: scroller
        y: 300
        width: parent.width
        height: 540
        showsThumb: false

        // As tall as a reward card, so that shorter groups of cards stand in the middle of the cards.
        Row {
            id: cards
            readonly property real groupsHeight: Array.from(children).reduce((most, each) => each.grouped === true && each.visible ? Math.max(most, each.height) : most, 0)

            height: 470
            spacing: 250

            RewardGroupRow {
                id: missionRow
                Scene.active: false
            }
            RewardGroupRow {
                id: activityRow
                Scene.active: false
            }
        }
    }
    Button {
        id: next
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: 420
        textKey: "REWARDS_Next"
        sound: "event:/UI/UI_Next_Button"
    }
    Component {
        id: currencyCard
        RewardCard {
        }
    }
    Component {
        id: blueprintCard
        RewardCard {
            kind: "Blueprint"
        }
    }
    Component {
        id: showdownCurrencyCard
        RewardCard {
            kind: "ShowdownCurrency"
        }
    }
    Component {
        id: refuelCard
        CarCard {
            width: 340

            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height + Theme.gapSmall
                textKey: "REWARDS_Refuelled"
                plate: Theme.teal
            }
            Behaviour {
                type: "AudioManagerGenericAudioBehaviour"
                fields: ({
                        "ClipPath": "event:/UI/Refuel"
                    })
            }
        }
    }
    Component {
        id: missionCard
        MissionProgressCard {
        }
    }
    Component {
        id: activityCard
        ActivityProgressCard {
        }
    }
    Component {
        id: groupRow
        RewardGroupRow {
        }
    }
    // A desktop panel over the window steps aside while this shows, for it to be read whole.
    Behaviour {
        type: "PanelsStepAside"
    }
    Behaviour {
        type: "RewardRepresentationCollection"
        fields: ({
                "_nextButton": next,
                "_rewardsScroller": scroller,
                "_rowMargin": Theme.margin
            })
    }
    Behaviour {
        type: "GenericRewardsScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Rewards",
                "_titleText": title,
                "_nextButton": next,
                "_rewards": screen,
                "_bpCard": blueprintCard,
                "_refuelCard": refuelCard,
                "_currencyCard": currencyCard,
                "_showdownCurrencyCard": showdownCurrencyCard,
                "_missionCard": missionCard,
                "_activityCard": activityCard,
                "_groupRow": groupRow,
                "_cardPanel": cards,
                "_missionPanel": missionRow,
                "_activityPanel": activityRow,
                "_groupedRowAmount": 3
            })
    }
}
