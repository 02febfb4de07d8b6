import QtQuick
import Engine
import Kit

// The miles a car has driven, one plate per digit.
Row {
    id: odometer
    property int digits: 6
    // Carries the odometer's own behaviour, for screens that set it by its component.
    property bool counts: true

    spacing: 6

    Repeater {
        model: odometer.digits

        Rectangle {
            width: 64
            height: 90
            radius: Theme.radiusSmall
            color: Theme.well
            border.color: Theme.line
            border.width: 2

            Heading {
                anchors.centerIn: parent
                text: "0"
                size: Theme.sizeHeading
                centered: true
            }
        }
    }
    Behaviour {
        type: "MilometerBehaviour"
        when: odometer.counts
    }
}
