import QtQuick
import Engine

// A window on its one child, which must have a size of its own and no anchors along the scrolling axis.
Item {
    id: view
    default property alias contentData: area.data
    readonly property alias container: area
    property Item content: area.children.length > 0 ? area.children[0] : null
    property bool horizontal: true
    property bool vertical: !horizontal
    property bool frozen: false
    property bool draggable: true
    property bool showsThumb: true
    readonly property bool dragging: area.drag.active
    readonly property real travelX: horizontal && content ? Math.max(0, content.width - width) : 0
    readonly property real travelY: vertical && content ? Math.max(0, content.height - height) : 0

    signal wheelTurned

    clip: true

    data: [
        MouseArea {
            id: area
            anchors.fill: parent
            drag.target: view.frozen || !view.draggable ? null : view.content
            drag.filterChildren: true
            drag.smoothed: false
            drag.axis: (view.travelX > 0 ? Drag.XAxis : 0) | (view.travelY > 0 ? Drag.YAxis : 0)
            drag.minimumX: -view.travelX
            drag.maximumX: 0
            drag.minimumY: -view.travelY
            drag.maximumY: 0
            onWheel: wheel => {
                const step = 1.5 * (wheel.angleDelta.y + wheel.angleDelta.x);
                wheel.accepted = !view.frozen && view.draggable && view.travelX + view.travelY > 0;
                if (!wheel.accepted)
                    return;
                if (view.travelY > 0)
                    view.content.y = Math.max(-view.travelY, Math.min(0, view.content.y + step));
                else
                    view.content.x = Math.max(-view.travelX, Math.min(0, view.content.x + step));
                view.wheelTurned();
            }
        },
        Rectangle {
            readonly property bool upright: view.travelY > 0

            visible: view.showsThumb && view.travelX + view.travelY > 1
            width: upright ? 8 : view.width * view.width / (view.width + view.travelX + 1)
            height: upright ? view.height * view.height / (view.height + view.travelY) : 8
            x: upright ? view.width - width : view.travelX > 0 ? -view.content.x / view.travelX * (view.width - width) : 0
            y: upright ? -view.content.y / view.travelY * (view.height - height) : view.height - height
            radius: 4
            color: Theme.alpha(Theme.teal, 0.5)
        },
        Behaviour {
            type: "ScrollView"
        }
    ]
}
