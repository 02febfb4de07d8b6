import QtQuick
import Engine
import Kit

// One of a car's milestone bars: what it counts, its bar, and how far the car has come towards its next threshold.
Item {
    id: row
    property alias titleKey: title.textKey

    width: 180
    height: 68

    Label {
        id: title

        width: parent.width
        height: 26
        size: Theme.sizeTiny
        color: Theme.textSoft
        maximumLineCount: 1
        elide: Text.ElideRight
    }
    Bar {
        id: bar

        y: 32
        width: parent.width
        height: 12
    }
    Heading {
        id: total

        y: 44
        width: parent.width
        height: 24
        text: "0 / 0"
        size: Theme.sizeTiny
    }
    Behaviour {
        type: "ProgressBar_SetValues"
        fields: ({
                "currentAndTotalText": total,
                "progressBarObject": bar
            })
    }
}
