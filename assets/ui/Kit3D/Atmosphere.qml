pragma Singleton
import QtQuick

// The light and the settings that every material follows: those of the `Sky` that was shown last, or a neutral day.
QtObject {
    property var skies: []
    readonly property var sky: skies.length > 0 ? skies[skies.length - 1] : null
    // Written by the screen's viewport: the graphics settings and the global shader parameters.
    property var settings: ({})
    readonly property bool shadows: sky !== null && settings.shadowQuality > 0
    // How many of the largest levels of each picture the texture quality skips.
    readonly property int textureMipLimit: settings.textureMipLimit || 0
    readonly property vector3d toSun: sky ? sky.toSun.normalized() : Qt.vector3d(0.4, 0.8, 0.45)
    readonly property vector3d sun: rgb(sky ? sky.sunColor : Qt.color("#8c877d"))
    readonly property vector3d ambient: rgb(sky ? sky.ambientColor : Qt.color("#99a3b3"))
    readonly property vector3d zenith: rgb(sky ? sky.zenithColor : Qt.color("#3d7fe0"))
    readonly property vector3d horizon: rgb(sky ? sky.horizonColor : Qt.color("#cfe6ff"))
    readonly property vector3d ground: rgb(sky ? sky.groundColor : Qt.color("#30343f"))
    // The plane of the mirror that is drawn, in the toolkit's axes: in a view from behind it, materials write into
    // alpha the square root of how far behind it a point lies over the depth range, which the mirror's blur reads.
    readonly property var mirrorPlaneSetting: settings.planeReflectionClipPlane || [0, 0, 0, 1]
    readonly property vector4d mirrorPlane: Qt.vector4d(mirrorPlaneSetting[0], mirrorPlaneSetting[1], -mirrorPlaneSetting[2], mirrorPlaneSetting[3])
    readonly property real mirrorDepthRange: settings.planeReflectionDepthRange || 1
    readonly property var heightFog: settings.heightMipFogParams || [-100000, 1]
    // The distance that fog starts at and one over its depth; the height that it starts at and one over that depth.
    readonly property vector4d fog: Qt.vector4d(sky ? sky.fogStart : 0, sky && sky.fogEnd > sky.fogStart ? 1 / (sky.fogEnd - sky.fogStart) : 0, heightFog[0], Math.min(heightFog[1], 1000))

    // Shading works on colours as they are authored, which spares two conversions for each pixel.
    function rgb(color) {
        return Qt.vector3d(color.r, color.g, color.b);
    }

    function follow(candidate, shown) {
        skies = skies.filter(each => each !== candidate).concat(shown ? [candidate] : []);
    }
}
