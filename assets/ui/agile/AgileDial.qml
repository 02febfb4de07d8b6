import QtQuick
import Engine
import Kit

// A compact `SliderViewBehaviour` of the agile dashboard: caption, figure with its unit, and a filling bar.
Panel {
    id: dial
    property string captionKey
    property string unitKey
    property real maxValue: 250
    property string textFormat: "{0:0}"
    property real redLine: 1e9
    property color accent: Theme.teal

    width: 320
    height: 150

    Label {
        x: 20
        y: 8
        width: parent.width - 40
        height: 36
        size: Theme.sizeTiny
        color: Theme.textSoft
        font.weight: Font.Bold
        textKey: dial.captionKey
    }
    Row {
        x: 20
        y: 40
        height: 64
        spacing: Theme.gapSmall

        Label {
            id: value
            height: parent.height
            size: Theme.sizeHeading
            font.family: Theme.headingFont
            font.weight: Font.Black
            localised: true
            text: "0"
        }
        Label {
            id: unit
            anchors.baseline: value.baseline
            size: Theme.sizeTiny
            color: Theme.textSoft
            textKey: dial.unitKey
        }
    }
    Bar {
        id: bar
        x: 20
        y: parent.height - height - 18
        width: parent.width - 40
        height: 18
        color: dial.accent
    }
    Behaviour {
        type: "SliderViewBehaviour"
        fields: ({
                "TextValue": value,
                "Slider": bar,
                "SliderLabelText": unit,
                "MaxValue": dial.maxValue,
                "MaxFill": 1,
                "TextFormat": dial.textFormat,
                "SuccessColor": Theme.text,
                "FailColor": Theme.text,
                "RedLineColor": Theme.bad,
                "_RPMRedLine": dial.redLine,
                "LerpMinStep": dial.maxValue / 200
            })
    }
}
