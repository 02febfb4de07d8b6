import QtQuick
import Engine
import Kit
import "../cards"
import "../widgets"

// The chosen career's chapters side by side, each with its event cards, and the flags won over all of them.
Screen {
    id: screen

    ChapterBoard {
        id: board
        shown: screen.shown
        titleKey: "EVENTSELECT_Title"
        flagsName: "totalFlags"
        chaptersName: "chapters"
    }
    Item {
        id: tooltips
        anchors.fill: parent

        // The screen switches it on as it opens; held off until then, it marks itself seen on that first showing.
        Tooltip {
            id: cupTip
            Scene.active: false
            showsAtOnce: true
            passesPresses: true
            tooltipId: "ToolTip_EventSelectScreen_Event1"
            TooltipStep {
                target: board.flagCount
                side: "below"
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
                "_eventGridViewBehaviour": board.chapters,
                "_flagCountText": board.flagCount,
                "_eventScroller": board.chapters,
                "_pageDots": board.dots,
                "InterstitialAnimation": board.interstitial,
                "_tooltipsActive": tooltips,
                "_classicCupTooltip": cupTip
            })
    }
}
