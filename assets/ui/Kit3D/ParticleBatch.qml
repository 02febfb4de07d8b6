import QtQuick

// A `ParticleBatch`: draws the `Particles` that join it as one mesh. It takes its look from the first to join.
Mesh {
    id: batch
    property string picture
    property string blend: "add"

    rendererType: "ParticleBatch"
    receivesShadows: false
    materials: ParticleSurface {
        blend: batch.blend
        picture: batch.picture
    }
}
