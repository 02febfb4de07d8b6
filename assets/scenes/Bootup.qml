import QtQuick
import Engine

Item {
    objectName: "Bootup"

    Behaviour {
        type: "BootupBehaviour"
    }
}
