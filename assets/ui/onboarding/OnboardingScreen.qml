import QtQuick
import Engine
import Kit
import "../widgets"

// A slide show that explains one thing: its pages scroll sideways, and the way on shows with the last page. From some
// showing on, the player may tick that it need not show again.
Screen {
    id: screen
    default property alias pages: slides.pages
    property alias titleKey: slides.titleKey
    property string viewType
    property int numberTimesToShow: 1
    property alias pageCount: slides.pageCount
    property string continueKey: "GENUI_Continue"
    // The view's own fields.
    property var moreFields: ({})
    readonly property alias buttons: buttons
    // Arrows on the right edge that turn to the next page, for a view that hides them on the last: the way on of a
    // screen whose buttons wait for its last page.
    property bool hasArrows: false

    Slides {
        id: slides
    }
    Pressable {
        id: arrows
        objectName: "scrollArrows"

        visible: screen.hasArrows
        x: slides.scroller.x + slides.scroller.width - width
        y: slides.scroller.y + slides.scroller.height / 2 - height
        width: 96
        height: 96
        pressedScale: 0.9

        Icon {
            anchors.centerIn: parent
            name: "arrow_right"
            size: 96
            color: arrows.hovered ? Qt.lighter(Theme.teal, 1.25) : Theme.teal
        }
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
    DontShowAgainToggle {
        id: dontShowAgain
    }
    Behaviour {
        type: screen.viewType
        fields: Object.assign({
                "_backgroundTag": "Default",
                "_dismissButton": dismiss,
                "_dontShowAgainToggle": dontShowAgain,
                "_pictureScroller": slides.scroller,
                "_pageDots": slides.dots,
                "_buttonContainer": buttons,
                "NumberTimesToShow": screen.numberTimesToShow
            }, screen.hasArrows ? {
                "_scrollArrows": arrows
            } : {}, screen.moreFields)
    }
}
