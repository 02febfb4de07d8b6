import QtQuick
import Engine
import Kit

// A tooltip over the whole screen; put it last. Its children are `TooltipStep`s, which a press anywhere moves through.
// It hides itself at first unless `showsAtOnce`. `more` holds further fields of the `tooltip` component.
// One that `passesPresses` only explains the screen: the press that moves it on is also made on what lies under it.
Item {
    id: root
    default property alias steps: walkthrough.data
    // What walks through the steps, for what takes the walk up again.
    readonly property alias walkthrough: walkthrough
    property string tooltipId: "None"
    property bool showsAtOnce: false
    property bool passesPresses: false
    property var more: ({})
    // The top bar's button that moves it on instead, such as "Missions".
    property string topBarButton: "Invalid"

    objectName: tooltipId
    anchors.fill: parent

    data: [
        Pressable {
            id: walkthrough
            Scene.active: false
            anchors.fill: parent
            pressedScale: 1
            hitShape: root.passesPresses ? noArea : null
            onClicked: if (root.topBarButton === "Invalid")
                Game.send(walkthrough, "OnClick")

            Behaviour {
                type: "tooltipClickthrough"
                fields: ({
                        "_topBarButton": root.topBarButton
                    })
            }
        },
        Item {
            id: noArea
        },
        // Sees the press without taking it from the control beneath.
        PointHandler {
            enabled: root.passesPresses
            onActiveChanged: if (active)
                Game.send(walkthrough, "OnClick")
        },
        Behaviour {
            type: "tooltip"
            fields: Object.assign({
                    "_id": root.tooltipId,
                    "_showWhenFirstActive": root.showsAtOnce
                }, root.more)
        }
    ]
}
