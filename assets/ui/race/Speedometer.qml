import QtQuick
import Engine
import Kit

// The speed as a figure, over a bar whose last stretch glows while boosting and a thinner bar for the boost itself.
Item {
    id: speedo

    width: 460
    height: 180

    Slant {
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.7)
        borderColor: Theme.alpha(Theme.line, 0.8)
        borderWidth: 2
    }
    Heading {
        id: figure
        objectName: "SpeedFigure"
        x: 56
        y: 6
        width: 240
        height: 110
        size: 104
        horizontalAlignment: Text.AlignRight
    }
    Label {
        x: 306
        y: 46
        height: 48
        size: Theme.sizeSmall
        color: Theme.textSoft
        textKey: "RACEGAMEPLAY_SPEEDUNIT"
    }
    Bar {
        id: speedBar
        objectName: "SpeedBar"
        x: 40
        y: 118
        width: 380
        height: 22
        color: Theme.teal
    }
    Bar {
        id: boostBar
        objectName: "BoostBar"
        x: 34
        y: 148
        width: 380
        height: 12
        color: Theme.magenta
    }
    Behaviour {
        type: "SpeedoBehaviour"
        fields: ({
                "speedBar": speedBar,
                "boostingBar": boostBar,
                "speedoText": figure,
                "min_Speed": 45,
                "max_Speed": 105,
                "boost_Speed": 135,
                "_speedoScaler": 1,
                "_PRScaler": 45
            })
    }
}
