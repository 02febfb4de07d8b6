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
    // Far behind the pages, a band of stripes drifts by at half their pace as they turn.
    Item {
        id: drift

        y: scroller.y + 60
        width: slides.width + 0.5 * Math.max(0, pageRow.width - scroller.width) + 2 * stripes.step
        height: 350
        opacity: 0.22

        Row {
            id: stripes
            readonly property real step: 150

            Scene.sealed: true
            spacing: step - 44

            Repeater {
                model: Math.ceil(drift.width / stripes.step)

                Rectangle {
                    width: 44
                    height: drift.height
                    rotation: 18
                    antialiasing: true
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: index % 2 ? Theme.violet : Theme.teal
                        }
                        GradientStop {
                            position: 1
                            color: Theme.clear
                        }
                    }
                }
            }
        }
        Behaviour {
            type: "ParallaxMover"
            fields: ({
                    "_target": pageRow,
                    "_parallaxScale": 0.5
                })
        }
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
