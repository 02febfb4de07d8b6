import QtQuick
import Engine
import Kit

// A tooltip over the whole screen; put it last. Its children are `TooltipStep`s, which a press anywhere moves through.
// It hides itself at first unless `showsAtOnce`. `more` holds further fields of the `tooltip` component.
Item {
    id: root
    default property alias steps: walkthrough.data
    property string tooltipId: "None"
    property bool showsAtOnce: false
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
            onClicked: if (root.topBarButton === "Invalid")
                Game.send(walkthrough, "OnClick")

            Behaviour {
                type: "tooltipClickthrough"
                fields: ({
                        "_topBarButton": root.topBarButton
                    })
            }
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
