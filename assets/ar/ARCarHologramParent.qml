import QtQuick
import QtQuick3D
import Kit3D

// What carries the car in AR. Its first child is the target that marks the spot while the player chooses it. The car
// below it shows as a hologram while it waits to be placed, and in its own paint once it stands.
Node {
    objectName: "ARCarHologramParent"

    Behaviour {
        type: "HologramGroupBehaviour"
        fields: ({
                "_shadersToSwapOut": ["Custom/ClearCoatSurfaceTestV2", "Paint", "Surface"],
                "_hologramEmissiveTex1": "ar/textures/HologramScanlines",
                "_hologramEmissiveTex2": "ar/textures/HologramBands",
                "_hologramEmissiveUVScale1": 2,
                "_hologramEmissiveUVScale2": 6,
                "_hologramGlitchMagnitude": 0.4,
                "_hologramNoiseTex": "ar/textures/HologramNoise",
                "_hologramNoiseUVScale": 3,
                "_hologramNoiseHeight": 0.08,
                "_hologramTransitionBorderTex": "ar/textures/HologramBorder",
                "_hologramTransitionBorderThickness": 0.12,
                "_backingEmissiveColour": "#1a6fa8"
            })
    }
    Behaviour {
        type: "HologramBehaviour"
        fields: ({
                "_fade": 0,
                "_startHeight": 0,
                "_endHeight": 1.6
            })
    }

    Node {
        objectName: "PlacementHologram"

        Mesh {
            mesh: "disc"
            y: 0.004
            scale: Qt.vector3d(0.16, 1, 0.16)
            materials: Surface {
                color: Qt.rgba(0.2, 0.95, 0.9, 0.22 + 0.12 * Math.sin(Game.time * 5))
                lit: false
                fogged: false
                blend: "alpha"
            }
        }
        Node {
            Scene.sealed: true
            Repeater3D {
                model: 16
                Mesh {
                    readonly property real angle: (index * 22.5 + Game.time * 40) * Math.PI / 180
                    mesh: "plane"
                    position: Qt.vector3d(Math.cos(angle) * 0.085, 0.006, Math.sin(angle) * 0.085)
                    eulerRotation.y: -index * 22.5 - Game.time * 40
                    scale: Qt.vector3d(0.006, 1, 0.018)
                    materials: Surface {
                        color: "#ff3fae"
                        lit: false
                        fogged: false
                        blend: "add"
                    }
                }
            }
        }
    }
}
