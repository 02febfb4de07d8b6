import QtQuick
import Engine
import Kit
import "../cards"

// The end of a race: who won, the top speed, the race's card, and Next once the race is unloaded and the server
// has answered.
Screen {
    id: screen

    component Verdict: Item {
        property string textKey
        property color accent: Theme.teal

        anchors.horizontalCenter: parent.horizontalCenter
        y: 140
        width: 1200
        height: 220

        Slant {
            anchors.fill: parent
            color: Theme.alpha(Theme.panel, 0.94)
            borderColor: parent.accent
            borderWidth: 6
        }
        Heading {
            anchors.centerIn: parent
            width: parent.width - 120
            horizontalAlignment: Text.AlignHCenter
            textKey: parent.textKey
            size: Theme.sizeHero
            color: parent.accent
            scale: 0.8 + 0.2 * Theme.pop(screen.shown)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.night, 0.55)
    }
    Verdict {
        id: win
        objectName: "resultWin"
        Scene.active: false
        textKey: "RESULT_Win"
        accent: Theme.teal
    }
    Verdict {
        id: lose
        objectName: "resultLose"
        Scene.active: false
        textKey: "RESULT_Lose"
        accent: Theme.magenta
    }
    Verdict {
        id: finished
        objectName: "resultFinished"
        Scene.active: false
        textKey: "RESULT_Finished"
        accent: Theme.gold
    }
    Item {
        id: winSound
        Behaviour {
            type: "AudioManagerGenericAudioBehaviour"
            fields: ({
                    "ClipPath": "event:/Celebration/Win",
                    "_tracked": true
                })
        }
    }
    Item {
        id: loseSound
        Behaviour {
            type: "AudioManagerGenericAudioBehaviour"
            fields: ({
                    "ClipPath": "event:/Celebration/Lose",
                    "_tracked": true
                })
        }
    }
    Row {
        id: results
        anchors.horizontalCenter: parent.horizontalCenter
        y: 410
        spacing: 2 * Theme.gap

        RaceInfoCard {
            id: raceInfo
        }
        Column {
            spacing: Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter

            Item {
                id: speedPanel
                width: 520
                height: 250

                Panel {
                    anchors.fill: parent
                }
                Label {
                    x: Theme.gap
                    y: Theme.gap
                    textKey: "RESULT_TopSpeed"
                    size: Theme.sizeBody
                    color: Theme.textSoft
                }
                Row {
                    x: Theme.gap
                    y: 90
                    spacing: Theme.gapSmall

                    Heading {
                        id: topSpeed
                        objectName: "topSpeed"
                        size: Theme.sizeHero * 0.8
                        localised: false
                    }
                    Label {
                        anchors.baseline: topSpeed.baseline
                        textKey: "RESULT_Mph"
                        size: Theme.sizeSubheading
                        color: Theme.textSoft
                    }
                }
                Rectangle {
                    id: newRecord
                    objectName: "newRecord"
                    Scene.active: false
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.gap
                    width: recordText.implicitWidth + 36
                    height: 52
                    radius: 26
                    color: Theme.gold

                    Label {
                        id: recordText
                        anchors.centerIn: parent
                        textKey: "RESULT_NewRecord"
                        size: Theme.sizeSmall
                        color: Theme.textOnBright
                        font.weight: Font.Bold
                    }
                }
                Label {
                    id: previousTopSpeed
                    visible: false
                    localised: false
                }
            }
            Item {
                width: 520
                height: Theme.buttonHeight + 20

                Button {
                    id: next
                    objectName: "next"
                    anchors.fill: parent
                    icon: "arrow_forward"
                    textKey: "RESULT_Next"
                }
                Spinner {
                    id: loading
                    objectName: "resultLoading"
                    anchors.centerIn: parent
                }
            }
        }
    }
    Behaviour {
        type: "RaceResultScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent",
                "_audioManagerGeneric_Win": winSound,
                "_audioManagerGeneric_Lose": loseSound,
                "_winContainer": win,
                "_loseContainer": lose,
                "_finishedContainer": finished,
                "_playerTopSpeed": topSpeed,
                "_playerPreviousTopSpeed": previousTopSpeed,
                "_isNewRecordText": newRecord,
                "_raceData": raceInfo.card,
                "_uiParts": [raceInfo],
                "_resultsTextLayout": results,
                "NextButton": next,
                "LoadingImage": loading
            })
    }
}
