import QtQuick
import Engine
import Kit

// Who makes the featured car, and what it is called.
Item {
    x: parent.width - width - Theme.margin
    y: Theme.margin
    width: 760
    height: 150

    Heading {
        id: maker

        width: 600
        horizontalAlignment: Text.AlignRight
        size: Theme.sizeSubheading
        color: Theme.teal
    }
    Heading {
        id: model

        y: 52
        width: 600
        horizontalAlignment: Text.AlignRight
        size: Theme.sizeTitle
    }
    Picture {
        id: collection

        x: 620
        width: 140
        height: 140
    }
    Behaviour {
        type: "LoadingCarNamePartBehavior"
        fields: ({
                "collectionText": maker,
                "modelText": model,
                "collectionImage": collection
            })
    }
}
