import QtQuick
import Engine
import Kit

// A `FillBarBehaviour` with its text in the middle.
Bar {
    id: bar
    implicitHeight: 40
    fill: width > 0 ? length.width / width : 0

    Item {
        id: length
    }
    Label {
        id: caption
        anchors.fill: parent
        size: Math.min(Theme.sizeSmall, bar.height * 0.66)
        centered: true
        font.weight: Font.Black
        style: Text.Outline
        styleColor: Theme.night
    }
    Behaviour {
        type: "FillBarBehaviour"
        fields: ({
                "_text": caption,
                "_referenceRectTransforms": bar,
                "_fillBarRectTransforms": [length]
            })
    }
}
