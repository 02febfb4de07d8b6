import QtQuick
import Engine
import Kit

// One filter of the collection: its caption, and the button that steps through its states.
Column {
    id: choice
    property string captionKey
    // The behaviour that gives the button its states, such as "CarFilterButtonSeries".
    property string kind
    readonly property alias button: button

    spacing: 6

    Label {
        textKey: choice.captionKey
        size: Theme.sizeTiny
        color: Theme.textSoft
    }
    Button {
        id: button

        width: 400
        height: 84
        secondary: true

        Behaviour {
            type: choice.kind
            fields: ({
                    "_labelText": button
                })
        }
    }
}
