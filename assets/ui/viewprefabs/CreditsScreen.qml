import QtQuick
import Engine
import Kit

Screen {
    id: screen

    ScreenTitle {
        textKey: "CREDITS_Title"
    }
    ScrollView {
        id: scroller

        anchors.horizontalCenter: parent.horizontalCenter
        y: 260
        width: 1200
        height: parent.height - y - Theme.gap
        horizontal: false

        Column {
            width: scroller.width
            spacing: Theme.gap
            bottomPadding: 2 * Theme.margin

            Repeater {
                model: [["CREDITS_Game", ["CREDITS_GameNames"]], ["CREDITS_Design", ["CREDITS_DesignNames"]], ["CREDITS_Engineering", ["CREDITS_EngineeringNames"]], ["CREDITS_Art", ["CREDITS_ArtNames"]], ["CREDITS_Sound", ["CREDITS_SoundNames"]], ["CREDITS_Quality", ["CREDITS_QualityNames"]], ["CREDITS_Thanks", ["CREDITS_ThanksNames"]]]

                Column {
                    width: scroller.width
                    spacing: Theme.gapSmall

                    Heading {
                        width: parent.width
                        centered: true
                        textKey: modelData[0]
                        size: Theme.sizeSubheading
                        color: Theme.teal
                    }
                    Label {
                        width: parent.width
                        centered: true
                        textKey: modelData[1][0]
                        color: Theme.textSoft
                        lineHeight: 1.3
                    }
                }
            }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 620
                height: 190
                sprite: "ui/art/logo"
            }
        }
        Behaviour {
            type: "CreditsDragDetector"
            fields: ({
                    "_creditsView": view
                })
        }
    }
    Behaviour {
        id: view

        type: "CreditsScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Default",
                "_creditsScroller": scroller,
                "ScrollSpeed": 8
            })
    }
}
