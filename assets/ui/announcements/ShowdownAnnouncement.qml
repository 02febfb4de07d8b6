import QtQuick
import Engine
import Kit

// A showdown's news: which team leads, and what to do about it.
Item {
    id: page

    anchors.fill: parent

    AnnouncementFrame {
        id: frame

        accent: Theme.orange
        tagKey: "SHOWDOWN_Tag"
        art.sprite: "ui/art/brand/night_city"
    }
    // The rival's car, whole, over the city.
    Picture {
        x: 20
        y: parent.height * 0.5 - 180
        width: parent.width * 0.5
        height: 360
        sprite: "ui/art/brand/rival_car"
    }
    Column {
        x: parent.width * 0.5 + 20
        y: 130
        width: parent.width * 0.5 - 80
        spacing: Theme.gap

        Heading {
            width: parent.width
            size: Theme.sizeTitle
            textKey: "SHOWDOWN_ANNOUNCEMENT_Title"
        }
        Heading {
            id: subtitle1

            width: parent.width
            size: Theme.sizeSubheading
            color: Theme.orange
        }
        Label {
            id: subtitle2

            width: parent.width
            height: 160
            color: Theme.textSoft
            verticalAlignment: Text.AlignTop
        }
    }
    Button {
        id: continueButton

        x: parent.width - width - 60
        y: parent.height - height - 60
        width: 340
        textKey: "ANNOUNCEMENT_Continue"
    }
    Behaviour {
        type: "ShowdownTemplate"
        fields: ({
                "_continue": continueButton,
                "_subtitle_1": subtitle1,
                "_subtitle_2": subtitle2
            })
    }
}
