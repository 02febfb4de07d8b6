import QtQuick
import Engine
import Kit
import "../loading"
import "../widgets"

// The art comes and goes over its own backdrop, which alone fades over the scene behind: the art of the loading is
// never seen half faded over the world that it gives way to.
Screen {
    id: screen

    fades: false
    hideSeconds: 0.3

    Rectangle {
        id: backdrop

        anchors.fill: parent
        color: Theme.night
        opacity: screen.drawnAhead ? 1 : Math.min(1, 2 * screen.shown)
    }
    Item {
        id: art

        anchors.fill: parent
        opacity: screen.drawnAhead ? 1 : Math.max(0, 2 * screen.shown - 1)

        Item {
            id: parts

            anchors.fill: parent
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 200
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.alpha(Theme.night, 0)
                }
                GradientStop {
                    position: 1
                    color: Theme.night
                }
            }
        }
        LoadingIndicator {
            x: parent.width - width - Theme.margin
            y: parent.height - 120
        }
        Label {
            id: buildText

            x: Theme.margin
            y: parent.height - 50
            size: Theme.sizeTiny
            color: Theme.textFaint
        }
        Item {
            id: download

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 130
            width: 800

            Label {
                id: downloadMessage

                width: parent.width
                centered: true
                size: Theme.sizeSmall
            }
            SlicedProgressBar {
                id: downloadBar

                y: 48
                width: parent.width
            }
        }
    }
    // Between a result and the next, such as the arcade's score and the rewards, a desktop panel that stepped aside
    // stays away.
    Behaviour {
        type: "PanelsStepAside"
        fields: ({
                "keepsAsideOnly": true
            })
    }
    Behaviour {
        type: "LoadingScreenViewBehaviour"
        fields: ({
                "container": parts,
                "buildText": buildText,
                "progressBarParent": download,
                "progressBar": downloadBar,
                "progressMessage": downloadMessage,
                "Rotation": ["Generic", "Upsell", "Garage"]
            })
    }
}
