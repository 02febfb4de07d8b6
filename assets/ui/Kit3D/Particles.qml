import QtQuick

// A `ParticleSystem`: round spots, or `picture`s, that glow (`blend: "add"`) or cover ("alpha").
// Vectors are in this node's space. Times are seconds.
Mesh {
    id: particles
    property bool playOnAwake: true
    property bool loop: true
    // Of one run, which starts with `burst` particles and adds `rate` a second.
    property real duration: 1
    property int burst: 0
    property real rate: 20
    property real life: 1
    // Particles stay behind when the node moves on.
    property bool worldSpace: false
    // The size of the box that they start in.
    property vector3d area
    // `spread` is the most that is added to it or taken from it, for each axis.
    property vector3d velocity
    property vector3d spread
    property real gravity: 0
    property real startSize: 1
    property real endSize: startSize
    // Draws each as a streak as long as it travels in this time.
    property real stretch: 0
    property color startColor: "white"
    property color endColor: Qt.rgba(startColor.r, startColor.g, startColor.b, 0)
    property string picture
    property string blend: "add"

    rendererType: "ParticleSystem"
    rendererFields: ({
            "playOnAwake": playOnAwake,
            "loop": loop,
            "duration": duration,
            "burst": burst,
            "rate": rate,
            "life": life,
            "worldSpace": worldSpace,
            "area": area,
            "velocity": [velocity.x, velocity.y, -velocity.z],
            "spread": spread,
            "gravity": gravity,
            "startSize": startSize,
            "endSize": endSize,
            "stretch": stretch,
            "startColor": startColor,
            "endColor": endColor
        })
    receivesShadows: false
    materials: ParticleSurface {
        blend: particles.blend
        picture: particles.picture
    }
}
