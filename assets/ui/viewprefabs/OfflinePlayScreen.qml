import QtQuick
import Engine
import Kit
import "../cards"

// What the toy cars did on the portal while no phone was connected: one card for each session.
Screen {
    id: screen

    ScreenTitle {
        id: title
    }
    ScrollView {
        id: scroller
        objectName: "sessions"

        // The sessions stand in the middle while they fit and scroll across the whole width when they do not.
        x: (parent.width - width) / 2
        y: 260
        width: Math.min(parent.width - 2 * Theme.margin, cards.width)
        height: 660
        showsThumb: false

        Row {
            id: cards
            spacing: Theme.gap
        }
    }
    Button {
        id: close
        objectName: "CloseButton"
        x: parent.width - width - Theme.margin
        y: parent.height - height - Theme.gap
        width: 420
        textKey: "GENUI_Continue"
    }
    Component {
        id: card

        Panel {
            width: 560
            height: 640

            CarCard {
                id: carCard
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.gap
                width: 260
                glints: false
            }
            Grid {
                x: Theme.gap
                y: carCard.y + carCard.height + Theme.gap
                columns: 2
                columnSpacing: Theme.gapSmall
                rowSpacing: Theme.gapSmall

                Label {
                    id: timeTitle
                    width: 240
                    color: Theme.textSoft
                    size: Theme.sizeSmall
                }
                Heading {
                    id: time
                    objectName: "sessionTime"
                    width: 240
                    size: Theme.sizeSubheading
                }
                Label {
                    id: scansTitle
                    width: 240
                    color: Theme.textSoft
                    size: Theme.sizeSmall
                }
                Heading {
                    id: scans
                    objectName: "sessionScans"
                    width: 240
                    size: Theme.sizeSubheading
                }
                Label {
                    id: speedTitle
                    width: 240
                    color: Theme.textSoft
                    size: Theme.sizeSmall
                }
                Heading {
                    id: speed
                    objectName: "sessionSpeed"
                    width: 240
                    size: Theme.sizeSubheading
                }
            }
            Behaviour {
                type: "OfflinePlayProgressCardViewBehaviour"
                fields: ({
                        "TimePlayedTitle": timeTitle,
                        "TimePlayedInSeconds": time,
                        "NumberOfScansTitle": scansTitle,
                        "NumberOfScans": scans,
                        "TopSpeedTitle": speedTitle,
                        "TopSpeedInMetersPerSec": speed,
                        "_carRepresentation": carCard
                    })
            }
        }
    }
    Behaviour {
        type: "OfflinePlayViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "Title": title,
                "CloseButton": close,
                "_offlineProgressCardContainer": cards,
                "_offlineProgressCard": card,
                "_scroller": scroller
            })
    }
}
