import QtQuick
import Engine
import Kit

// A label whose text comes from the garage play-set experience's own string tables.
Label {
    property string pylexLocId

    Behaviour {
        type: "PylexLocaliseTextBehaviour"
        fields: ({
                "_localisationKey": pylexLocId
            })
    }
}
