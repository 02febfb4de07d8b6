import QtQuick
import QtQuick3D
import Engine

// A scene's light: the sun, the colours that surfaces reflect, the dome behind everything, and fog in the horizon's
// colour. It is the only light that the kit's materials know, and the one that was activated last counts.
// Only its own activation counts, not that of a parent.
Node {
    id: sky
    property vector3d toSun: Qt.vector3d(0.4, 0.8, 0.45)
    // A surface that faces up and to the sun gets the sum of these two.
    property color sunColor: "#8c877d"
    property color ambientColor: "#99a3b3"
    property color zenithColor: "#3d7fe0"
    property color horizonColor: "#cfe6ff"
    property color groundColor: "#30343f"
    // No fog unless the end lies beyond the start.
    property real fogStart: 0
    property real fogEnd: 0
    // Without the dome, the camera's background colour shows, which costs nothing.
    property bool dome: true
    property real sunGlow: 0.6
    readonly property bool current: Atmosphere.sky === sky

    onVisibleChanged: Atmosphere.follow(sky, visible)
    Component.onCompleted: Atmosphere.follow(sky, visible)
    Component.onDestruction: Atmosphere.follow(sky, false)

    DirectionalLight {
        visible: sky.current && Atmosphere.shadows
        eulerRotation.x: -Math.asin(Atmosphere.toSun.y) * 180 / Math.PI
        eulerRotation.y: Math.atan2(Atmosphere.toSun.x, Atmosphere.toSun.z) * 180 / Math.PI
        castsShadow: true
        shadowFactor: 100
        shadowBias: -0.002
        shadowFilter: Atmosphere.settings.shadowQuality > 1 ? 4 : 1
        shadowMapFar: Atmosphere.settings.shadowDistance || 40
        shadowMapQuality: Atmosphere.settings.shadowResolution || 0
    }
    Model {
        visible: sky.current && sky.dome
        // So large that it is never culled, and sorted last, so that only the pixels left over are shaded.
        scale: Qt.vector3d(1e5, 1e5, 1e5)
        depthBias: 1e5
        castsShadows: false
        receivesShadows: false
        geometry: MeshGeometry {
            source: "sphere"
        }
        materials: CustomMaterial {
            readonly property real glow: sky.sunGlow
            readonly property vector3d uToSun: Atmosphere.toSun
            readonly property vector3d uSun: Atmosphere.sun
            readonly property vector3d uZenith: Atmosphere.zenith
            readonly property vector3d uHorizon: Atmosphere.horizon

            shadingMode: CustomMaterial.Unshaded
            cullMode: Material.NoCulling
            vertexShader: Graphics.shader(["sky_vertex"], [])
            fragmentShader: Graphics.shader(["sky_fragment"], Atmosphere.settings.flares ? ["WITH_GLARE"] : [])
        }
    }
}
