import QtQuick

// Lies over the game and is measured in the window's own pixels, whatever the stage's scale.
Item {
    z: 8000
    scale: parent ? 1 / parent.scale : 1
    transformOrigin: Item.TopLeft
    width: Window.width
    height: Window.height
}
