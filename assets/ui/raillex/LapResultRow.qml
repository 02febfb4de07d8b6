import QtQuick
import Engine
import Kit

// One car of the final standings. The first three places wear their colour.
Item {
    id: row
    readonly property var placeColors: [Theme.gold, "#D9E2FF", Theme.orange]

    width: 1500
    height: 112
    opacity: 1 - animator.phase("Out", animator.state === "Gone" ? 1 : 0)

    Slant {
        Scene.sealed: true
        width: parent.width
        height: parent.height - 14
        lean: 0.1
        color: Theme.alpha(Theme.panel, 0.94)
        borderColor: Theme.line
        borderWidth: 2
    }
    PlaceMark {
        id: gold
        border.color: row.placeColors[0]
        filled: true
        anchors.verticalCenterOffset: -7
    }
    PlaceMark {
        id: silver
        border.color: row.placeColors[1]
        filled: true
        anchors.verticalCenterOffset: -7
    }
    PlaceMark {
        id: bronze
        border.color: row.placeColors[2]
        filled: true
        anchors.verticalCenterOffset: -7
    }
    Heading {
        id: place
        objectName: "resultPlace"
        x: 26
        y: (parent.height - 14 - height) / 2
        width: 112
        horizontalAlignment: Text.AlignHCenter
        size: Theme.sizeSubheading
        color: gold.visible || silver.visible || bronze.visible ? Theme.textOnBright : Theme.text
    }
    Picture {
        id: picture
        x: 170
        y: 6
        width: 150
        height: 86
    }
    Label {
        id: name
        objectName: "resultName"
        x: 340
        y: (parent.height - 14 - height) / 2
        width: 400
        font.weight: Font.Bold
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
    Label {
        id: speed
        objectName: "resultSpeed"
        x: 780
        y: (parent.height - 14 - height) / 2
        width: 240
        size: Theme.sizeSubheading
        font.weight: Font.Bold
        wrapMode: Text.NoWrap
        color: Theme.teal
    }
    Label {
        id: bestLap
        objectName: "resultBestLap"
        x: 1040
        y: (parent.height - 14 - height) / 2
        width: 220
        size: Theme.sizeSubheading
        font.weight: Font.Bold
        wrapMode: Text.NoWrap
    }
    Label {
        id: laps
        objectName: "resultLaps"
        x: 1280
        y: (parent.height - 14 - height) / 2
        width: 180
        size: Theme.sizeSubheading
        font.weight: Font.Bold
        wrapMode: Text.NoWrap
    }
    Animator {
        id: animator
        states: [{
                "name": "Shown",
                "length": 0
            }, {
                "name": "Out",
                "length": 0.25
            }, {
                "name": "Gone",
                "length": 0
            }]
        transitions: [{
                "to": "Out",
                "trigger": "AnimateOut"
            }, {
                "from": "Out",
                "to": "Gone"
            }]
    }
    Behaviour {
        type: "Raillex_LapMode_ResultsPanelBehavior"
        fields: ({
                "_positionColoredLabels": [gold, silver, bronze],
                "_posText": place,
                "_carImage": picture,
                "_carName": name,
                "_speedText": speed,
                "_bestLapText": bestLap,
                "_lapsText": laps
            })
    }
}
