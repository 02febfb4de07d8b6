import QtQuick
import Engine
import Kit

// The current mix's featured car in a pool of light.
Item {
    anchors.centerIn: parent
    anchors.horizontalCenterOffset: 140
    anchors.verticalCenterOffset: 200
    width: 1280
    height: 640

    Glow {
        anchors.fill: parent
        anchors.margins: -160
        color: Theme.alpha(Theme.teal, 0.45)
    }
    Picture {
        id: hero

        x: 14 * Math.sin(Game.time * 1.7)
        width: parent.width
        height: parent.height
        sprite: "ui/art/brand/hero_car"
    }
    Behaviour {
        type: "RotatingSideHeroArtPartBehaviour"
        fields: ({
                "_rotatingHeroImage": hero
            })
    }
}
