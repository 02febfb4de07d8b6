import QtQuick
import Engine
import Kit
import "../widgets"

// The collectible card of a car. Give it a `width`; it keeps its shape. `more` holds further fields of its
// `CarRepresentationViewBehaviour`, such as elements that lie elsewhere on the screen.
Pressable {
    id: card
    // Reports presses to its grid, and refuses them for a car that the selected event does not admit.
    property bool selectable: false
    // Also shows a lock on such a car, and says why when pressed.
    property bool lockable: false
    property bool showsFuel: true
    property bool glints: true
    property bool greysUnrevealed: true
    property bool starsOverTime: false
    property var more: ({})
    // The badge of the car's progress level, for a milestone list beside the card that raises it with each claim.
    readonly property alias levelBadge: levelBadge
    // How far beyond its box it draws, in its own units, for a grid that leaves out of its drawing the cards that lie
    // wholly out of view: the glow, the glimmer and the pip of the face, which grows when hovered, or the pointers and
    // panel of the lock's pop-up beside it. Mind it when adding a part that reaches out of the card.
    readonly property real reach: lockPopup.visible ? leftSide.width + 26 : (face.width * face.scale - width) / 2 + face.scale * Math.max(aura.visible ? -aura.anchors.margins : 0, milestoneGlimmer.visible ? -milestoneGlimmer.anchors.margins : 0, milestonePip.visible ? Math.max(-milestonePip.y, milestonePip.x + milestonePip.width - face.width) : 0)
    // The clock that moves the shine, the power line and the milestone glimmer, still while none of them shows.
    readonly property real time: glint.visible || powerLine.visible || milestoneGlimmer.visible ? Game.time : 0

    function art(name) {
        return "ui/art/cards/" + name;
    }

    implicitWidth: 400
    implicitHeight: width * 1.25
    interactable: selectable
    pressedScale: 0.97
    z: lockPopup.visible ? 1 : 0

    Item {
        id: face
        // The bottom row holds the fuel and the blueprints. A card with neither, such as that of a toy car that is
        // not in the collection, sets its name and collection lower in the panel instead of over an empty row.
        readonly property bool footed: blueprints.visible || lastRank.visible || (card.showsFuel && pips.showsAny)
        readonly property real textY: footed ? 0 : 24

        anchors.centerIn: parent
        width: 400
        height: 500
        scale: card.width / width * (card.hovered ? 1.02 : 1)

        Glow {
            id: aura
            Scene.active: false
            anchors.fill: parent
            anchors.margins: -90
            opacity: 0.6
        }
        Rectangle {
            id: milestoneGlimmer
            Scene.active: false
            anchors.fill: parent
            anchors.margins: -9
            radius: 36
            opacity: visible ? 0.55 + 0.4 * Math.sin(card.time * 5) : 0

            Behaviour {
                type: "Image"
            }
        }
        Picture {
            id: frame
            anchors.fill: parent
        }
        Picture {
            id: collection
            x: 110
            y: 44
            width: 180
            height: 180
            opacity: 0.3
        }
        Glow {
            id: powerLine
            property real startingTime: 0
            Scene.active: false
            x: 10
            y: 170
            width: 380
            height: 150
            opacity: visible ? 0.65 + 0.35 * Math.sin((card.time + startingTime) * 3) : 0
        }
        Picture {
            id: thumbnail
            x: 4
            y: 62
            width: 392
            height: 245
        }
        // The maker's logo over the picture, and the maker's name where a car has no logo.
        Item {
            id: brandPlate
            x: 100
            y: 60
            width: 180
            height: 53

            Picture {
                id: brandLogo
                anchors.fill: parent
            }
        }
        Label {
            id: brandName
            x: 100
            y: brandPlate.y
            width: 180
            height: brandPlate.height
            opacity: brandPlate.visible ? 0 : 1
            size: Theme.sizeSmall
            font.weight: Font.Bold
            centered: true
            style: Text.Outline
            styleColor: Theme.night
        }
        Item {
            x: 10
            y: 10
            width: 380
            height: 480
            clip: glint.visible && glint.sweep < 1

            Picture {
                id: glint
                readonly property real sweep: visible ? Math.min(1, (card.time + card.x / 2400) % 4.5) : 1
                Scene.active: false
                x: -260 + 780 * sweep
                y: -60
                width: 120
                height: 600
                rotation: 18
                opacity: sweep < 1 ? 0.7 : 0
                fillMode: Image.Stretch
                sprite: card.art("shine")
            }
        }
        Slant {
            id: seriesPlate
            x: 20
            y: 22
            width: 78
            height: 58
            borderColor: Theme.text
            borderWidth: 3

            Heading {
                id: series
                anchors.centerIn: parent
                size: Theme.sizeSubheading
            }
            Icon {
                id: toySeries
                Scene.active: false
                anchors.centerIn: parent
                name: "nfc"
                size: 40
                color: Theme.textOnBright
            }
        }
        Chip {
            id: toyTag
            Scene.active: false
            x: 16
            y: 86
            textKey: "CARD_Toy"
            size: Theme.sizeTiny
            plate: Theme.night
        }
        RankStars {
            id: rank
            x: 380 - width
            y: 24
            bursting: card.starsOverTime
        }
        Chip {
            id: newTag
            Scene.active: false
            x: 380 - width
            y: 66
            textKey: "CARD_New"
        }
        Chip {
            id: ratingPlus
            Scene.active: false
            x: 380 - width
            y: 66
            textKey: "CARD_PRPlus"
            size: Theme.sizeTiny
            plate: Theme.gold
        }
        LevelBadge {
            id: levelBadge
            x: 304
            y: 244
            width: 76
        }
        // What of the name's line the name takes, and a plate behind the name that takes that size once the card
        // has filled and the name has settled, so that the plate ends where the name ends.
        Item {
            id: nameInk
            x: name.x
            y: name.y
            width: Math.min(name.contentWidth + name.leftPadding + name.rightPadding, name.width)
            height: name.height
        }
        Item {
            id: namePlateSpot
            x: name.x
            y: name.y

            Item {
                id: namePlate

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: -4
                    anchors.leftMargin: -10
                    anchors.rightMargin: -10
                    visible: parent.width > 0
                    radius: Theme.radiusSmall
                    color: Theme.alpha(Theme.night, 0.45)
                    border.color: Theme.alpha(Theme.teal, 0.35)
                    border.width: 2
                }
                Behaviour {
                    type: "CopyRectTransform"
                    fields: ({
                            "rectToCopy": nameInk
                        })
                }
            }
        }
        Heading {
            id: name
            x: 24
            y: 326 + face.textY
            width: 352
            height: 54
            size: Theme.sizeHeading - 4
        }
        Picture {
            id: rarityGem
            x: 338
            y: 382 + face.textY
            width: 42
            height: 42
        }
        Label {
            id: collectionName
            x: 26
            y: 384 + face.textY
            width: 300
            height: 38
            size: Theme.sizeSmall
            color: Theme.textSoft
            opacity: rating.visible ? 0 : 1
        }
        Heading {
            id: rating
            Scene.active: false
            x: 26
            y: 384 + face.textY
            width: 300
            height: 38
            size: Theme.sizeBody + 2
        }
        Rectangle {
            visible: face.footed
            x: 26
            y: 431
            width: 348
            height: 2
            color: Qt.rgba(0.227, 0.318, 0.659, 0.6)
        }
        Row {
            id: blueprints
            x: pips.showsAny && card.showsFuel ? 378 - width : 24
            y: 440
            spacing: 6

            Picture {
                width: 40
                height: 40
                sprite: card.art("blueprint")
            }
            Heading {
                id: blueprintCount
                height: 40
                width: Math.min(implicitWidth, 92)
                size: Theme.sizeSmall + 2
            }
        }
        Chip {
            id: lastRank
            Scene.active: false
            x: 380 - width
            y: 442
            textKey: "CARD_MaxRank"
            size: Theme.sizeTiny
            plate: Theme.gold
        }
        Item {
            id: fuel
            x: 22
            y: 440
            opacity: card.showsFuel && pips.showsAny ? 1 : 0

            Icon {
                id: fuelCan
                y: 3
                name: "local_gas_station"
                size: 34
            }
            FuelPips {
                id: pips
                x: 38
                y: 7
                opacity: countdown.visible ? 0 : 1
            }
            Label {
                id: countdown
                Scene.active: false
                x: 40
                width: 170
                height: 40
                size: Theme.sizeSmall
                font.weight: Font.Black
                color: Theme.bad
                wrapMode: Text.NoWrap
            }
        }
        Rectangle {
            id: lock
            Scene.active: false
            anchors.fill: parent
            radius: 28
            color: Theme.alpha(Theme.night, 0.4)

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 110
                name: "lock"
                size: 130
                style: Text.Outline
                styleColor: Theme.night
            }
        }
        NotificationPip {
            id: milestonePip
            Scene.active: false
            x: 372
            y: -14
        }
    }
    Pressable {
        id: whyLocked
        Scene.active: false
        anchors.fill: parent
        sound: "event:/UI/Race_Event_Not_Available"
    }
    Item {
        id: lockPopup
        Scene.active: false
        anchors.fill: parent

        Panel {
            color: Theme.text
            border.color: Theme.gold
            border.width: 5

            Label {
                anchors.fill: parent
                anchors.margins: Theme.gapSmall + 8
                textKey: "CARD_Locked"
                size: Theme.sizeSmall
                font.weight: Font.Bold
                color: Theme.textOnBright
                centered: true
            }
        }
        Icon {
            id: leftPointer
            x: card.width - 42
            y: card.height / 2 - 60
            name: "arrow_left"
            size: 120
            color: Theme.gold
        }
        Icon {
            id: rightPointer
            x: -78
            y: leftPointer.y
            name: "arrow_right"
            size: 120
            color: Theme.gold
        }
        Item {
            id: leftSide
            x: -width - 26
            y: (card.height - height) / 2
            width: 400
            height: 200
        }
        Item {
            id: rightSide
            x: card.width + 26
            y: leftSide.y
            width: leftSide.width
            height: leftSide.height
        }
    }
    Behaviour {
        type: "CarRepresentationViewBehaviour"
        fields: Object.assign({
                "_selectable": card.selectable ? card : null,
                "_shortNameText": name,
                "_miniCollectionText": collectionName,
                "_brandText": brandName,
                "_brandImage": brandLogo,
                "_collectionImage": collection,
                "_seriesText": series,
                "_seriesImage": toySeries,
                "_physicalTag": toyTag,
                "_newOverlay": newTag,
                "_thumbnailImage": thumbnail,
                "_shouldBlackoutThumbnail": card.greysUnrevealed,
                "_stateImage": frame,
                "_stateSprites": ["uncommon", "epic", "legendary", "classified"].map(rarity => card.art("frame_" + rarity)),
                "_seenSprite": card.art("frame_seen"),
                "_unseenSprite": card.art("frame_unseen"),
                "_rarityImage": rarityGem,
                "_uncommonSprite": card.art("gem_uncommon"),
                "_rareSprite": card.art("gem_epic"),
                "_legendarySprite": card.art("gem_legendary"),
                "_classifiedSprite": card.art("gem_classified"),
                "_uncommonSpritePhys": card.art("gem_uncommon_ringed"),
                "_rareSpritePhys": card.art("gem_epic_ringed"),
                "_legendarySpritePhys": card.art("gem_legendary_ringed"),
                "_classifiedSpritePhys": card.art("gem_classified_ringed"),
                "_colourByRarity": true,
                "_imagesToTintByRarity": [aura],
                "_cardGlow": aura,
                "_powerLineEffect": powerLine,
                "_shouldShowGlint": card.glints,
                "_cardGlimmer": glint,
                "_cardGlimmer_Milestone": milestoneGlimmer,
                "_cardGlimmer_Milestone_Physical": milestoneGlimmer,
                "_notificationPip_Milestone": milestonePip,
                "_ArchetypeSettings": {
                    "affectedImages": [seriesPlate]
                },
                "_PRText": {
                    "_panelContainer": rating,
                    "_childText": rating
                },
                "_ownedBlueprintText": {
                    "_panelContainer": blueprints,
                    "_childText": blueprintCount
                },
                "_prPlusToggleObjects": [ratingPlus],
                "_digitalMaxLevelContent": [lastRank],
                "_rankStars": rank.stars,
                "_showStarsOverTime": card.starsOverTime,
                "_carLevelBadge": levelBadge,
                "_redrawTargets": [namePlate],
                "_timerPanel": countdown,
                "_refuelTimer": countdown,
                "_fuelCanImage": fuelCan,
                "_hasFuelCanColor": Theme.textSoft,
                "_emptyFuelCanColor": Theme.bad
            }, pips.fields, card.lockable ? {
                "_lockedSprite": lock,
                "_lockedCardTint": Theme.textFaint,
                "_altSelectable": whyLocked,
                "_popup": lockPopup,
                "_leftSideAnchor": leftSide,
                "_rightSideAnchor": rightSide,
                "_leftPointer": leftPointer,
                "_rightPointer": rightPointer
            } : {}, card.more)
    }
}
