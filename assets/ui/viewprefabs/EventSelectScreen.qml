import QtQuick
import Engine
import Kit
import "../cards"
import "../race"
import "../widgets"

// The chosen career's chapters side by side, each with its event cards, and the flags won over all of them.
Screen {
    id: screen

    ScreenTitle {
        id: title
        textKey: "EVENTSELECT_Title"
    }
    Row {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: Theme.topBarHeight + Theme.gap
        spacing: Theme.gapSmall

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "flag"
            size: 60
            color: Theme.gold
        }
        Heading {
            id: flagCount
            objectName: "totalFlags"
            size: Theme.sizeHeading
            color: Theme.gold
            localised: false
        }
    }
    CardGrid {
        id: chapters
        objectName: "chapters"
        y: 250 + 60 * (1 - screen.shown)
        width: parent.width
        height: 720
        spacing: Theme.gap
        card: ChapterCard {
            height: 720
        }
    }
    PageDots {
        id: dots
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        scroller: chapters
        grid: chapters
    }
    ChallengeInterstitial {
        id: interstitial
        Scene.active: false
    }
    Item {
        id: tooltips
        anchors.fill: parent

        Tooltip {
            id: cupTip
            tooltipId: "ToolTip_EventSelectScreen_Event1"
            TooltipStep {
                target: chapters
                side: "top"
                textKey: "TOOLTIP_EventSelect_Classic"
            }
        }
        Behaviour {
            type: "tooltipsActive"
        }
    }
    Behaviour {
        type: "EventSelectScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Custom",
                "_eventGridViewBehaviour": chapters,
                "_flagCountText": flagCount,
                "_eventScroller": chapters,
                "_pageDots": dots,
                "InterstitialAnimation": interstitial,
                "_tooltipsActive": tooltips,
                "_classicCupTooltip": cupTip
            })
    }
}
