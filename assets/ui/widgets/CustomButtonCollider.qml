import QtQuick
import QtQuick.Shapes
import Engine

// Inside a button, limits its presses to a polygon, given in shares of its size: [[0, 1], [0.5, 0], [1, 1]].
Shape {
    id: collider
    property var corners: []

    Scene.sealed: true
    anchors.fill: parent
    opacity: 0
    containsMode: Shape.FillContains
    Component.onCompleted: parent.hitShape = collider

    ShapePath {
        PathPolyline {
            path: collider.corners.map(corner => Qt.point(corner[0] * collider.width, corner[1] * collider.height))
        }
    }
}
