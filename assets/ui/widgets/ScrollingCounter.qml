import QtQuick
import Engine
import Kit

// A drum of numbers that starts on `start` and rolls to what `SetValue` names.
Item {
    id: counter
    property int start: 0
    property bool upwards: true
    property int size: Theme.sizeTitle
    property color color: Theme.text

    implicitWidth: size * 2.2
    implicitHeight: size * 1.2
    clip: true

    component Figure: Heading {
        property int place

        y: place * height
        width: counter.width
        height: counter.height
        size: counter.size
        color: counter.color
        centered: true
    }

    Item {
        id: drum
        width: counter.width
        height: counter.height

        Figure {
            id: twoAbove
            place: -2
        }
        Figure {
            id: oneAbove
            place: -1
        }
        Figure {
            id: centre
            place: 0
        }
        Figure {
            id: oneBelow
            place: 1
        }
        Figure {
            id: twoBelow
            place: 2
        }
    }
    Behaviour {
        type: "ScrollingCounterController"
        fields: ({
                "TwoAboveText": twoAbove,
                "OneAboveText": oneAbove,
                "CenterText": centre,
                "OneBellowText": oneBelow,
                "TwoBellowText": twoBelow,
                "ParentContainer": drum,
                "CountUpwards": counter.upwards,
                "_currentNumber": counter.start,
                "_targetNumber": counter.start
            })
    }
}
