import QtQuick
import QtQuick3D
import Engine
import Kit3D

// The hologram twin of a material: solid in the twin's own colour up to a fade line, a glowing border at the line
// and a see-through hologram of scrolling light above it. The line's height and the model's frame come from each
// renderer; the hologram's textures and strengths are the scene's shader values, set by its hologram group.
CustomMaterial {
    id: fade
    // Of the original material.
    property color color: "white"
    property string picture
    property vector4d tiling: Qt.vector4d(1, 1, 0, 0)
    // Of the renderer: the fade line's height above its start and that start, in the units of the mesh, and the
    // model's origin height in the world and the mesh's unit in metres.
    property real hologramFadeHeight: 0
    property real hologramFadeStart: 0
    property var hologramFrame: [0, 1]
    property bool hologramBacking: true
    property bool hologramGlitch: false

    readonly property var globals: Atmosphere.settings
    readonly property var features: [picture !== "" && "WITH_PICTURE", hologramBacking && "WITH_BACKING", hologramGlitch && "WITH_GLITCH"].filter(Boolean)
    readonly property vector4d uTint: Qt.vector4d(color.r, color.g, color.b, color.a)
    readonly property vector3d uToSun: Atmosphere.toSun
    readonly property vector3d uSun: Atmosphere.sun
    readonly property vector3d uAmbient: Atmosphere.ambient
    readonly property vector2d uFrame: Qt.vector2d(hologramFrame[0], hologramFrame[1])
    readonly property vector2d uFadeLine: Qt.vector2d(hologramFadeStart, hologramFadeHeight)
    readonly property var scroll: globals.hologramEmissiveUVOffsetScale || [0, 0, 0.1, 0.1]
    readonly property vector4d uScroll: Qt.vector4d(scroll[0], scroll[1], scroll[2], scroll[3])
    readonly property vector4d uHologram: Qt.vector4d(globals.hologramIntensity ?? 1, globals.hologramNoiseHeight ?? 0, globals.hologramNoiseInvUVScale ?? 1, globals.hologramTransitionBorderThickness ?? 0.1)
    readonly property real uGlitch: globals.hologramGlitchMag ?? 0
    readonly property color backing: globals.backingEmissiveColour ?? "white"
    readonly property vector3d uBacking: Qt.vector3d(backing.r, backing.g, backing.b)
    readonly property TextureInput uPicture: TextureInput {
        texture: Texture {
            source: fade.picture === "" ? "" : fade.picture.includes(":") ? fade.picture : Game.sprite(fade.picture)
        }
    }
    readonly property TextureInput uEmissive1: TextureInput {
        texture: Texture {
            source: fade.globals.hologramEmissiveTex1 ?? ""
        }
    }
    readonly property TextureInput uEmissive2: TextureInput {
        texture: Texture {
            source: fade.globals.hologramEmissiveTex2 ?? ""
        }
    }
    readonly property TextureInput uNoise: TextureInput {
        texture: Texture {
            source: fade.globals.hologramNoiseTex ?? ""
        }
    }
    readonly property TextureInput uBorder: TextureInput {
        texture: Texture {
            source: fade.globals.hologramTransitionBorderTex ?? ""
            tilingModeVertical: Texture.ClampToEdge
        }
    }

    shadingMode: CustomMaterial.Unshaded
    vertexShader: Graphics.shader(["hologram_vertex"], features)
    fragmentShader: Graphics.shader(["hologram_fragment"], features)
    cullMode: Material.NoCulling
    sourceBlend: CustomMaterial.One
    destinationBlend: CustomMaterial.OneMinusSrcAlpha
    // Qt 6.4 crashes when a texture is destroyed while its input still refers to it.
    Component.onDestruction: uPicture.texture = uEmissive1.texture = uEmissive2.texture = uNoise.texture = uBorder.texture = null
}
