import QtQuick
import Engine
import Kit
import "../topbar"
import "../widgets"

Screen {
    id: bar
    // Whether the balances show; the plate would be empty without them.
    readonly property bool full: softCurrency.visible
    readonly property real attract: animator.current.length > 1 && animator.current[1].state === "Shop_Attract" ? animator.current[1].time % 1 : 0

    showSeconds: 0.2
    hideSeconds: 0
    moreLayers: [{
            "states": [{
                    "name": "Idle"
                }, {
                    "name": "Shop_Attract",
                    "length": 2.4,
                    "loop": true
                }]
        }]

    // Beneath the buttons that the city path may keep closed: a press on one of those, dimmed, comes through to
    // here, and the note below says why.
    Pressable {
        id: closedSoftCurrency
        objectName: "closedSoftCurrency"
        x: strip.x + safeArea.x + rightRow.x + balances.x + softCurrency.x
        y: strip.y + safeArea.y + rightRow.y + softCurrency.y
        width: softCurrency.width
        height: softCurrency.height
        pressedScale: 1
    }
    Pressable {
        id: closedHardCurrency
        objectName: "closedHardCurrency"
        x: strip.x + safeArea.x + rightRow.x + balances.x + hardCurrency.x
        y: strip.y + safeArea.y + rightRow.y + hardCurrency.y
        width: hardCurrency.width
        height: hardCurrency.height
        pressedScale: 1
    }
    Pressable {
        id: closedMissions
        objectName: "closedMissions"
        x: strip.x + safeArea.x + leftRow.x + missions.x
        y: strip.y + safeArea.y + leftRow.y + missions.y
        width: missions.width
        height: missions.height
        pressedScale: 1
    }
    Item {
        id: strip
        width: parent.width
        height: Theme.topBarHeight
        y: -40 * (1 - bar.shown)

        Item {
            Scene.sealed: true
            anchors.fill: parent
            visible: bar.full

            Rectangle {
                width: parent.width
                height: 118
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Theme.alpha(Theme.night, 0.94)
                    }
                    GradientStop {
                        position: 1
                        color: Theme.alpha(Theme.ground, 0.78)
                    }
                }
            }
            Rectangle {
                y: 120
                width: parent.width
                height: 26
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: Theme.alpha(Theme.night, 0.45)
                    }
                    GradientStop {
                        position: 1
                        color: Theme.alpha(Theme.night, 0)
                    }
                }
            }
            Rectangle {
                y: 117
                width: parent.width
                height: 3
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        position: 0
                        color: Theme.teal
                    }
                    GradientStop {
                        position: 0.5
                        color: Theme.alpha(Theme.violet, 0.5)
                    }
                    GradientStop {
                        position: 1
                        color: Theme.magenta
                    }
                }
            }
        }
        // The buttons keep clear of a notch or a rounded corner at the sides; the plate behind them runs on under it.
        Item {
            id: safeArea
            width: strip.width
            height: strip.height

            Behaviour {
                type: "ScreenSafeAreaScaler"
            }
            Row {
                id: leftRow
                x: 36
                y: 18

                Item {
                    id: backRoot
                    width: back.visible ? back.width : 0
                    height: back.height

                    BarButton {
                        id: back
                        width: 128
                        icon: "arrow_back"
                        color: Theme.teal
                    }
                }
                BarButton {
                    id: home
                    icon: "home"
                }
                BarButton {
                    id: settings
                    icon: "settings"
                }
                DriverLevelButton {
                    id: driverLevel
                }
                MissionsButton {
                    id: missions
                }
            }
            Row {
                id: rightRow
                anchors.right: parent.right
                anchors.rightMargin: 36
                y: 18

                Row {
                    id: balances
                    spacing: 10
                    rightPadding: 10

                    Balance {
                        id: softCurrency
                        sprite: "ui/art/icons/coin"
                        accent: Theme.gold
                    }
                    Balance {
                        id: hardCurrency
                        sprite: "ui/art/icons/gem"
                        accent: Theme.magenta
                    }
                }
                BarButton {
                    id: shop
                    readonly property real pulse: Math.sin(Math.PI * Math.min(1, bar.attract * 3))

                    icon: "shopping_cart"
                    textKey: "TopBar_Shop"
                    color: Theme.gold
                    scale: 1 + 0.07 * pulse
                    rotation: 3 * pulse * Math.sin(bar.attract * 50)

                    Glow {
                        z: -1
                        anchors.fill: parent
                        anchors.margins: -70
                        visible: shop.pulse > 0.01
                        opacity: shop.pulse
                        color: Theme.gold
                    }
                }
                BarButton {
                    id: scan
                    icon: "nfc"
                    textKey: "TopBar_Scan"
                }
                PortalButton {
                    id: portal
                    connectDialog: portalDialog
                }
            }
        }
    }
    Callout {
        id: closedNote
        objectName: "closedNote"

        Scene.active: false
        side: "below"
        bubbleWidth: 520
        target: view.closedNoteFor === "Missions" ? missions : view.closedNoteFor === "HardCurrency" ? hardCurrency : softCurrency

        // Read, it goes at the player's next touch, wherever that lands, if its time is not up first.
        Behaviour {
            type: "ContextPopup"
        }
    }
    PortalConnectDialog {
        id: portalDialog
    }
    Behaviour {
        id: view
        // The button that `closedNote` explains.
        property string closedNoteFor

        type: "TopBarViewBehaviour"
        fields: ({
                "_buttonCanvasGroups": Object.entries({
                        "Back": back,
                        "Missions": missions,
                        "SoftCurrency": softCurrency,
                        "HardCurrency": hardCurrency,
                        "Shop": shop,
                        "Home": home,
                        "Settings": settings,
                        "Scan": scan,
                        "Portal": portal,
                        "DriverLevel": driverLevel
                    }).map(entry => ({
                                "topBarButton": entry[0],
                                "canvasGroup": entry[1],
                                "button": entry[1]
                            })),
                "_softCurrencyText": softCurrency.amount,
                "_hardCurrencyText": hardCurrency.amount,
                "_backButtonRoot": backRoot,
                "_closedButtonCatchers": Object.entries({
                        "SoftCurrency": closedSoftCurrency,
                        "HardCurrency": closedHardCurrency,
                        "Missions": closedMissions
                    }).map(entry => ({
                                "topBarButton": entry[0],
                                "button": entry[1]
                            })),
                "_closedNote": closedNote
            })
    }
}
