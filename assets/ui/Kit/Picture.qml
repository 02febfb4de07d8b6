import QtQuick
import Engine

// A picture by resource path (`sprite`) or URL (`source`), multiplied by `color`. `fill` below 1 draws a share of it:
// "horizontal" from the left, "vertical" from the bottom, "radial" clockwise from the top. A `material` of
// "UI/Default_GS" draws it in dim greys.
Item {
    id: picture
    property string sprite
    property url source: Game.sprite(sprite)
    property color color: "white"
    property real fill: 1
    property string fillMethod: "horizontal"
    property int fillMode: Image.PreserveAspectFit
    property bool mirror: false
    property bool drawn: true
    property string material
    readonly property bool grey: material === "UI/Default_GS"
    readonly property bool shaded: grey || fill < 1 || !Qt.colorEqual(color, "white")

    Image {
        id: image
        anchors.fill: parent
        // In steps, so that a picture whose size is animated is not drawn anew in every frame.
        sourceSize.width: Math.ceil(picture.width / 64) * 64
        // A vector picture of a bundle is drawn on a loader thread, which keeps the bundle readable until it is done;
        // it shows when it is ready.
        source: picture.width <= 0 ? "" : /^qrc:\/bundles\/.*\.svg$/.test(picture.source) ? "image://bundle/" + String(picture.source).substring(5) : picture.source
        fillMode: picture.fillMode
        // A cropped picture stays within its bounds, as the shaded one below does.
        clip: picture.fillMode === Image.PreserveAspectCrop
        mirror: picture.mirror
        mipmap: true
        visible: picture.drawn && !picture.shaded
    }
    BackgroundWork {
        pending: image.status === Image.Loading
    }
    Loader {
        anchors.centerIn: parent
        width: Math.min(image.paintedWidth, picture.width)
        height: Math.min(image.paintedHeight, picture.height)
        active: picture.drawn && picture.shaded && image.status === Image.Ready

        sourceComponent: ShaderEffect {
            readonly property Image source: image
            readonly property color tint: picture.color
            readonly property real fill: picture.fill
            readonly property real grey: picture.grey ? 1 : 0
            readonly property real method: ["horizontal", "vertical", "radial"].indexOf(picture.fillMethod)
            readonly property vector2d crop: Qt.vector2d((picture.mirror ? -width : width) / image.paintedWidth, height / image.paintedHeight)

            fragmentShader: Game.shader("picture")
        }
    }
    Behaviour {
        type: "Image"
    }
}
