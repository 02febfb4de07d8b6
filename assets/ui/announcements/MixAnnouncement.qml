import QtQuick
import Engine
import Kit
import "../widgets"

// A new mix in two pages: its key art and texts, then its new cars, whose names light up when a car is pressed.
Item {
    id: page

    anchors.fill: parent

    AnnouncementFrame {
        id: frame

        accent: Theme.teal
        tagKey: ""
    }
    ScrollView {
        id: pages

        anchors.fill: parent
        clip: true

        Row {
            Item {
                width: page.width
                height: page.height

                Picture {
                    id: keyArt

                    width: parent.width * 0.5
                    height: parent.height
                    fillMode: Image.PreserveAspectCrop
                }
                Column {
                    id: pageOneInfo

                    x: parent.width * 0.5 + 20
                    y: 130
                    width: parent.width * 0.5 - 80
                    spacing: Theme.gapSmall

                    Chip {
                        plate: Theme.teal
                        textKey: "ANNOUNCEMENT_NewSeason"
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
                    Label {
                        id: body

                        width: parent.width
                        height: 300
                        color: Theme.textSoft
                        verticalAlignment: Text.AlignTop
                    }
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
                    id: pageTwoInfo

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
        type: "MixTemplate"
        fields: ({
                "_continue": continueButton,
                "_rightKeyArtImage": keyArt,
                "_title": title,
                "_subTitle": subtitle,
                "_body": body,
                "_baseCarRepresentation": carTemplate,
                "_baseCarNameContainer": nameTemplate,
                "_carListContainer": names,
                "_newMixCarGrid": grid,
                "_pageOneInfo": pageOneInfo,
                "_pageTwoInfo": pageTwoInfo,
                "_pagination": dots
            })
    }
}
