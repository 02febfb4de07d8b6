import QtQuick
import QtQuick3D
import Kit
import Kit3D

// The booster as the player hears it: its engine follows the revs that the portal reports, and each pump thumps,
// harder for a stronger push.
Node {
    objectName: "BoosterAudio"
    Behaviour {
        type: "BoosterEngineAudio"
        fields: ({
                "FmodEngineEvent": "event:/Loopway/Booster_Engine",
                "FmodPumpEvent": "event:/Loopway/Booster_Pump",
                "_pumpRPMRanges": [500, 1000, 2000]
            })
    }
}
