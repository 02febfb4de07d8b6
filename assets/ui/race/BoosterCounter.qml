import QtQuick
import Engine
import Kit

// The boosters held, each slot filling while it recharges. Touches on it neither steer nor boost.
Item {
    id: counter
    readonly property alias button: plate

    width: 420
    height: 180

    Button {
        id: plate
        objectName: "BoostButton"
        anchors.fill: parent
        secondary: true
        color: Theme.alpha(Theme.night, 0.7)
    }
    Label {
        x: 36
        y: 12
        height: 40
        size: Theme.sizeTiny
        color: Theme.textSoft
        textKey: "RACEGAMEPLAY_BOOSTERS"
    }
    Row {
        x: 40
        y: 58
        spacing: 22

        BoosterSlot {
            id: slot0
            objectName: "BoosterSlot0"
        }
        BoosterSlot {
            id: slot1
            objectName: "BoosterSlot1"
        }
        BoosterSlot {
            id: slot2
            objectName: "BoosterSlot2"
        }
    }
    Behaviour {
        type: "BoostersUIBehaviour"
        fields: ({
                "counterObjects": [slot0.booster, slot1.booster, slot2.booster],
                "boostRechargeObjects": [slot0.recharge, slot1.recharge, slot2.recharge],
                "availableTint": Theme.magenta,
                "unavailableTint": Theme.alpha(Theme.disabled, 0.6)
            })
    }
}
