import QtQuick
import Engine
import Kit

// A name in the list of a new mix's cars.
Label {
    Scene.active: false
    width: 380
    height: 44
    size: Theme.sizeSmall
}
