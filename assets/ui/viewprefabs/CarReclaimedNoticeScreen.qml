import QtQuick
import Engine
import Kit
import "../cards"

// Says once which toy cars have moved to another player's collection.
Screen {
    id: screen

    Dialog {
        shown: screen.shown
        panelWidth: 1300
        panelHeight: 820
        accent: Theme.magenta

        Heading {
            width: parent.width
            textKey: "OWNERSHIP_Title"
            size: Theme.sizeHeading
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: message
            y: 80
            width: parent.width
            height: 90
            centered: true
            color: Theme.textSoft
        }
        ScrollView {
            id: list
            y: 190
            width: parent.width
            height: 390

            // At least as wide as the view, so that a few cars stand in its middle.
            Item {
                width: Math.max(list.width, cars.width)
                height: list.height

                Row {
                    id: cars
                    x: (parent.width - width) / 2
                    spacing: Theme.gap
                }
            }
        }
        Button {
            id: dismiss
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: 360
            textKey: "OWNERSHIP_Dismiss"
        }
    }
    Component {
        id: carCard
        CarCard {
            width: 300
            showsFuel: false
        }
    }
    Behaviour {
        type: "ScrollableCarListViewBehaviour"
        fields: ({
                "_scrollView": list,
                "_carViewTemplate": carCard,
                "_contentRectTransform": cars
            })
    }
    Behaviour {
        type: "CarReclaimedNoticeScreenViewBehaviour"
        fields: ({
                "_carReclaimText": message,
                "_carCollectionGridViewBehaviour": screen,
                "_dismissButton": dismiss
            })
    }
}
