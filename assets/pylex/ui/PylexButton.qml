import QtQuick
import Engine
import Kit

// A button whose label comes from the garage play-set experience's own string tables.
Button {
    property string pylexLocId
    sound: ""
    PylexClickSound {
    }

    Behaviour {
        type: "PylexLocaliseTextBehaviour"
        fields: ({
                "_localisationKey": pylexLocId
            })
    }
}
