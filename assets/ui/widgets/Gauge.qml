import QtQuick
import Engine
import Kit

// A `SliderViewBehaviour`: a caption, the number in large figures with its unit, and a bar that fills with it.
Panel {
    id: gauge
    property string captionKey
    property string unitKey
    property real minValue: 0
    property real maxValue: 250
    property string textFormat: "{0:0}"
    property real redLine: 1e9
    property color accent: Theme.teal

    implicitWidth: 460
    implicitHeight: 230

    Label {
        x: Theme.gap
        y: Theme.gapSmall
        width: parent.width - 2 * Theme.gap
        height: 44
        size: Theme.sizeSmall
        color: Theme.textSoft
        font.weight: Font.Bold
        textKey: gauge.captionKey
    }
    Row {
        x: Theme.gap
        y: 62
        height: 92
        spacing: Theme.gapSmall

        Label {
            id: value
            objectName: "GaugeValue"
            height: parent.height
            size: Theme.sizeTitle
            font.family: Theme.headingFont
            font.weight: Font.Black
            localised: true
            text: "0"
        }
        Label {
            id: unit
            anchors.baseline: value.baseline
            size: Theme.sizeSmall
            color: Theme.textSoft
            textKey: gauge.unitKey
        }
    }
    Bar {
        id: bar
        x: Theme.gap
        y: parent.height - height - Theme.gap
        width: parent.width - 2 * Theme.gap
        height: 22
        color: gauge.accent
    }
    Behaviour {
        type: "SliderViewBehaviour"
        fields: ({
                "TextValue": value,
                "Slider": bar,
                "SliderLabelText": unit,
                "MinValue": gauge.minValue,
                "MaxValue": gauge.maxValue,
                "MaxFill": 1,
                "TextFormat": gauge.textFormat,
                "SuccessColor": Theme.text,
                "FailColor": Theme.text,
                "RedLineColor": Theme.bad,
                "_RPMRedLine": gauge.redLine,
                "LerpMinStep": (gauge.maxValue - gauge.minValue) / 200
            })
    }
}
