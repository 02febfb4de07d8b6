import QtQuick
import Engine
import Kit
import "../cards"
import "../widgets"

// The choice of a car for the selected race: the race and its restriction, the rival's rating, and the cards.
Screen {
    id: screen

    ScreenTitle {
        id: title
        textKey: "PRERACE_Title"
    }
    Column {
        x: Theme.margin
        y: title.y + title.height
        spacing: 2

        Row {
            spacing: Theme.gapSmall

            Label {
                id: raceName
                size: Theme.sizeBody
                font.weight: Font.Bold
                localised: false
            }
            Label {
                id: raceNumber
                size: Theme.sizeBody
                color: Theme.textSoft
                localised: false
            }
        }
        Row {
            spacing: restrictionIcons.showsAny ? Theme.gapSmall : 0

            RestrictionIcons {
                id: restrictionIcons
                width: showsAny ? 52 : 0
                height: 52
            }
            Label {
                id: restriction
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeSmall
                color: Theme.textSoft
                localised: false
            }
        }
    }
    Row {
        id: rivalRow
        x: parent.width - width - Theme.margin
        y: title.y + title.height - 20
        z: 5
        spacing: Theme.gap

        Item {
            id: rival
            width: rivalPlate.width
            height: 84

            Slant {
                id: rivalPlate
                width: rivalContent.width + 70
                height: parent.height
                color: Theme.panel
                borderColor: rivalStroke.color
                borderWidth: 4

                Row {
                    id: rivalContent
                    anchors.centerIn: parent
                    spacing: Theme.gapSmall

                    Icon {
                        id: rivalIcon
                        anchors.verticalCenter: parent.verticalCenter
                        name: "sports_motorsports"
                        size: 50
                        color: Theme.textSoft
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textKey: "PRERACE_RivalPR"
                        size: Theme.sizeSmall
                        color: Theme.textSoft
                    }
                    Heading {
                        id: rivalRating
                        objectName: "rivalRating"
                        anchors.verticalCenter: parent.verticalCenter
                        size: Theme.sizeSubheading
                        localised: false
                    }
                }
            }
            Item {
                id: rivalStroke
                property color color: Theme.line

                Behaviour {
                    type: "Image"
                }
            }
            Behaviour {
                type: "PRivalViewBehaviour"
                fields: ({
                        "_rivalButtonImage": rivalIcon,
                        "_rivalStroke": rivalStroke,
                        "_rivalRecommendedPR": rivalRating,
                        "_PRLayout": rivalContent
                    })
            }
        }
        ShowUnownedToggle {
            id: showUnowned
            anchors.verticalCenter: parent.verticalCenter
        }
        CarSorter {
            id: sorter
            showUnownedToggle: showUnowned
        }
    }
    Label {
        id: recommendedTitle
        Scene.active: false
        localised: false
    }
    Label {
        id: recommended
        Scene.active: false
        localised: false
    }
    CardGrid {
        id: grid
        objectName: "raceCars"
        // Cards that fit in the window stand in its middle; more scroll across its whole width.
        x: content ? Math.max(0, (parent.width - content.width) / 2) : 0
        y: 330
        width: parent.width - 2 * x
        height: parent.height - y
        spacing: Theme.gap
        // Two rows fit under the race's name with a margin below, also for a card that grows under the pointer.
        card: CarCard {
            objectName: "carCard"
            width: 270
            selectable: true
            lockable: true
        }
    }
    Tooltip {
        id: restrictionsTip
        tooltipId: "ToolTip_SelectCar_Restrictions"
        TooltipStep {
            target: restriction
            side: "below"
            textKey: "TOOLTIP_PreRace_NoCar"
        }
    }
    Behaviour {
        type: "PreRaceCarSelectScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Garage",
                "_carCollectionGridViewBehaviour": grid,
                "_raceName": raceName,
                "_raceNumber": raceNumber,
                "_recommendedPRText": recommended,
                "_rivalViewBehaviour": rival,
                "_recommendedPRTextTitle": rivalRating,
                "_restrictionText": restriction,
                "_restrictionImage": restrictionIcons,
                "_restrictionsTooltip": restrictionsTip,
                "_bottomPRLayout": rivalContent,
                "_carGridSorter": sorter
            })
    }
}
