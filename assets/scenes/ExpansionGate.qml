import QtQuick
import Engine

Item {
    objectName: "ExpansionGate"

    Behaviour {
        type: "OBBGate"
        fields: ({
                "_nextScene": "Bootup"
            })
    }
}
