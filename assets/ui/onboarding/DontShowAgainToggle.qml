import QtQuick
import Engine
import Kit

// The "Don't show again" check box at the foot of a screen that explains something.
Toggle {
    x: Theme.margin
    y: parent.height - height - Theme.gap - 20

    Label {
        x: parent.width + Theme.gapSmall
        height: parent.height
        textKey: "GENUI_DontShowAgain"
        size: Theme.sizeSmall
    }
}
