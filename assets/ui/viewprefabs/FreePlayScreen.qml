import QtQuick
import Engine
import Kit
import "../widgets"

// Free play over the built track: the booster's engine speed, the speed through the gates and the last lap's time.
Screen {
    id: screen

    ScreenTitle {
        textKey: "LOOPWAY_FreePlayTitle"
    }
    Label {
        id: hint
        objectName: "HowToBuild"
        x: Theme.margin
        y: 250
        width: 760
        color: Theme.textSoft
        textKey: "LOOPWAY_FreePlayHint"
    }
    Row {
        x: (parent.width - width) / 2
        y: parent.height - height - Theme.gap
        spacing: Theme.gap
        opacity: screen.shown

        Gauge {
            id: rpm
            objectName: "RPMGauge"
            captionKey: "LOOPWAY_RPM"
            unitKey: "LOOPWAY_RPMUnit"
            maxValue: 5000
            redLine: 3000
            accent: Theme.magenta
        }
        Gauge {
            id: speed
            objectName: "SpeedGauge"
            captionKey: "LOOPWAY_GateSpeed"
            unitKey: "LOOPWAY_MPH"
            maxValue: 300
        }
        Gauge {
            id: lapTime
            objectName: "LapTimeGauge"
            captionKey: "LOOPWAY_LapTime"
            unitKey: "LOOPWAY_LapTimeUnit"
            maxValue: 10
            textFormat: "{0:0.00}"
            accent: Theme.gold
        }
    }
    Behaviour {
        type: "FreePlayViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "RPMSlider": rpm,
                "SpeedSlider": speed,
                "LapTimeSlider": lapTime,
                "HowToBuild": hint
            })
    }
}
