import QtQuick
import Engine
import Kit

// A chapter of a career: its number, name and description above its events, laid out as the chapter's own layout
// says. Give it a `height`; the layout fills what is left below the heading.
Item {
    id: card

    width: 820
    height: 800

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.alpha(Theme.panel, 0.75)
        border.color: Theme.line
        border.width: 2
    }
    Slant {
        id: plate
        x: Theme.gap
        y: Theme.gap
        width: 92
        height: 80
        color: Theme.teal

        Heading {
            id: number
            anchors.centerIn: parent
            size: Theme.sizeHeading
            color: Theme.textOnBright
        }
    }
    Heading {
        id: name
        x: plate.x + plate.width + Theme.gap
        y: Theme.gap - 4
        width: parent.width - x - Theme.gap
        height: 56
        size: Theme.sizeSubheading
    }
    Label {
        id: description
        x: name.x
        y: name.y + name.height
        width: name.width
        height: 40
        size: Theme.sizeSmall
        color: Theme.textSoft
    }
    Item {
        id: events
        x: Theme.gapSmall
        y: 136
        width: parent.width - 2 * Theme.gapSmall
        height: parent.height - y - Theme.gapSmall
    }
    Behaviour {
        type: "ChapterRepresentationViewBehaviour"
        fields: ({
                "_nameText": name,
                "_descriptionText": description,
                "_chapterNumText": number,
                "_LayoutContainer": events
            })
    }
}
