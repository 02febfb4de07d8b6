import QtQuick
import Engine
import Kit

Screen {
    Row {
        x: parent.width - width - Theme.margin
        y: parent.height - 140
        spacing: Theme.gap

        Heading {
            height: 72
            textKey: "LOADING_Loading"
            size: Theme.sizeSubheading
        }
        Spinner {
            width: 72
        }
    }
    Behaviour {
        type: "GarageCarLoadingScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent"
            })
    }
}
