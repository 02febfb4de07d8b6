import QtQuick
import Engine
import Kit

Screen {
    id: screen

    ScreenTitle {
        textKey: "SETTINGS_Title"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300 + 40 * (1 - screen.shown)
        spacing: Theme.gap

        Panel {
            id: sound

            width: 560
            height: 720

            Column {
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gap

                Heading {
                    textKey: "SETTINGS_Sound"
                    size: Theme.sizeSubheading
                    color: Theme.teal
                }
                Item {
                    id: music

                    width: parent.width
                    height: 104

                    Label {
                        width: parent.width - 120
                        height: parent.height
                        textKey: "SETTINGS_Music"
                    }
                    IconButton {
                        id: musicOn

                        x: parent.width - width
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "music_note"
                        color: Theme.teal
                    }
                    IconButton {
                        id: musicOff

                        x: parent.width - width
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "music_off"
                    }
                }
                Item {
                    id: effects

                    width: parent.width
                    height: 104

                    Label {
                        width: parent.width - 120
                        height: parent.height
                        textKey: "SETTINGS_Effects"
                    }
                    IconButton {
                        id: sfxOn

                        x: parent.width - width
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "volume_up"
                        color: Theme.teal
                    }
                    IconButton {
                        id: sfxOff

                        x: parent.width - width
                        anchors.verticalCenter: parent.verticalCenter
                        icon: "volume_off"
                    }
                }
                Heading {
                    textKey: "SETTINGS_Language"
                    size: Theme.sizeSubheading
                    color: Theme.teal
                }
                Dropdown {
                    id: language

                    objectName: "language"
                    width: parent.width
                    z: 10
                }
            }
        }
        Panel {
            id: account

            width: 560
            height: 720

            Column {
                id: accountColumn

                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gapSmall

                Heading {
                    textKey: "SETTINGS_Account"
                    size: Theme.sizeSubheading
                    color: Theme.teal
                }
                Column {
                    id: nameGroup

                    Scene.active: false
                    width: parent.width
                    spacing: 4

                    Label {
                        id: nameCaption

                        Scene.active: false
                        textKey: "SETTINGS_DriverName"
                        size: Theme.sizeSmall
                        color: Theme.textSoft
                    }
                    Heading {
                        id: displayName

                        Scene.active: false
                        width: parent.width
                        size: Theme.sizeSubheading
                    }
                    Label {
                        id: playerId

                        Scene.active: false
                        width: parent.width
                        size: Theme.sizeTiny
                        color: Theme.textFaint
                    }
                }
                Item {
                    width: 1
                    height: Theme.gapSmall
                }
                Button {
                    id: login

                    width: parent.width
                    textKey: "SETTINGS_Login"
                }
                Button {
                    id: options

                    Scene.active: false
                    width: parent.width
                    secondary: true
                    textKey: "SETTINGS_AccountOptions"
                }
                Button {
                    id: validate

                    width: parent.width
                    secondary: true
                    textKey: "SETTINGS_Validate"
                }
                Label {
                    id: validateNote

                    Scene.active: false
                    width: parent.width
                    size: Theme.sizeTiny
                    color: Theme.textFaint
                    centered: true
                    localised: true
                }
            }
        }
        Panel {
            id: about

            width: 560
            height: 720

            Column {
                x: Theme.gap
                y: Theme.gap
                width: parent.width - 2 * Theme.gap
                spacing: Theme.gapSmall

                Heading {
                    textKey: "SETTINGS_About"
                    size: Theme.sizeSubheading
                    color: Theme.teal
                }
                Button {
                    id: privacy

                    width: parent.width
                    height: 80
                    secondary: true
                    textKey: "GENUI_Privacy"
                }
                Button {
                    id: terms

                    width: parent.width
                    height: 80
                    secondary: true
                    textKey: "SETTINGS_Terms"
                }
                Button {
                    id: eula

                    width: parent.width
                    height: 80
                    secondary: true
                    textKey: "GENUI_EULA"
                }
                Button {
                    id: help

                    width: parent.width
                    height: 80
                    secondary: true
                    textKey: "GENUI_Help"
                }
                Button {
                    id: videos

                    width: parent.width
                    height: 80
                    secondary: true
                    textKey: "SETTINGS_Videos"
                }
                Button {
                    id: credits

                    width: parent.width
                    height: 80
                    icon: "stars"
                    textKey: "SETTINGS_Credits"
                }
            }
        }
    }
    Behaviour {
        type: "SettingsScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Default",
                "MusicButton": music,
                "SFXButton": effects,
                "MusicMuted": musicOff,
                "MusicUnMuted": musicOn,
                "SFXMuted": sfxOff,
                "SFXUnMuted": sfxOn,
                "LanguageDropdown": language,
                "LoginButton": login,
                "OptionsButton": options,
                "ValidatePurchasesButton": validate,
                "ValidatePurchasesNote": validateNote,
                "DisplayName": nameCaption,
                "DisplayNameString": displayName,
                "PlayerID": playerId,
                "DisplayNameGroup": nameGroup,
                "RectsToRebuild": [accountColumn],
                "PrivacyPolicyButton": privacy,
                "TermsOfUseButton": terms,
                "EULAButton": eula,
                "HelpButton": help,
                "OpenVideoButton": videos,
                "CreditsButton": credits
            })
    }
}
