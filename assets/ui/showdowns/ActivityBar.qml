import QtQuick
import "../widgets"

// The progress bar of a showdown activity, centred in its holder, which is what a finished activity hides.
Item {
    readonly property alias bar: bar
    property alias color: bar.color
    property alias barHeight: bar.height

    SlicedProgressBar {
        id: bar

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
    }
}
