import QtQuick
import QtQuick3D
import Engine

// The engine's own: it poses this as a `Camera` and writes its properties.
PerspectiveCamera {
    id: eye
    property bool shown: false
    // Only ever switched off: a view that has been a source stays blank on the screen.
    property bool onScreen: true
    property int pixelWidth: 16
    property int pixelHeight: 16
    property color clearColor: "black"
    property int samples: 1
    property var effects: ({})
    property var settings
    // For a picture that materials take blurred: `levels`, the number of halves below it, each blurred from the one
    // above; `useDepth`, whether points that lie near the mirror's plane (by the alpha that materials write in a
    // mirrored view, the square root of their distance behind it over `depthRange`) stay sharp, by `depthScale` per
    // metre to the power of `depthExponent`, an effect that rises over `rayPinchFadeSteps` steps; `useLessSteps`, five
    // samples a step in place of nine.
    property var blur: ({})
    // The picture and its blurred halves, the sharpest first.
    property var levels: [output]
    // How many of the halves some material samples, which are all that are drawn anew; the materials raise it.
    property int sampledLevels: 0
    property var madeLevels: []
    // For a material to sample.
    readonly property Item output: ShaderEffectSource {
        parent: Graphics.stage.viewports
        width: eye.pixelWidth
        height: eye.pixelHeight
        visible: false
        live: eye.shown
        sourceItem: eye.onScreen ? null : eye.view
    }
    readonly property Component blurStep: Component {
        ShaderEffectSource {
            id: level
            required property int step
            required property Item above
            readonly property var blur: eye.blur

            parent: Graphics.stage.viewports
            width: Math.max(eye.pixelWidth >> step + 1, 1)
            height: Math.max(eye.pixelHeight >> step + 1, 1)
            visible: false
            live: eye.shown && step < Math.min(blur.levels || 0, eye.sampledLevels)
            sourceItem: ShaderEffect {
                readonly property Item source: level.above
                readonly property vector2d texel: Qt.vector2d(1 / level.above.width, 1 / level.above.height)
                readonly property real cosPower: (2048 >> level.step + 1) / 1000
                readonly property real rayPinch: Math.min(level.step / Math.max(level.blur.rayPinchFadeSteps || 0, 1), 1)
                readonly property real depthScale: level.blur.useDepth ? level.blur.depthScale || 0 : 0
                readonly property real depthExponent: level.blur.depthExponent || 1
                readonly property real depthRange: level.blur.depthRange || 1

                parent: Graphics.stage.viewports
                width: level.width
                height: level.height
                visible: false
                blending: false
                fragmentShader: Game.shader(level.blur.useLessSteps ? "reflection_blur_less" : "reflection_blur")
            }
        }
    }
    readonly property PostEffects postEffects: PostEffects {
        blocks: eye.effects
    }
    readonly property bool held: onScreen && Graphics.stage.viewsHeld
    readonly property real toScreenX: onScreen ? Graphics.stage.width / pixelWidth : 1
    readonly property real toScreenY: onScreen ? Graphics.stage.height / pixelHeight : 1
    // While the stage holds the views, the last picture that this one drew stands in its place, and it draws no more.
    readonly property ShaderEffect still: ShaderEffect {
        id: still
        readonly property View3D source: eye.view

        parent: Graphics.stage.viewports
        width: eye.pixelWidth
        height: eye.pixelHeight
        visible: eye.shown && eye.held
        // OpenGL keeps a drawn picture's rows bottom up.
        transform: [
            Scale {
                origin.y: still.height / 2
                yScale: still.GraphicsInfo.api === GraphicsInfo.OpenGL ? -1 : 1
            },
            Scale {
                xScale: eye.toScreenX
                yScale: eye.toScreenY
            }
        ]
    }
    readonly property View3D view: View3D {
        parent: Graphics.stage.viewports
        width: eye.pixelWidth
        height: eye.pixelHeight
        visible: eye.shown && eye.onScreen && !eye.held
        camera: eye
        importScene: Graphics.stage.world
        transform: Scale {
            xScale: eye.toScreenX
            yScale: eye.toScreenY
        }
        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: eye.clearColor
            tonemapMode: SceneEnvironment.TonemapModeNone
            antialiasingMode: eye.samples > 1 ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
            antialiasingQuality: Math.max(eye.samples, 2)
            effects: eye.postEffects.needed ? [eye.postEffects] : []
        }
    }

    frustumCullingEnabled: true
    onSettingsChanged: Atmosphere.settings = settings
    // Halves once made stay, as a material's texture may still refer to them.
    onBlurChanged: {
        const wanted = blur.levels || 0;
        const made = madeLevels.slice();
        while (made.length < wanted)
            made.push(blurStep.createObject(Graphics.stage.viewports, {
                        "step": made.length,
                        "above": made.length > 0 ? made[made.length - 1] : output
                    }));
        madeLevels = made;
        levels = [output].concat(made.slice(0, wanted));
    }
}
