import QtQuick
import Engine

// A soft oval of light.
ShaderEffect {
    property color color: Theme.teal

    fragmentShader: Game.shader("glow")

    Behaviour {
        type: "Image"
    }
}
