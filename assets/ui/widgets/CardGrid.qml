import QtQuick
import Engine
import Kit

// A scrolling grid of `card`s, for a `GridLayoutDataBinding` to fill. As many rows as fit are used (columns, when it
// is not `horizontal`). The card has a size of its own and carries a `RepresentationViewBehaviour`.
ScrollView {
    id: grid
    property Component card
    property real spacing: Theme.gap
    // Before the first card and after the last.
    property real sidePadding: horizontal ? Theme.margin : 0
    property int precache: 1
    // Closes the pop-ups of car cards.
    property Item popupCloser: null

    Item {
        id: cards
    }
    Behaviour {
        type: "GridLayoutViewBehaviour"
        fields: ({
                "_viewRectTransform": grid,
                "_contentRectTransform": cards,
                "_ItemTemplate": grid.card,
                "_fillByRows": grid.horizontal,
                "_spacingDimensions": [grid.spacing, grid.spacing],
                "PaddingDimensions": [grid.sidePadding, 0],
                "_endPadding": [grid.sidePadding, 0],
                "_precacheCount": grid.precache,
                "_linkCarRepresentationPopup": grid.popupCloser !== null,
                "_popupCloser": grid.popupCloser
            })
    }
}
