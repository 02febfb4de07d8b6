import QtQuick
import Engine
import Kit
import "../cards"

// The track-set campaign's chapters side by side, each with its event cards, and the flags won over all of them.
Screen {
    id: screen

    ChapterBoard {
        id: board
        shown: screen.shown
        titleKey: "PHYSICAL_Events_Title"
        flagsName: "physicalFlags"
        chaptersName: "physicalChapters"
    }
    Behaviour {
        type: "PhysicalEventSelectScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_eventGridViewBehaviour": board.chapters,
                "_eventScroller": board.chapters,
                "_pageDots": board.dots,
                "FlagCounter": board.flagCount,
                "_interstitialAnimation": board.interstitial
            })
    }
}
