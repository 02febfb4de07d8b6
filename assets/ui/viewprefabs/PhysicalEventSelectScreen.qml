import QtQuick
import Engine
import Kit
import "../cards"
import "../race"
import "../widgets"

// The track-set campaign's chapters side by side, each with its event cards, and the flags won over all of them.
Screen {
    id: screen

    ScreenTitle {
        id: title
        textKey: "PHYSICAL_Events_Title"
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
            objectName: "physicalFlags"
            size: Theme.sizeHeading
            color: Theme.gold
            localised: false
        }
    }
    CardGrid {
        id: chapters
        objectName: "physicalChapters"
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
    Behaviour {
        type: "PhysicalEventSelectScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_eventGridViewBehaviour": chapters,
                "_eventScroller": chapters,
                "_pageDots": dots,
                "FlagCounter": flagCount,
                "_interstitialAnimation": interstitial
            })
    }
}
