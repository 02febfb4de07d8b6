import QtQuick
import Engine
import Kit

// A targeted-missions event around several cars: the backdrop on the left, the titles and the cars that the missions
// ask for on the right over a backdrop of their own, and the time left.
Item {
    id: page

    anchors.fill: parent

    AnnouncementFrame {
        id: frame

        accent: Theme.teal
        tagKey: "ANNOUNCEMENT_Tag"
    }
    // Cropped to the right half, inside the plate's edge.
    Picture {
        id: rightArt

        x: parent.width * 0.5
        y: 4
        width: parent.width * 0.5 - 4
        height: parent.height - 8
        fillMode: Image.PreserveAspectCrop
        opacity: 0.16
    }
    AnnouncementHeadings {
        id: headings

        accent: Theme.teal

        Label {
            width: parent.width
            topPadding: Theme.gapSmall
            size: Theme.sizeSmall
            color: Theme.textSoft
            textKey: "ANNOUNCEMENT_CarsWanted"
        }
        Grid {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapSmall

            CarName {
                id: car0
            }
            CarName {
                id: car1
            }
            CarName {
                id: car2
            }
            CarName {
                id: car3
            }
        }
        AnnouncementTimeLeft {
            id: timeLeft

            topPadding: Theme.gapSmall
        }
    }

    component CarName: Rectangle {
        property alias label: name

        // A page for fewer cars leaves the rest of its places blank.
        visible: name.text !== ""
        width: 330
        height: 76
        radius: 38
        color: Theme.alpha(Theme.panelRaised, 0.9)
        border.width: 2
        border.color: Theme.alpha(Theme.teal, 0.6)

        Icon {
            id: icon

            x: 18
            anchors.verticalCenter: parent.verticalCenter
            name: "directions_car"
            size: 40
            color: Theme.teal
        }
        Heading {
            id: name

            x: icon.x + icon.width + 12
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 20
            size: Theme.sizeBody
            elide: Text.ElideRight
        }
    }
    AnnouncementContinue {
        id: continueButton
    }
    Behaviour {
        type: "MultiCarTargetedMissionsTemplate"
        fields: ({
                "_continue": continueButton,
                "_rightBackGround": rightArt,
                "_leftBackGroundImages": [frame.art],
                "_title": headings.title,
                "_subTitle": headings.subtitle,
                "_cars": [car0.label, car1.label, car2.label, car3.label],
                "_timer": timeLeft.timer
            })
    }
}
