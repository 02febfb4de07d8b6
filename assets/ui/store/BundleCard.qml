import QtQuick
import Engine
import Kit

// A seasonal bundle for real money, with its countdown.
Panel {
    id: card

    width: 600
    height: 720
    radius: Theme.radius
    color: Theme.panel
    clip: true

    Picture {
        id: art
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: banner.bottom
        height: 300
        fillMode: Image.PreserveAspectCrop
    }
    Panel {
        id: banner
        width: parent.width
        height: 96
        color: Theme.magenta

        Picture {
            id: iconLeft
            anchors.left: parent.left
            anchors.leftMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
        }
        Heading {
            id: title
            anchors.centerIn: parent
            width: parent.width - 220
            centered: true
            styled: true
            color: Theme.textOnBright
        }
        Picture {
            id: iconRight
            anchors.right: parent.right
            anchors.rightMargin: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            width: 72
            height: 72
            mirror: true
        }
    }
    Label {
        id: body
        anchors.top: art.bottom
        anchors.topMargin: Theme.gapSmall
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.gap
        centered: true
        color: Theme.textSoft
    }
    Row {
        id: countdown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: states.top
        anchors.bottomMargin: Theme.gapSmall
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "schedule"
            size: 36
            color: Theme.gold
        }
        Label {
            id: timer
            objectName: "timer"
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.sizeSmall
            color: Theme.gold
        }
        Behaviour {
            type: "CareerTimerViewBehaviour"
            fields: ({
                    "_timer": timer
                })
        }
    }
    Heading {
        id: owned
        anchors.centerIn: states
        textKey: "STORE_Owned"
        color: Theme.good
    }
    StateButtons {
        id: states
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: 360
    }
    Behaviour {
        type: "StoreCardBundleRepresentationViewBehaviour"
        fields: Object.assign({
                "_mainImage": art,
                "_bannerIconLeft": iconLeft,
                "_bannerIconRight": iconRight,
                "_banner": banner,
                "_title": title,
                "_subtext": body,
                "_Owned": owned,
                "_timer": countdown
            }, states.fields)
    }
}
