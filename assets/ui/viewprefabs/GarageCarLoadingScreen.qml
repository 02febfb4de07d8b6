import QtQuick
import Engine
import Kit
import "../loading"

Screen {
    LoadingIndicator {
        x: parent.width - width - Theme.margin
        y: parent.height - 140
    }
    Behaviour {
        type: "GarageCarLoadingScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent"
            })
    }
}
