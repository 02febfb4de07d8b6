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
    readonly property View3D view: View3D {
        parent: Graphics.stage.viewports
        width: eye.pixelWidth
        height: eye.pixelHeight
        visible: eye.shown && eye.onScreen
        camera: eye
        importScene: Graphics.stage.world
        transform: Scale {
            xScale: eye.onScreen ? Graphics.stage.width / eye.pixelWidth : 1
            yScale: eye.onScreen ? Graphics.stage.height / eye.pixelHeight : 1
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
