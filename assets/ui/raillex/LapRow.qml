import QtQuick
import Engine
import Kit
import "../widgets"

// One car of the live standings: its place, picture, name, lap bar and laps. Code places it; it slides in from the
// side as it joins and glows in its place's colour once the car has finished.
Item {
    id: row
    readonly property var placeColors: [Theme.gold, "#D9E2FF", Theme.orange]
    readonly property bool finished: animator.parameters.Finished > 0

    width: parent ? parent.width : 1000
    height: 118

    Slant {
        Scene.sealed: true
        x: 110 * (1 - animator.phase("In", 1))
        opacity: animator.phase("In", 1)
        width: parent.width
        height: parent.height - 14
        lean: 0.12
        color: Theme.alpha(Theme.panel, 0.94)
        borderColor: row.finished ? Theme.gold : Theme.line
        borderWidth: row.finished ? 4 : 2
    }
    Item {
        x: 110 * (1 - animator.phase("In", 1))
        opacity: animator.phase("In", 1)
        width: parent.width
        height: parent.height - 14

        PlaceMark {
            id: p1
            border.color: row.placeColors[0]
            filled: false
        }
        PlaceMark {
            id: p2
            border.color: row.placeColors[1]
            filled: false
        }
        PlaceMark {
            id: p3
            border.color: row.placeColors[2]
            filled: false
        }
        PlaceMark {
            id: l1
            border.color: row.placeColors[0]
            filled: true
        }
        PlaceMark {
            id: l2
            border.color: row.placeColors[1]
            filled: true
        }
        PlaceMark {
            id: l3
            border.color: row.placeColors[2]
            filled: true
        }
        Heading {
            id: place
            objectName: "rowPlace"
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            width: 112
            horizontalAlignment: Text.AlignHCenter
            size: Theme.sizeSubheading
            color: row.finished ? Theme.textOnBright : Theme.text
        }
        Picture {
            id: picture
            x: 160
            anchors.verticalCenter: parent.verticalCenter
            width: 150
            height: 92
        }
        Label {
            id: name
            objectName: "rowName"
            x: 330
            y: 12
            width: parent.width - 580
            size: Theme.sizeBody
            font.weight: Font.Bold
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
        SlicedProgressBar {
            id: bar
            x: 330
            y: 66
            width: parent.width - 560
            height: 20
            color: row.finished ? Theme.gold : Theme.teal
        }
        Heading {
            id: laps
            objectName: "rowLaps"
            x: parent.width - width - 60
            anchors.verticalCenter: parent.verticalCenter
            width: 140
            horizontalAlignment: Text.AlignRight
            size: Theme.sizeHeading
            color: row.finished ? Theme.gold : Theme.text
        }
    }
    Animator {
        id: animator
        states: [{
                "name": "Waiting",
                "length": 0
            }, {
                "name": "In",
                "length": 0.3
            }, {
                "name": "Racing",
                "length": 0
            }]
        transitions: [{
                "from": "Waiting",
                "to": "In",
                "trigger": "AnimateIn"
            }, {
                "from": "In",
                "to": "Racing"
            }]
    }
    Behaviour {
        type: "Raillex_LapsMode_PanelViewBehavior"
        fields: ({
                "_positionText": place,
                "_positionElements": [p1, p2, p3],
                "_positionColoredLabels": [l1, l2, l3],
                "_carNameText": name,
                "_carImage": picture,
                "_lapProgressBar": bar,
                "_completedLapsText": laps,
                "_animationTime": 0.2,
                "_motionCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
                "_xOffsetOnDown": -40,
                "_xOffsetOnUp": 60,
                "_animator": animator
            })
    }
}
