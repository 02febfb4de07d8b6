import QtQuick
import Engine
import Kit
import "../firmware"
import "../onboarding"
import "../widgets"

// What to do before a toy's software is updated, page by page. The way on shows with the last page.
Screen {
    id: screen

    UpdateForms {
        id: forms

        portal: Slides {
            id: portalPages

            titleKey: "OTAStartScreen_PortalTitle"

            OnboardingPage {
                number: 1
                textKey: "OTAStartScreen_Step1of3"

                Icon {
                    anchors.centerIn: parent
                    name: "power"
                    size: 260
                    color: Theme.teal
                }
            }
            OnboardingPage {
                number: 2
                textKey: "OTAStartScreen_Step2of3"

                Portal {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 20
                }
            }
            OnboardingPage {
                number: 3
                textKey: "OTAStartScreen_Step3of3"

                Icon {
                    anchors.centerIn: parent
                    name: "system_update"
                    size: 260
                    color: Theme.gold
                }
            }
        }
        boosterTrack: Slides {
            id: boosterTrackPages

            titleKey: "OTAStartScreen_BoosterTrackTitle"

            OnboardingPage {
                number: 1
                textKey: "OTAStartScreen_Step1of4"

                Portal {
                    anchors.centerIn: parent
                    anchors.horizontalCenterOffset: 20
                }
            }
            OnboardingPage {
                number: 2
                textKey: "OTAStartScreen_Step2of4"

                Picture {
                    anchors.centerIn: parent
                    width: 360
                    height: 360
                    sprite: "ui/art/onboarding/booster"
                }
            }
            OnboardingPage {
                number: 3
                textKey: "OTAStartScreen_Step3of4"

                Picture {
                    anchors.centerIn: parent
                    width: 1100
                    height: 120
                    sprite: "ui/art/brand/track_straight"
                    fillMode: Image.PreserveAspectCrop
                }
            }
            OnboardingPage {
                number: 4
                textKey: "OTAStartScreen_Step4of4"

                Icon {
                    anchors.centerIn: parent
                    name: "system_update"
                    size: 260
                    color: Theme.gold
                }
            }
        }
    }
    Item {
        id: buttonContainer

        anchors.fill: parent
        Scene.active: false

        Button {
            id: start

            x: parent.width - width - Theme.margin
            y: parent.height - height - Theme.gap
            width: 420
            textKey: "OTAStartScreen_StartButton"
        }
    }
    Behaviour {
        type: "OTAUpdateStartScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_portalContainer": forms.portalContainer,
                "_boosterTrackContainer": forms.boosterTrackContainer,
                "StartButton": start,
                "ButtonContainer": buttonContainer,
                "PortalScroller": portalPages.scroller,
                "BoosterTrackScroller": boosterTrackPages.scroller
            })
    }
}
