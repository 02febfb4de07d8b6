import QtQuick
import QtQuick3D
import Engine

// The kit's material: `color` times the vertex colours and the picture, lit by the `Sky` and lost in its fog.
// Each feature that is switched on costs time for every pixel that the surface covers.
CustomMaterial {
    id: surface
    property color color: "white"
    // A resource path or a URL; it repeats. `tiling` is its scale (x, y) and offset (z, w).
    property string picture
    // Whether the picture was made at the size that the texture quality asks for, which it then keeps.
    property bool sizedForQuality: false
    // Whether the picture is drawn from a chain of ever smaller copies of itself, which keeps it from shimmering where
    // it is shrunk far. A picture that is never drawn much smaller than it is needs none.
    property bool mipmapped: true
    property vector4d tiling: Qt.vector4d(1, 1, 0, 0)
    // Unlit surfaces show their own colour, as lamps and neon do.
    property bool lit: true
    property bool fogged: true
    // How much of the sky and the sun it reflects, 0 to 1, and how far that takes on its colour.
    property real gloss: 0
    property real metal: 0
    // "opaque", "alpha" or "add".
    property string blend: "opaque"
    property bool twoSided: blend !== "opaque"
    // Fades towards the edge of the picture's square, leaving a round spot; the greater, the wider its solid core.
    property real spot: 0
    // Fades where it faces the camera, leaving a glowing outline.
    property bool rim: false
    // How strongly a `PlaneReflection` on its mesh shows, and how rough the mirror is, 0 to 1: the share of the blur
    // steps down its chain of blurred pictures.
    property real mirror: 0
    property real mirrorBlur: 0.12
    // Written by that component.
    property var planeReflection: null
    property real planeReflectionLodSteps: 0
    readonly property var mirrorLevels: planeReflection ? planeReflection.levels : []
    readonly property real mirrorLevel: Math.max(0, Math.min(mirrorBlur * planeReflectionLodSteps, mirrorLevels.length - 1))
    readonly property real uMirrorMix: mirrorLevel - Math.floor(mirrorLevel)
    readonly property int mirrorLevelsSampled: mirror > 0 && planeReflection ? Math.ceil(mirrorLevel) : 0

    readonly property bool shadowed: Atmosphere.shadows && lit && blend === "opaque"
    readonly property var features: [picture !== "" && "WITH_PICTURE", lit && "WITH_LIGHT", fogged && "WITH_FOG", gloss > 0 && "WITH_GLOSS", blend !== "opaque" && "WITH_BLEND", blend === "add" && "WITH_ADD", spot > 0 && "WITH_SPOT", rim && "WITH_RIM", mirror > 0 && planeReflection && "WITH_MIRROR"].filter(Boolean)
    readonly property vector4d uTint: Qt.vector4d(color.r, color.g, color.b, color.a)
    readonly property vector3d uToSun: Atmosphere.toSun
    readonly property vector3d uSun: Atmosphere.sun
    readonly property vector3d uAmbient: Atmosphere.ambient
    readonly property vector3d uZenith: Atmosphere.zenith
    readonly property vector3d uHorizon: Atmosphere.horizon
    readonly property vector3d uGround: Atmosphere.ground
    readonly property vector4d uFog: Atmosphere.fog
    readonly property vector4d uMirrorPlane: Atmosphere.mirrorPlane
    readonly property real uMirrorRange: Atmosphere.mirrorDepthRange
    readonly property TextureInput uPicture: TextureInput {
        texture: Texture {
            source: Graphics.picture(surface.picture.includes(":") ? surface.picture : Game.sprite(surface.picture), sizedForQuality ? 0 : Atmosphere.textureMipLimit)
            generateMipmaps: surface.mipmapped
            mipFilter: !surface.mipmapped ? Texture.None : Atmosphere.shadows ? Texture.Linear : Texture.Nearest
        }
    }
    readonly property TextureInput uMirror: TextureInput {
        texture: Texture {
            sourceItem: surface.mirrorLevels.length > 0 ? surface.mirrorLevels[Math.floor(surface.mirrorLevel)] : null
            tilingModeHorizontal: Texture.ClampToEdge
            tilingModeVertical: Texture.ClampToEdge
        }
    }
    readonly property TextureInput uMirrorNext: TextureInput {
        texture: Texture {
            sourceItem: surface.mirrorLevels.length > 0 ? surface.mirrorLevels[Math.ceil(surface.mirrorLevel)] : null
            tilingModeHorizontal: Texture.ClampToEdge
            tilingModeVertical: Texture.ClampToEdge
        }
    }

    shadingMode: shadowed ? CustomMaterial.Shaded : CustomMaterial.Unshaded
    vertexShader: Graphics.shader(["surface_vertex"], features)
    fragmentShader: Graphics.shader(["surface_fragment", shadowed ? "main_shadowed" : "main_plain"], features)
    cullMode: twoSided ? Material.NoCulling : Material.BackFaceCulling
    sourceBlend: blend === "opaque" ? CustomMaterial.NoBlend : CustomMaterial.One
    destinationBlend: blend === "opaque" ? CustomMaterial.NoBlend : CustomMaterial.OneMinusSrcAlpha
    // The reflection draws only the blurred pictures that its materials sample.
    function claimMirrorLevels() {
        if (planeReflection && planeReflection.sampledLevels < mirrorLevelsSampled)
            planeReflection.sampledLevels = mirrorLevelsSampled;
    }
    onMirrorLevelsSampledChanged: claimMirrorLevels()
    onPlaneReflectionChanged: claimMirrorLevels()
    // Qt 6.4 crashes when a texture is destroyed while its input still refers to it.
    Component.onDestruction: uPicture.texture = uMirror.texture = uMirrorNext.texture = null
}
