import QtQuick
import Engine
import Kit

// One dial of the speed trap: a name, a big number with its unit and a bar that fills toward the range's top.
Panel {
    id: gauge
    property string labelKey
    property string unitKey
    property real maxValue: 250
    property string format: "{0:0}"
    property color accent: Theme.teal

    width: 370
    height: 230

    Label {
        x: Theme.gap
        y: 22
        width: parent.width - 2 * Theme.gap
        textKey: gauge.labelKey
        size: Theme.sizeSmall
        color: Theme.textSoft
    }
    Heading {
        id: value
        objectName: "Value"
        x: Theme.gap
        y: 62
        width: Math.min(implicitWidth, parent.width - 2 * Theme.gap - unit.width - Theme.gapSmall)
        height: 90
        text: "0"
        size: Theme.sizeTitle
        color: gauge.accent
    }
    Label {
        id: unit
        x: value.x + value.width + Theme.gapSmall
        anchors.baseline: value.baseline
        textKey: gauge.unitKey
        size: Theme.sizeSmall
        color: Theme.textSoft
    }
    Bar {
        id: bar
        x: Theme.gap
        y: parent.height - height - 30
        width: parent.width - 2 * Theme.gap
        height: 22
        color: gauge.accent
    }
    Behaviour {
        type: "SliderViewBehaviour"
        fields: ({
                "TextValue": value,
                "Slider": bar,
                "MinValue": 0,
                "MaxValue": gauge.maxValue,
                "MinFill": 0,
                "MaxFill": 1,
                "TextFormat": gauge.format,
                "SuccessColor": gauge.accent,
                "FailColor": gauge.accent
            })
    }
}
