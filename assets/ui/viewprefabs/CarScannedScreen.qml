import QtQuick
import Engine
import Kit

// A scanned car, shown while the server confirms it.
Screen {
    id: screen

    ScreenTitle {
        textKey: "CarScanned_Title"
    }
    // Fades and rises in once the car is known.
    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 70
        width: 1100
        height: 680

        Screen {
            id: loading

            showSeconds: 0.35
            transform: Translate {
                y: 60 * (1 - loading.shown)
            }

            Panel {
                anchors.fill: parent

                // In place of a car that the game cannot show.
                Icon {
                    anchors.centerIn: carImage
                    visible: !carImage.visible
                    name: "directions_car"
                    size: 260
                    color: Theme.textFaint
                }
                Picture {
                    id: carImage

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 30
                    width: 760
                    height: 360
                }
                Label {
                    id: carBrand

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 410
                    width: parent.width - 2 * Theme.margin
                    height: 48
                    centered: true
                    color: Theme.textSoft
                    font.capitalization: Font.AllUppercase
                    font.letterSpacing: 4
                }
                Heading {
                    id: carName

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 458
                    width: parent.width - 2 * Theme.margin
                    horizontalAlignment: Text.AlignHCenter
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 580
                    spacing: Theme.gap

                    Spinner {
                        width: 64
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        textKey: "CarScanned_Checking"
                        color: Theme.textSoft
                    }
                }
            }
            Behaviour {
                type: "CarScannedLoadingAnimatedElement"
            }
        }
        Screen {
            id: notice

            Panel {
                anchors.centerIn: parent
                width: 900
                height: 260

                Heading {
                    id: noticeName

                    anchors.centerIn: parent
                    width: parent.width - 2 * Theme.margin
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Behaviour {
                type: "CarScannedMessageBoxAnimatedElement"
                fields: ({
                        "_carName": noticeName
                    })
            }
        }
    }
    Behaviour {
        type: "CarScannedScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Physical",
                "_carImage": carImage,
                "_carName": carName,
                "_carBrand": carBrand,
                "_loadingElement": loading,
                "_messageBoxElement": notice
            })
    }
}
