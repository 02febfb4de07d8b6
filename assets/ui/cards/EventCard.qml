import QtQuick
import Engine
import Kit
import "../widgets"

// The card of one event on a chapter: its name and the cars it admits, the flags won in it, and a lock while it is
// shut. The layout that makes it gives its size.
Pressable {
    id: card
    objectName: "eventCard"
    readonly property bool locked: lockedPanel.visible
    // The clock that moves the glimmer, still while the glimmer is hidden.
    readonly property real time: glimmer.visible ? Game.time : 0

    width: 480
    height: 330
    pressedScale: 0.97

    Item {
        id: face
        anchors.fill: parent
        anchors.margins: 14
        scale: 1 + 0.16 * attract.phase("Event_Attract") * (1 - attract.phase("Event_Attract"))

        Rectangle {
            id: panel
            objectName: "eventPanel"
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.panel
            border.width: card.hovered ? 5 : 3
            border.color: card.hovered ? Theme.teal : Theme.line

            Behaviour {
                type: "Image"
            }
            // The colours of an open card, which each panel carries for its own look.
            Behaviour {
                type: "EventCardColors"
                fields: ({
                        "gradientColor": Theme.teal,
                        "restrictionColor": Theme.text,
                        "flagCounterColor": Theme.gold,
                        "glimmerBackground": Theme.teal,
                        "glimmerForeground": Theme.text
                    })
            }
        }
        Rectangle {
            id: panelComplete
            objectName: "eventPanelComplete"
            Scene.active: false
            anchors.fill: parent
            radius: Theme.radius
            color: "#123E4A"
            border.width: card.hovered ? 5 : 3
            border.color: Theme.teal

            Behaviour {
                type: "Image"
            }
            // The colours of a finished card.
            Behaviour {
                type: "EventCardColors"
                fields: ({
                        "gradientColor": Theme.gold,
                        "restrictionColor": Theme.text,
                        "flagCounterColor": Theme.gold,
                        "glimmerBackground": Theme.gold,
                        "glimmerForeground": Theme.text
                    })
            }
        }
        Picture {
            // The event's own art, darkened where the texts stand; an event without art shows the bare panel.
            id: feature
            objectName: "eventFeature"
            Scene.active: false
            anchors.fill: parent
            anchors.margins: 5
            fillMode: Image.PreserveAspectCrop
        }
        // Under the texts, so that they read on any art.
        Rectangle {
            visible: feature.visible
            anchors.left: feature.left
            anchors.right: feature.right
            anchors.top: feature.top
            height: parent.height * 0.6
            radius: Theme.radius - 5
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: Theme.alpha(Theme.night, 0.85)
                }
                GradientStop {
                    position: 0.7
                    color: Theme.alpha(Theme.night, 0.55)
                }
                GradientStop {
                    position: 1
                    color: Theme.clear
                }
            }
        }
        Rectangle {
            id: gradient
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 3
            height: parent.height * 0.55
            radius: Theme.radius - 3
            color: Theme.teal
            opacity: 0.22

            Behaviour {
                type: "Image"
            }
        }
        Rectangle {
            id: glimmer
            objectName: "eventGlimmer"
            Scene.active: false
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.teal
            opacity: 0.1 + 0.08 * Math.sin(card.time * 3)

            Behaviour {
                type: "Image"
            }
            Rectangle {
                width: 8
                height: parent.height
                x: (card.time * 260) % (parent.width + 200) - 100
                color: "white"
                opacity: 0.35

                Behaviour {
                    type: "Image"
                }
            }
        }
        Heading {
            id: name
            objectName: "eventName"
            x: 30
            y: 22
            width: parent.width - 60 - (restrictions.visible ? restrictions.width : 0)
            size: Theme.sizeSubheading
        }
        Label {
            id: description
            x: 30
            anchors.top: name.bottom
            width: name.width
            size: Theme.sizeSmall
            color: Theme.textSoft
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        RestrictionIcons {
            id: restrictions
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 22
            width: 90
            height: 90
        }
        Row {
            id: flags
            x: 30
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 22
            spacing: 12

            Item {
                width: 56
                height: 56

                Icon {
                    id: flagDigital
                    anchors.centerIn: parent
                    name: "flag"
                    size: 52
                    color: Theme.gold
                }
                Icon {
                    id: flagPhysical
                    Scene.active: false
                    anchors.centerIn: parent
                    name: "route"
                    size: 52
                    color: Theme.gold
                }
            }
            Heading {
                id: flagCount
                objectName: "flagCount"
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.sizeSubheading
                color: Theme.gold
                localised: false
            }
        }
        Item {
            id: starterKit
            Scene.active: false
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 22
            width: 64
            height: 64

            Rectangle {
                id: starterCircle
                anchors.fill: parent
                radius: 32
                color: Theme.magenta
            }
            Icon {
                id: starterIcon
                anchors.centerIn: parent
                name: "inventory_2"
                size: 40
            }
        }
        Icon {
            id: prPlus
            Scene.active: false
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 22
            name: "bolt"
            size: 56
            color: Theme.gold
        }
        Rectangle {
            id: lockedPanel
            objectName: "lockedPanel"
            Scene.active: false
            Scene.sealed: true
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.alpha(Theme.night, 0.55)

            Icon {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 24
                name: "lock"
                size: 72
                color: Theme.textSoft
            }
        }
    }
    Animator {
        id: attract
        states: [{
                "name": "Idle"
            }, {
                "name": "Event_Attract",
                "length": 0.8
            }]
        transitions: [{
                "from": "Event_Attract",
                "to": "Idle"
            }]
    }
    Behaviour {
        type: "EventRepresentationViewBehaviour"
        fields: ({
                "_selectable": card,
                "_nameText": name,
                "_descriptionText": description,
                "_panelContainer": flags,
                "_childText": flagCount,
                "_flagColors": [flagDigital, flagPhysical],
                "_flagIconDigital": flagDigital,
                "_flagIconPhysical": flagPhysical,
                "_lockedPanel": lockedPanel,
                "_featureImage": feature,
                "_eventPanel": panel,
                "_eventPanelComplete": panelComplete,
                "_restrictionIcons": restrictions,
                "_prPlusIcon": prPlus,
                "_starterKitIcon": starterIcon,
                "_starterKitPanel": starterKit,
                "_starterKitCircle": starterCircle,
                "_gradientObject": gradient,
                "_glimmer": glimmer,
                "_animAttract": card,
                "_eventIncomplete": panel,
                "_eventComplete": panelComplete
            })
    }
}
