import QtQuick
import Engine
import Kit

// One kind of piece that a track takes: its picture, its name and how many.
Item {
    id: row

    width: 440
    height: 250

    Slant {
        Scene.sealed: true
        anchors.fill: parent
        lean: 0.1
        color: Theme.alpha(Theme.panel, 0.94)
        borderColor: Theme.line
        borderWidth: 2
    }
    Rectangle {
        Scene.sealed: true
        x: 36
        y: 30
        width: 170
        height: 170
        radius: Theme.radius
        color: Theme.alpha(Theme.well, 0.9)
    }
    Picture {
        id: picture
        objectName: "pieceImage"
        x: 46
        y: 40
        width: 150
        height: 150
        visible: false
    }
    Heading {
        id: count
        objectName: "pieceCount"
        x: 226
        y: 40
        width: 190
        size: Theme.sizeTitle
        color: Theme.gold
    }
    Label {
        id: name
        objectName: "pieceName"
        x: 226
        y: 140
        width: 190
        height: 76
        localised: true
        size: Theme.sizeSmall
        color: Theme.textSoft
        verticalAlignment: Text.AlignTop
    }
    Behaviour {
        type: "RaillexBinPieceScrollItem"
        fields: ({
                "_locName": name,
                "_count": count,
                "_image": picture
            })
    }
}
