import QtQuick
import Kit
import "../cards"

// The race being loaded, on the right beside the caption.
RaceInfoCard {
    objectName: "RaceInfo"
    x: parent.width - Theme.margin - width
    y: 64
}
