import QtQuick
import Kit
import "../cards"

// The race being loaded, at the top right beside the caption and above the racing cars.
RaceInfoCard {
    objectName: "RaceInfo"
    x: parent.width - Theme.margin - width
    y: 56
    scale: 0.78
    transformOrigin: Item.TopRight
}
