import QtQuick
import Engine
import Kit

// The "Show unowned" check box that a car grid's `CarSorter` holds for its screen.
Toggle {
    width: 330

    Label {
        x: 76
        width: 260
        height: parent.height
        textKey: "Garage_ShowUnowned"
        size: Theme.sizeSmall
    }
}
