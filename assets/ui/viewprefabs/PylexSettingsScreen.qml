import QtQuick
import Engine
import Kit
import "../../pylex/ui"

// The garage play-set experience's settings: the language, the sound, the licence, privacy and age-rating pages,
// a new portal connection, and the way back to the garage.
Screen {
    id: screen

    // A wide button with an icon and a label from the experience's string tables.
    component SettingButton: PylexButton {
        width: 620
        secondary: true
    }

    Rectangle {
        Scene.sealed: true
        anchors.fill: parent
        anchors.margins: -400
        color: Theme.scrim
    }
    Panel {
        id: card
        anchors.centerIn: parent
        width: 1440
        // As tall as what it shows: the four rows of settings, or the languages' title and rows.
        readonly property real settingsHeight: 170 + 4 * Theme.buttonHeight + 5 * Theme.gap
        readonly property real languagesHeight: languageMenu.y + languageMenu.height + 2 * Theme.gap
        height: languageMenu.visible ? languagesHeight : settingsHeight
        blocks: true
        opacity: screen.shown
        anchors.verticalCenterOffset: 60 * (1 - screen.shown)

        PylexText {
            x: Theme.gap * 2
            y: Theme.gap
            width: 900
            height: 110
            size: Theme.sizeTitle
            font.family: Theme.headingFont
            font.weight: Font.Bold
            font.italic: true
            pylexLocId: "SETTINGS_TITLE"
        }
        IconButton {
            id: exit
            x: card.width - width - Theme.gap
            y: Theme.gap
            icon: "close"
            sound: ""
            PylexClickSound {
            }
        }

        Item {
            id: languageRoot
            x: Theme.gap * 2
            y: 170
            width: 620
            height: Theme.buttonHeight
            SettingButton {
                id: languageButton
                icon: "translate"
            }
        }
        Item {
            id: audioRoot
            x: Theme.gap * 2
            y: 170 + (Theme.buttonHeight + Theme.gap)
            width: 620
            height: Theme.buttonHeight
            SettingButton {
                id: audioButton
            }
            Item {
                id: audioOn
                anchors.fill: parent
                PylexText {
                    anchors.fill: parent
                    anchors.leftMargin: 48
                    verticalAlignment: Text.AlignVCenter
                    size: Theme.sizeSubheading
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    font.italic: true
                    font.capitalization: Font.AllUppercase
                    color: Theme.text
                    pylexLocId: "SETTINGS_SOUND_ON"
                }
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: 36
                    anchors.verticalCenter: parent.verticalCenter
                    name: "volume_up"
                    color: Theme.teal
                }
            }
            Item {
                id: audioOff
                anchors.fill: parent
                PylexText {
                    anchors.fill: parent
                    anchors.leftMargin: 48
                    verticalAlignment: Text.AlignVCenter
                    size: Theme.sizeSubheading
                    font.family: Theme.headingFont
                    font.weight: Font.Bold
                    font.italic: true
                    font.capitalization: Font.AllUppercase
                    color: Theme.textSoft
                    pylexLocId: "SETTINGS_SOUND_OFF"
                }
                Icon {
                    anchors.right: parent.right
                    anchors.rightMargin: 36
                    anchors.verticalCenter: parent.verticalCenter
                    name: "volume_off"
                    color: Theme.magenta
                }
            }
        }
        Item {
            id: licenseRoot
            x: Theme.gap * 2
            y: 170 + 2 * (Theme.buttonHeight + Theme.gap)
            width: 620
            height: Theme.buttonHeight
            SettingButton {
                id: licenseButton
                icon: "description"
                pylexLocId: "SETTINGS_LICENCE"
            }
        }
        Item {
            id: privacyRoot
            x: Theme.gap * 2
            y: 170 + 3 * (Theme.buttonHeight + Theme.gap)
            width: 620
            height: Theme.buttonHeight
            SettingButton {
                id: privacyButton
                icon: "privacy_tip"
                pylexLocId: "SETTINGS_PRIVACY"
            }
        }

        // With a portal: the rating seal.
        Item {
            id: withPortal
            x: 740
            y: 170
            width: 620
            height: 2 * Theme.buttonHeight + Theme.gap
            PylexButton {
                id: ratingSeal
                width: 620
                secondary: true
                icon: "verified"
                pylexLocId: "SETTINGS_RATING"
            }
        }
        // Without a portal: a way to connect one, and the seal under it.
        Item {
            id: withoutPortal
            x: 740
            y: 170
            width: 620
            height: 2 * Theme.buttonHeight + Theme.gap
            PylexButton {
                id: connectButton
                width: 620
                icon: "bluetooth_searching"
                pylexLocId: "SETTINGS_CONNECT"
            }
            PylexButton {
                id: ratingSealPortalLess
                y: Theme.buttonHeight + Theme.gap
                width: 620
                secondary: true
                icon: "verified"
                pylexLocId: "SETTINGS_RATING"
            }
        }

        // The list of languages, each named in its own tongue.
        Item {
            id: languageMenu
            x: Theme.gap * 2
            y: 170
            width: card.width - Theme.gap * 4
            height: languageItems.y + languageItems.height
            PylexText {
                width: parent.width
                height: 70
                size: Theme.sizeSubheading
                color: Theme.textSoft
                pylexLocId: "SETTINGS_CHOOSE_LANGUAGE"
            }
            Flow {
                id: languageItems
                y: 90
                width: parent.width
                spacing: Theme.gap
            }
        }
    }
    Component {
        id: languageItem
        Button {
            width: 400
            secondary: true
            sound: ""
            Behaviour {
                type: "PylexLocaliseTextBehaviour"
            }
            PylexClickSound {
            }
        }
    }
    Behaviour {
        type: "PylexSettingsScreenViewBehaviour"
        fields: ({
                "_exitButton": exit,
                "_languageRootObject": languageRoot,
                "_languageButton": languageButton,
                "_audioRootObject": audioRoot,
                "_audioButton": audioButton,
                "_licenseRootObject": licenseRoot,
                "_licenseButton": licenseButton,
                "_languageMenuRoot": languageMenu,
                "_languageItemTemplate": languageItem,
                "_languageItemParent": languageItems,
                "_languageText": languageButton,
                "_audioOnObject": audioOn,
                "_audioOffObject": audioOff,
                "_privacyObject": privacyRoot,
                "_privacyButton": privacyButton,
                "_portalLessOnObject": withoutPortal,
                "_portalLessOffObject": withPortal,
                "_connectButton": connectButton,
                "_ratingSealButton": ratingSeal,
                "_ratingSealPortalLessButton": ratingSealPortalLess
            })
    }
}
