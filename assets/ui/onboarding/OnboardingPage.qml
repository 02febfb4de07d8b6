import QtQuick
import Engine
import Kit

// One page of an onboarding slide show: a picture made of the items given to it, and a numbered line below.
Item {
    id: page
    default property alias art: stage.data
    property int number: 1
    property string textKey

    width: 1776
    height: 640

    Panel {
        id: stage

        x: 188
        width: 1400
        height: 470
        clip: true
        color: Theme.alpha(Theme.well, 0.85)
    }
    Row {
        x: stage.x
        y: stage.height + Theme.gap
        width: stage.width
        spacing: Theme.gap

        Slant {
            width: 96
            height: 96
            color: Theme.magenta

            Heading {
                anchors.centerIn: parent
                text: page.number
                size: Theme.sizeHeading
            }
        }
        Label {
            width: stage.width - 96 - Theme.gap
            height: 110
            textKey: page.textKey
            size: Theme.sizeBody
        }
    }
}
