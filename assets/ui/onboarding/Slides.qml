import QtQuick
import Engine
import Kit
import "../widgets"

// A title over pages that scroll sideways, with a dot a page below them. A drag always comes to rest on a page.
Item {
    id: slides
    default property alias pages: pageRow.data
    readonly property alias scroller: scroller
    readonly property alias dots: dots
    property string titleKey
    property int pageCount: pageRow.children.length

    anchors.fill: parent

    ScreenTitle {
        textKey: slides.titleKey
    }
    ScrollView {
        id: scroller

        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 1776
        height: 640
        showsThumb: false

        Row {
            id: pageRow
        }
    }
    PageDots {
        id: dots

        anchors.horizontalCenter: parent.horizontalCenter
        y: scroller.y + scroller.height + Theme.gapSmall
        scroller: scroller
        count: slides.pageCount
        snaps: true
    }
}
