import QtQuick
import Engine
import Kit
import "../announcements"
import "../widgets"

// The new mix in two pages over a dimmed screen: its art and titles, then its new cars.
Screen {
    id: screen

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim

        MouseArea {
            anchors.fill: parent
        }
    }
    Item {
        id: page

        anchors.centerIn: parent
        width: 1640
        height: 900
        scale: 0.92 + 0.08 * Theme.pop(screen.shown)

        AnnouncementFrame {
            tagKey: ""
            accent: Theme.teal
        }
        ScrollView {
            id: pages

            anchors.fill: parent
            clip: true

            Row {
                Item {
                    id: pageOneParts

                    width: page.width
                    height: page.height

                    Picture {
                        id: art

                        width: parent.width * 0.5
                        height: parent.height
                        fillMode: Image.PreserveAspectCrop
                    }
                    Column {
                        id: pageOne

                        x: parent.width * 0.5 + 20
                        y: 130
                        width: parent.width * 0.5 - 80
                        spacing: Theme.gapSmall

                        Chip {
                            id: season

                            plate: Theme.teal
                        }
                        Heading {
                            id: title

                            width: parent.width
                            size: Theme.sizeTitle
                        }
                        Heading {
                            id: subtitle

                            width: parent.width
                            size: Theme.sizeSubheading
                            color: Theme.teal
                        }
                    }
                    Behaviour {
                        type: "NewMixInfoPartBehaviour"
                        fields: ({
                                "newMixTitle": title,
                                "NewMixSubTitle": subtitle,
                                "mixArt": art
                            })
                    }
                }
                Item {
                    width: page.width
                    height: page.height

                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radius
                        color: Theme.panel
                        border.width: 4
                        border.color: Theme.teal
                    }
                    Item {
                        id: grid

                        x: 60
                        y: 70
                        width: 1160
                        height: 760
                    }
                    Column {
                        id: pageTwo

                        x: 1230
                        y: 70
                        width: 380
                        spacing: 6

                        Heading {
                            width: parent.width
                            size: Theme.sizeSubheading
                            textKey: "ANNOUNCEMENT_NewCars"
                        }
                        Column {
                            id: names

                            width: parent.width
                            spacing: 4
                        }
                    }
                }
            }
            Behaviour {
                type: "NewMixScrollDetect"
                fields: ({
                        "_dotController": dots,
                        "threshold": 100
                    })
            }
        }
        PageDots {
            id: dots

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 80
            scroller: pages
            count: 2
        }
        Button {
            id: continueButton

            x: parent.width - width - 60
            y: parent.height - height - 40
            width: 300
            textKey: "ANNOUNCEMENT_Continue"
        }
    }
    Component {
        id: carTemplate

        NewMixCarCell {
        }
    }
    Component {
        id: nameTemplate

        NewMixCarName {
        }
    }
    Behaviour {
        type: "NewMixPopupViewBehaviour"
        fields: ({
                "_baseCarNameContainer": nameTemplate,
                "_baseCarRepresentation": carTemplate,
                "_pageOneInfo": pageOne,
                "_pageTwoInfo": pageTwo,
                "_carListContainer": names,
                "_newMixCarGrid": grid,
                "_pagination": dots,
                "_continueButton": continueButton,
                "_mixSeasonText": season,
                "_uiParts": [pageOneParts]
            })
    }
}
