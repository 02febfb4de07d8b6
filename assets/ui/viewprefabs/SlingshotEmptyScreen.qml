import QtQuick
import Engine
import Kit

// Nothing over the scene while a play's end plays out.
Screen {
    Behaviour {
        type: "SlingshotEmptyScreenViewBehaviour"
        fields: ({
                "_backgroundTag": "Transparent"
            })
    }
}
