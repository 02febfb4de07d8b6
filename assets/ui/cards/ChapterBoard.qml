import QtQuick
import Engine
import Kit
import "../race"
import "../widgets"

// A campaign's chapters side by side, each with its event cards, under its title and the flags won over all of them.
Item {
    id: board

    // How far the screen has come in, from 0 to 1.
    property real shown: 1
    property alias titleKey: title.textKey
    property alias flagsName: flagCount.objectName
    property alias chaptersName: chapters.objectName
    readonly property alias flagCount: flagCount
    readonly property alias chapters: chapters
    readonly property alias dots: dots
    readonly property alias interstitial: interstitial

    anchors.fill: parent

    ScreenTitle {
        id: title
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
            size: Theme.sizeHeading
            color: Theme.gold
            localised: false
        }
    }
    CardGrid {
        id: chapters
        // Chapters that leave room over stand in the middle; more than fit scroll across the whole width.
        readonly property real span: content ? content.width : 0

        x: (parent.width - width) / 2
        y: 250 + 60 * (1 - board.shown)
        width: span > 0 ? Math.min(parent.width, span) : parent.width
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
}
