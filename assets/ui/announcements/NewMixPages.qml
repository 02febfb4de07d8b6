import QtQuick
import Engine
import Kit
import "../widgets"

// A new mix in two pages on a teal plate: its art, season and titles, then its new cars in a grid beside their
// names. Children go under the titles of the first page.
Item {
    id: mixPages
    default property alias pageOneContent: pageOneInfo.data
    property alias seasonKey: season.textKey
    // Whether a swipe across turns the page, as well as the dots.
    property bool turnsBySwipe: false
    // Whether the first page fills in the mix's titles and art itself, as a part of its screen.
    property bool fillsPageOne: false
    readonly property alias art: frame.art
    readonly property alias season: season
    readonly property alias title: title
    readonly property alias subtitle: subtitle
    readonly property alias pageOne: pageOne
    readonly property alias pageOneInfo: pageOneInfo
    readonly property alias grid: grid
    readonly property alias pageTwoInfo: pageTwoInfo
    readonly property alias names: names
    readonly property alias dots: dots
    readonly property alias continueButton: continueButton

    anchors.fill: parent

    AnnouncementFrame {
        id: frame

        accent: Theme.teal
        tagKey: ""
    }
    ScrollView {
        id: pages

        anchors.fill: parent
        showsThumb: false

        Row {
            Item {
                id: pageOne

                width: mixPages.width
                height: mixPages.height

                Column {
                    id: pageOneInfo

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
                    when: mixPages.fillsPageOne
                    fields: ({
                            "newMixTitle": title,
                            "NewMixSubTitle": subtitle,
                            "mixArt": frame.art
                        })
                }
            }
            Item {
                width: mixPages.width
                height: mixPages.height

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
        Behaviour {
            type: "NewMixScrollDetect"
            when: mixPages.turnsBySwipe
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
