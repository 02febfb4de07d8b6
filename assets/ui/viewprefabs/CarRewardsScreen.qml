import QtQuick
import Engine
import Kit
import "../cards"
import "../widgets"

// The cars that changed with the last rewards: a new one, one that ranked up, one that gained PR+.
Screen {
    id: screen

    ScreenTitle {
        id: title
        textKey: "REWARDS_Congrats"
        x: Theme.margin - 120 * (1 - screen.shown)
    }
    ScrollView {
        id: scroller
        y: 260
        width: parent.width
        height: 640
        showsThumb: false

        Row {
            id: cards
            topPadding: 70
            height: scroller.height
            spacing: 250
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
        id: unlockCard
        CarRewardCard {
            captionKey: "REWARDS_NewCar"
            plate: Theme.magenta
            explainsSeries: true
            more: ({
                    "_carSeriesToolTip": seriesTip
                })
        }
    }
    Component {
        id: rankUpCard
        CarRewardCard {
            captionKey: "REWARDS_RankUp"
            plate: Theme.gold
        }
    }
    Component {
        id: prPlusCard
        CarRewardCard {
            captionKey: "REWARDS_PRPlus"
            plate: Theme.teal
        }
    }
    Tooltip {
        id: seriesTip
        readonly property Item card: Array.from(cards.children).find(each => each.explainsSeries === true) || null

        tooltipId: "ToolTip_CarSeries"
        passesPresses: true

        TooltipStep {
            target: seriesTip.card
            side: "right"
            bubbleWidth: 330
            textKey: "REWARDS_SeriesTip"
        }
    }
    // A desktop panel over the window steps aside while this shows, for it to be read whole.
    Behaviour {
        type: "PanelsStepAside"
    }
    Behaviour {
        type: "RewardRepresentationCollection"
        fields: ({
                "_rewardsScroller": scroller
            })
    }
    Behaviour {
        type: "CarRewardsScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Rewards",
                "_titleText": title,
                "_nextButton": next,
                "_rewards": screen,
                "_carRankUpCard": rankUpCard,
                "_carUnlockCard": unlockCard,
                "_prPlusedCard": prPlusCard,
                "_cardPanel": cards,
                "_layoutGroup": cards
            })
    }
}
