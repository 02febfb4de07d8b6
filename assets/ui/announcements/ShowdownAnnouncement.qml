import QtQuick
import Engine
import Kit
import "../showdowns"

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
    AnnouncementHeadings {
        id: headings

        spacing: Theme.gap
        accent: Theme.orange
        title.textKey: "SHOWDOWN_ANNOUNCEMENT_Title"

        Label {
            id: subtitle2

            width: parent.width
            height: 100
            color: Theme.textSoft
            verticalAlignment: Text.AlignTop
        }
        // The team in the lead, with its points.
        ShowdownTeamBanner {
            id: leader
        }
    }
    AnnouncementContinue {
        id: continueButton
    }
    Behaviour {
        type: "ShowdownTemplate"
        fields: ({
                "_continue": continueButton,
                "_subtitle_1": headings.subtitle,
                "_subtitle_2": subtitle2,
                "_showdownTeamRepresentationViewBehaviourPanel": leader
            })
    }
}
