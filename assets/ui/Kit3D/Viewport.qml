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
    // For a material to sample.
    readonly property Item output: ShaderEffectSource {
        parent: Graphics.stage.viewports
        width: eye.pixelWidth
        height: eye.pixelHeight
        visible: false
        live: eye.shown
        sourceItem: eye.onScreen ? null : eye.view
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
}
