import QtQuick
import Engine
import Kit

// Which cars an event admits: one icon, or a pair. Any material but "Default" dims them.
Item {
    id: icons
    implicitWidth: 120
    implicitHeight: 120
    // Whether any icon shows; an event open to every car has none.
    readonly property bool showsAny: solo.visible || duo.visible || collection.visible
    opacity: behaviour.material === "Default" ? 1 : 0.45

    Picture {
        id: solo
        Scene.active: false
        anchors.fill: parent
    }
    Item {
        id: duo
        Scene.active: false
        anchors.fill: parent

        Picture {
            id: duoBack
            anchors.right: parent.right
            width: icons.width * 0.66
            height: icons.height * 0.66
        }
        Picture {
            id: duoFront
            anchors.bottom: parent.bottom
            width: duoBack.width
            height: duoBack.height
        }
    }
    Item {
        id: collection
        Scene.active: false
        anchors.fill: parent

        Picture {
            id: collectionBack
            anchors.right: parent.right
            width: icons.width * 0.5
            height: icons.height * 0.5
        }
        Picture {
            id: collectionFront
            anchors.bottom: parent.bottom
            width: icons.width * 0.8
            height: icons.height * 0.8
        }
    }
    Behaviour {
        id: behaviour
        property string material: "Default"

        type: "RestrictionIcons"
        fields: ({
                "_soloParent": solo,
                "_soloRestriction": solo,
                "_duoParent": duo,
                "_duoRestriction_Front": duoFront,
                "_duoRestriction_Back": duoBack,
                "_duoMiniCollectionParent": collection,
                "_duoMiniCollectionRestriction_Front": collectionFront,
                "_duoMiniCollectionRestriction_Back": collectionBack
            })
    }
}
