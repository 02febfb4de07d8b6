import QtQuick
import QtQuick3D
import Engine

// A mesh with a `Renderer`. `mesh` is a primitive ("box", "sphere", "cylinder", "cone", "plane", "disc", "quad"), the
// resource path of a ".mesh" file, or its URL. Give it one material for each part, in one of two ways:
//   materials: [Paint { color: "red" }]      looks only; bindings work, and several meshes may share one
//   look: ["materials/Road", { type: "Material", shader: "Paint", parameters: { color: "#ff0000" } }]
//                                            `Material` assets, which code can read, change and copy
Node {
    id: root
    property string mesh
    property var look: []
    property alias materials: model.materials
    property alias castsShadows: model.castsShadows
    property alias receivesShadows: model.receivesShadows
    // Of blended meshes, the one with the greater bias is drawn first.
    property alias depthBias: model.depthBias
    // For the kit's own kinds of renderer.
    property alias rendererType: renderer.type
    property var rendererFields: ({})
    // For a mesh that may stay hidden for long, such as a level of detail: its geometry is built for the toolkit only
    // once it is first drawn, and then kept.
    property bool builtWhenShown: false
    // Whether the engine keeps its own copy of a mesh file, for code that reads its triangles. One that is only drawn
    // needs none: the toolkit keeps the copy that it draws from.
    property bool meshKept: true

    Model {
        id: model
        visible: renderer.drawn && shape.filled
        castsShadows: false
        geometry: MeshGeometry {
            id: shape
            meshKept: root.meshKept
            source: root.builtWhenShown && !renderer.shown ? "" : (renderer.madeMesh ?? root.mesh)
        }
    }
    Behaviour {
        id: renderer
        // Written by the engine.
        property bool drawn: true
        property bool shown: false
        property var madeMesh
        property var shaders
        property var change
        property var made: []

        function assign(material, values) {
            for (const name in values) {
                const value = values[name];
                if (name in material)
                    material[name] = name === "tiling" ? Qt.vector4d(value[0], value[1], value[2], value[3]) : value;
            }
        }

        type: "Renderer"
        fields: Object.assign({
                "mesh": root.mesh,
                "meshKept": root.meshKept,
                "look": root.look
            }, root.rendererFields)
        onShadersChanged: {
            const old = made;
            made = Array.from(shaders).map(name => Qt.createComponent(name.includes("ClearCoat") ? "Paint.qml" : name + ".qml").createObject(model));
            model.materials = made;
            old.forEach(material => material.destroy());
        }
        onChangeChanged: {
            if (change.slot < model.materials.length) {
                assign(model.materials[change.slot], change.own);
                assign(model.materials[change.slot], change.overrides);
            }
        }
    }
}
