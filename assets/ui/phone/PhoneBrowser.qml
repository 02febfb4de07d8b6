import QtQuick
import Engine
import Kit

// The in-app browser: a panel over the game, whose page scrolls within it.
Item {
    objectName: "PhoneBrowser"
    anchors.fill: parent
    z: 9000

    Panel {
        anchors.fill: parent
        anchors.margins: -400
        color: Theme.scrim
        blocks: true
    }
    Panel {
        id: pageFrame
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.margin
        width: 1240
        height: parent.height - 2 * y
        color: Theme.ground

        Panel {
            id: addressBar
            x: Theme.gap
            y: Theme.gap
            width: parent.width - closeBrowser.width - 3 * Theme.gap
            height: 92
            radius: height / 2
            color: Theme.well

            Icon {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                name: "public"
                color: Theme.teal
            }
            Label {
                anchors.fill: parent
                anchors.leftMargin: 104
                anchors.rightMargin: Theme.gap
                text: sheet.title ? sheet.title + "  ·  " + sheet.address : sheet.address
                size: Theme.sizeSmall
                color: Theme.textSoft
                wrapMode: Text.NoWrap
                elide: Text.ElideRight
            }
        }
        IconButton {
            id: closeBrowser
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.gap
            icon: "close"
        }
        ScrollView {
            id: page
            anchors.fill: parent
            anchors.topMargin: addressBar.height + 2 * Theme.gap
            anchors.bottomMargin: Theme.gap
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            horizontal: false

            Item {
                width: page.width
                height: Math.max(page.height, blocks.height + 2 * Theme.gap)

                Column {
                    id: blocks
                    anchors.centerIn: parent
                    width: 960
                    spacing: Theme.gap
                }
            }
        }
        Spinner {
            anchors.centerIn: page
            visible: sheet.loading
        }
    }
    Component {
        id: heading

        Heading {
            width: blocks.width
            size: Theme.sizeTitle
            centered: true
        }
    }
    Component {
        id: paragraph

        Label {
            width: blocks.width
            centered: true
            color: Theme.textSoft
        }
    }
    Component {
        id: link

        Button {
            x: (blocks.width - width) / 2
            width: 760
        }
    }
    Behaviour {
        id: sheet
        property string address
        property string title
        property bool loading
        type: "BrowserSheet"
        fields: ({
                "close": closeBrowser,
                "column": blocks,
                "heading": heading,
                "paragraph": paragraph,
                "link": link
            })
    }
}
