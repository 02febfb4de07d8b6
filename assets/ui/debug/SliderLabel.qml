import QtQuick
import Kit

PixelOverlay {
    Label {
        id: label
        size: Theme.sizeTiny
        centered: true
        verticalAlignment: Text.AlignBottom
    }
}
