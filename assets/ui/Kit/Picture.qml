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
    // Whole, or filled to a share: each form works out only what it needs.
    readonly property string shader: fill >= 1 ? "picture" : fillMethod === "radial" ? "picture_radial" : "picture_fill"
    readonly property real shownScale: Theme.shownScale(picture)
    // The box it takes in the window, in steps of an eighth of the power of two that holds it, so that a picture
    // whose size is animated is not drawn anew in every frame, and one at rest is decoded at no more than a quarter
    // over its size. Qt multiplies it by the screen's pixel ratio. Plain numbers rather than a size, which the script
    // engine would make an object of at each reading, and so collect garbage as a screen of many pictures opens.
    readonly property real shownWidth: Theme.stepUp(width * shownScale)
    readonly property real shownHeight: Theme.stepUp(height * shownScale)
    // What it is decoded at: the largest box it has taken, so it grows with the picture and never draws anew smaller.
    // Its sides are kept as numbers too, for the same reason.
    property size decodedSize: Qt.size(0, 0)
    property real decodedWidth: 0
    property real decodedHeight: 0
    // Set once there is a size to decode at, which the image has taken by then.
    property bool sized: false
    readonly property bool ready: image.status === Image.Ready
    readonly property bool loading: image.status === Image.Loading
    // Our own loaders size a picture as it is shown, where Qt's would decode a fitted one to cover its box.
    readonly property string drawnSource: {
        const url = String(source);
        const fill = fillMode === Image.PreserveAspectCrop ? "?crop" : fillMode === Image.Stretch ? "?stretch" : "";
        return /^qrc:\/bundles\/.*\.svg$/.test(url) ? "image://bundle/" + url.substring(5) + fill : url.startsWith("file:///") ? "image://file" + url.substring(7) + fill : url;
    }

    // Not before it is first shown, so that a hidden background or page costs nothing.
    function grow() {
        if (!visible)
            return;
        if (shownWidth > decodedWidth || shownHeight > decodedHeight) {
            decodedWidth = Math.max(shownWidth, decodedWidth);
            decodedHeight = Math.max(shownHeight, decodedHeight);
            decodedSize = Qt.size(decodedWidth, decodedHeight);
        }
        sized = decodedWidth > 0 && decodedHeight > 0;
    }

    onShownWidthChanged: grow()
    onShownHeightChanged: grow()
    onVisibleChanged: grow()
    Component.onCompleted: grow()

    Image {
        id: image
        anchors.fill: parent
        // Fitted into the box, or filling it for a cropped picture, keeping its proportions.
        sourceSize: picture.decodedSize
        // Only once it is sized, so that it is never decoded at its own size. A vector picture of a bundle is drawn
        // on a loader thread, which keeps the bundle readable until it is done; it shows when it is ready.
        source: picture.sized ? picture.drawnSource : ""
        fillMode: picture.fillMode
        // A cropped picture stays within its bounds, as the shaded one below does.
        clip: picture.fillMode === Image.PreserveAspectCrop
        mirror: picture.mirror
        // Never made into smaller copies: a picture is decoded at about the largest size it has been shown at, and a
        // small one shares its texture with others, so that the renderer draws many of them at once. Once drawn, a
        // texture keeps nothing to make such copies from, so they could not be added as a picture shrinks.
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

            fragmentShader: Game.shader(picture.shader)
        }
    }
    Behaviour {
        type: "Image"
    }
}
