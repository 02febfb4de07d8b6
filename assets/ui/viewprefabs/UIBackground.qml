import QtQuick
import Engine
import Kit
import "../backgrounds"

// What lies behind the screens. Each child's name is the `_backgroundTag` that asks for it.
Screen {
    id: screen
    fades: false
    showSeconds: 0

    component Entry: Item {
        id: entry
        property bool transparent: false
        // Comes without a cross-fade, to cover the 3D scene at once.
        property bool instant: false
        default property alias content: body.data
        // Fully in since it was last asked for, so that its opacity falls only as it fades out.
        property bool shownFully: false
        // Set from the frame that another is asked for in, until this one has faded out.
        property bool leaving: false
        readonly property bool fadingOut: shownFully && (leaving || opacity < 1)
        // One that draws nothing, as the see-through one, has nothing to hold.
        readonly property bool holding: fadingOut && body.children.length > 0

        // Each waits to be asked for, and only then draws its pictures.
        Scene.active: false
        anchors.fill: parent
        onOpacityChanged: shownFully = opacity === 1 || (shownFully && opacity > 0)

        Item {
            id: body
            anchors.fill: parent
        }
        // While it fades out, its last frame stands still in its place: one picture instead of all it draws. The
        // picture is taken as it is made, and goes with it once the fade is over, so that no background keeps a
        // window's worth of pixels for the next time it fades.
        Loader {
            anchors.fill: parent
            active: entry.holding
            sourceComponent: ShaderEffectSource {
                sourceItem: body
                // At the window's own pixels, so that it is the very picture it replaces.
                textureSize: {
                    const scale = Theme.shownScale(entry);
                    return Qt.size(Math.round(width * scale), Math.round(height * scale));
                }
                hideSource: true
                // Each pixel of the picture falls on its own: there is nothing to smooth.
                smooth: false
                live: false
            }
        }
        Behaviour {
            type: "CanvasGroup"
        }
    }

    // Keeps the 3D scene from flashing through while one opaque background fades into another.
    Rectangle {
        anchors.fill: parent
        visible: !transparentEntry.visible && entries.visibleChildren.length > 1
        color: Theme.ground
    }
    Item {
        id: entries
        anchors.fill: parent

        Entry {
            id: transparentEntry
            objectName: "Transparent"
            transparent: true
        }
        Entry {
            objectName: "Default"
            Backdrop {
            }
        }
        Entry {
            objectName: "City"
            Picture {
                anchors.fill: parent
                sprite: "ui/art/brand/night_city"
                fillMode: Image.PreserveAspectCrop
            }
            Rectangle {
                anchors.fill: parent
                color: Theme.alpha(Theme.night, 0.3)
            }
        }
        Entry {
            objectName: "Garage"
            Backdrop {
                leftColor: Theme.blue
                rightColor: Theme.teal
            }
        }
        Entry {
            objectName: "Missions"
            Backdrop {
                motif: "flag"
                leftColor: Theme.violet
                rightColor: Theme.blue
            }
        }
        Entry {
            objectName: "Store"
            Backdrop {
                motif: "flag"
                leftColor: Theme.magenta
                rightColor: Theme.violet
            }
        }
        Entry {
            objectName: "Rewards"
            Backdrop {
                motif: "rays"
                leftColor: Theme.violet
                rightColor: Theme.magenta
            }
        }
        Entry {
            objectName: "Physical"
            Backdrop {
                motif: "blueprint"
                leftColor: Theme.blue
                rightColor: Theme.teal
                groundColor: Theme.panel
            }
        }
        Entry {
            objectName: "BlueDottedInstant"
            instant: true
            Backdrop {
                motif: "blueprint"
                leftColor: Theme.blue
                rightColor: Theme.violet
            }
        }
        Entry {
            objectName: "Custom"
            Backdrop {
                motif: "rays"
                skyColor: Qt.tint(Theme.night, Theme.alpha(customBase.color, 0.3))
                groundColor: Qt.tint(Theme.night, Theme.alpha(customBase.color, 0.55))
                leftColor: Qt.darker(customDots.color, 1.5)
                rightColor: leftColor
            }
            // These two only carry the colours that code sets.
            Slant {
                id: customBase
                drawn: false
            }
            Slant {
                id: customDots
                drawn: false
            }
            Picture {
                id: customPattern
                anchors.right: parent.right
                anchors.rightMargin: -120
                anchors.verticalCenter: parent.verticalCenter
                width: 1000
                height: 1000
                opacity: 0.2
            }
        }
    }
    // An opaque background fading in over the 3D scene hides it soon: the scene stands still under it meanwhile.
    Binding {
        target: Graphics.stage
        property: "viewsHeld"
        value: transparentEntry.fadingOut
    }
    Behaviour {
        type: "UIBackgroundBehaviour"
        fields: ({
                "CustomBaseImage": customBase,
                "CustomDotsImage": customDots,
                "CustomPatternImage": customPattern,
                "_backgrounds": Array.from(entries.children, entry => ({
                                "Tag": entry.objectName,
                                "RootTransform": entry,
                                "CanvasGroup": entry,
                                "HasTransparency": entry.transparent,
                                "NoFade": entry.instant
                            }))
            })
    }
}
