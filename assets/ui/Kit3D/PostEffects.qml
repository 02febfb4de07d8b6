import QtQuick
import QtQuick3D
import Engine

// The enabled blocks of a post-processing profile: a glow gathered at an eighth of the size, and one full pass.
Effect {
    id: effect
    property var blocks: ({})
    readonly property bool needed: Object.keys(blocks).some(name => name !== "depthOfField" && name !== "ambientOcclusion")
    readonly property vector3d uBloom: Atmosphere.rgb(read("bloom", "color", Qt.color("white"))).times(read("bloom", "intensity", 0) * 0.3)
    readonly property real uThreshold: read("bloom", "threshold", 1)
    readonly property real uDiffusion: read("bloom", "diffusion", 7)
    readonly property vector2d uVignette: Qt.vector2d(read("vignette", "intensity", 0), read("vignette", "smoothness", 0.5))
    readonly property vector3d uVignetteColor: Atmosphere.rgb(read("vignette", "color", Qt.color("black")))
    readonly property vector3d uGrade: Qt.vector3d(read("colorGrading", "saturation", 0), read("colorGrading", "brightness", 0), read("colorGrading", "contrast", 0)).times(0.01)
    readonly property real uChroma: read("chromaticAberration", "intensity", 0)
    readonly property real uGrain: read("grain", "intensity", 0)
    readonly property real uStreak: read("motionBlur", "intensity", 0)
    readonly property real uLens: read("lensDistortion", "intensity", 0) * 0.01
    readonly property vector4d uLensShape: Qt.vector4d(read("lensDistortion", "centerX", 0), read("lensDistortion", "centerY", 0), read("lensDistortion", "scaleX", 1), read("lensDistortion", "scaleY", 1))
    readonly property TextureInput uGlow: TextureInput {
        texture: Texture {
        }
    }

    function read(block, name, otherwise) {
        return blocks[block] ? blocks[block][name] : otherwise;
    }

    passes: [
        Pass {
            shaders: Shader {
                stage: Shader.Fragment
                shader: Graphics.shader(["post_bright"], [])
            }
            output: Buffer {
                id: bright
                name: "bright"
                sizeMultiplier: 0.125
                format: Buffer.RGBA8
                textureFilterOperation: Buffer.Linear
                textureCoordOperation: Buffer.ClampToEdge
            }
        },
        Pass {
            shaders: Shader {
                stage: Shader.Fragment
                shader: Graphics.shader(["post_blur"], [])
            }
            commands: BufferInput {
                buffer: bright
            }
            output: Buffer {
                id: glow
                name: "glow"
                sizeMultiplier: 0.125
                format: Buffer.RGBA8
                textureFilterOperation: Buffer.Linear
                textureCoordOperation: Buffer.ClampToEdge
            }
        },
        Pass {
            shaders: Shader {
                stage: Shader.Fragment
                shader: Graphics.shader(["post_compose"], [])
            }
            commands: BufferInput {
                buffer: glow
                sampler: "uGlow"
            }
        }
    ]
    // Qt 6.4 crashes when a texture is destroyed while its input still refers to it.
    Component.onDestruction: uGlow.texture = null
}
