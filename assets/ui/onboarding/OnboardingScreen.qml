import QtQuick
import Engine
import Kit
import "../widgets"

// A slide show that explains one thing: its pages scroll sideways, and the way on shows with the last page. From some
// showing on, the player may tick that it need not show again.
Screen {
    id: screen
    default property alias pages: pageRow.data
    property string titleKey
    property string viewType
    property int numberTimesToShow: 1
    property int pageCount: pageRow.children.length
    property string continueKey: "GENUI_Continue"
    // The view's own fields.
    property var moreFields: ({})
    readonly property alias buttons: buttons
    // Arrows on the right edge that point on to the next page, for a view that hides them on the last.
    property bool hasArrows: false
    readonly property alias scrollArrows: arrows

    ScreenTitle {
        textKey: screen.titleKey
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
        count: screen.pageCount
    }
    Icon {
        id: arrows
        objectName: "scrollArrows"

        visible: screen.hasArrows
        x: parent.width - width - 12
        y: scroller.y + scroller.height / 2 - height
        name: "arrow_right"
        size: 96
        color: Theme.teal
    }
    Item {
        id: buttons

        anchors.fill: parent

        Button {
            id: dismiss

            x: parent.width - width - Theme.margin
            y: parent.height - height - Theme.gap
            width: 420
            textKey: screen.continueKey
        }
    }
    Toggle {
        id: dontShowAgain

        x: Theme.margin
        y: parent.height - height - Theme.gap - 20

        Label {
            x: parent.width + Theme.gapSmall
            height: parent.height
            textKey: "GENUI_DontShowAgain"
            size: Theme.sizeSmall
        }
    }
    Behaviour {
        type: screen.viewType
        fields: Object.assign({
                "_backgroundTag": "Default",
                "_dismissButton": dismiss,
                "_dontShowAgainToggle": dontShowAgain,
                "_pictureScroller": scroller,
                "_buttonContainer": buttons,
                "NumberTimesToShow": screen.numberTimesToShow
            }, screen.moreFields)
    }
}
