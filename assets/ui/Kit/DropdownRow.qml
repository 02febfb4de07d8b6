import QtQuick

// One option of a `Dropdown`.
Item {
    id: row
    property var option

    Picture {
        id: image
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: row.option && row.option.image ? 44 : 0
        height: 44
        source: row.option ? row.option.image : ""
    }
    Label {
        x: image.width > 0 ? 80 : 24
        width: row.width - x - 8
        height: row.height
        text: row.option ? row.option.text : ""
        size: Theme.sizeSmall
    }
}
