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
    // On a shade of its own, so that it reads over the play-room floor.
    Panel {
        anchors.horizontalCenter: hint.horizontalCenter
        anchors.verticalCenter: hint.verticalCenter
        width: hint.contentWidth + 2 * Theme.gap
        height: hint.height + Theme.gapSmall
        color: Theme.alpha(Theme.panel, 0.85)
        visible: hint.visible
    }
    Label {
        id: hint
        objectName: "HowToBuild"
        x: (parent.width - width) / 2
        y: gauges.y - height - Theme.gap
        width: 1000
        centered: true
        color: Theme.text
        textKey: "LOOPWAY_FreePlayHint"
    }
    Row {
        id: gauges
        x: (parent.width - width) / 2
        y: parent.height - height - Theme.gap
        spacing: Theme.gap
        opacity: screen.shown

        Item {
            width: rpm.width
            height: rpm.height

            // Blue while the booster turns, red at the red line; the spinner waits for the first pump.
            Glow {
                id: blueGlow
                objectName: "RPMBlueGlow"
                anchors.centerIn: parent
                width: parent.width * 1.35
                height: parent.height * 1.6
                color: Theme.teal
                opacity: 0.55
            }
            Glow {
                id: redGlow
                objectName: "RPMRedGlow"
                anchors.centerIn: parent
                width: parent.width * 1.35
                height: parent.height * 1.6
                color: Theme.magenta
                opacity: 0.7
            }
            Gauge {
                id: rpm
                objectName: "RPMGauge"
                captionKey: "LOOPWAY_RPM"
                unitKey: "LOOPWAY_RPMUnit"
                maxValue: 5000
                redLine: 3000
                accent: Theme.magenta
            }
            Spinner {
                id: rpmSpinner
                objectName: "RPMSpinner"
                x: parent.width - width - Theme.gap
                y: Theme.gapSmall
                width: 44
                color: Theme.textSoft
            }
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
                "RPMBlueGlow": blueGlow,
                "RPMRedGlow": redGlow,
                "RPMSpinner": rpmSpinner,
                "SpeedSlider": speed,
                "LapTimeSlider": lapTime,
                "HowToBuild": hint
            })
    }
}
