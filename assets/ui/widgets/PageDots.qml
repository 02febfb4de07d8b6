import QtQuick
import Engine
import Kit

// A dot for each page of `scroller`. Without a `count`, it waits for `SetDotAmount`.
Row {
    id: dots
    property Item scroller
    property int count: 0
    property bool numbered: false
    property real speed: 2.5
    // Whether a drag let go between two pages glides on to one of them.
    property bool snaps: false
    // Optional: a button that shows on the last page, and the `CardGrid` or `Row` whose padding the pages start after.
    property Item nextButton: null
    property Item grid: null
    property Item row: null

    // Content that does not scroll has one page, and dots for it would offer presses that go nowhere.
    visible: !scroller || scroller.travelX > 0

    component Dot: Pressable {
        id: dot
        property bool numbered: false

        objectName: "pageDot"
        width: numbered ? 76 : 60
        height: 56

        Slant {
            id: plate
            anchors.centerIn: parent
            width: dot.width - 8
            height: dot.numbered ? 48 : 14
            radius: 4
            lean: dot.numbered ? Theme.slant : 0.6
            color: dot.hovered ? Theme.textFaint : Theme.line
        }
        Slant {
            id: highlight
            Scene.active: false
            anchors.fill: plate
            radius: 4
            lean: plate.lean
            color: Theme.teal
        }
        Heading {
            Scene.active: false
            anchors.centerIn: parent
            size: Theme.sizeSmall
            color: highlight.visible ? Theme.textOnBright : Theme.text
        }
    }

    Dot {
        id: first
        numbered: dots.numbered
    }
    Component {
        id: another
        Dot {
            numbered: dots.numbered
        }
    }
    Behaviour {
        type: "PaginationDotController"
        fields: ({
                "_targetScroller": dots.scroller,
                "_numberOfDots": dots.count,
                "_awaitDotCount": dots.count === 0,
                "_initialDot": first,
                "_dotTemplate": another,
                "_displayNumbers": dots.numbered,
                "_scrollSpeed": dots.speed,
                "_snapsToPages": dots.snaps,
                "_useDynamicSpeed": true,
                "_nextButton": dots.nextButton,
                "_gridLayout": dots.grid,
                "_horizontalLayoutGroup": dots.row
            })
    }
}
