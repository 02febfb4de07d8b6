import QtQuick
import Engine
import Kit

// A bar that moves to its `TargetPercentage` at `speed` lengths a second.
Bar {
    id: bar
    property real speed: 1.5
    property real minimum: 0.04

    fill: width > 0 ? length.width / width : 0

    Item {
        id: length
    }
    Behaviour {
        type: "SlicedProgressBar"
        fields: ({
                "_childRect": length,
                "AnimationSpeed": bar.speed,
                "_minSize": bar.minimum
            })
    }
}
