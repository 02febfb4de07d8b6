import QtQuick
import Engine
import Kit

// An announcement that the server sent: its picture, its texts as they came, and a claim, a link or a way on.
Item {
    id: page

    anchors.fill: parent

    AnnouncementFrame {
        id: frame

        accent: Theme.gold
    }
    Item {
        id: bodyMaskParent

        Scene.active: false
        anchors.fill: parent

        Picture {
            id: bodyMask1

            width: parent.width * 0.5
            height: parent.height
            opacity: 0.5
        }
        Picture {
            id: bodyMask2

            x: parent.width * 0.5
            width: parent.width * 0.5
            height: parent.height
            opacity: 0.15
            mirror: true
        }
    }
    Chip {
        id: newFlag

        Scene.active: false
        x: 40
        y: 40
        plate: Theme.good
        textKey: "ANNOUNCEMENT_New"
    }
    AnnouncementHeadings {
        id: headings

        accent: Theme.gold
        title.localised: false
        subtitle.localised: false

        Label {
            id: body

            width: parent.width
            height: 330
            color: Theme.textSoft
            localised: false
            verticalAlignment: Text.AlignTop
        }
    }
    Label {
        id: announcementId

        x: 20
        y: parent.height - 40
        size: Theme.sizeTiny
        color: Theme.textFaint
        localised: false
    }
    // Two buttons at most show at once, and they keep inside the texts' column.
    Row {
        x: parent.width * 0.5 + 20
        y: parent.height - height - 60
        spacing: Theme.gapSmall

        Button {
            id: claim

            Scene.active: false
            width: 320
            color: Theme.gold
            icon: "redeem"
            textKey: "ANNOUNCEMENT_Claim"
        }
        Button {
            id: gotoButton

            Scene.active: false
            width: 400
            color: Theme.magenta

            Label {
                id: gotoText

                visible: false
                localised: false
                onTextChanged: gotoButton.text = gotoText.text
            }
        }
        Button {
            id: continueButton

            Scene.active: false
            width: 320
            secondary: gotoButton.visible
            textKey: "ANNOUNCEMENT_Continue"
        }
    }
    Behaviour {
        type: "GenericAnnouncementTemplate"
        fields: ({
                "_continue": continueButton,
                "_title": headings.title,
                "_header": headings.subtitle,
                "_body": body,
                "_claim": claim,
                "_gotoButton": gotoButton,
                "_gotoButtonText": gotoText,
                "_newFlag": newFlag,
                "_keyArt": frame.art,
                "_bodyMaskParent": bodyMaskParent,
                "_bodyMask1": bodyMask1,
                "_bodyMask2": bodyMask2,
                "_announcementIdText": announcementId
            })
    }
}
