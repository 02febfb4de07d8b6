#pragma once

#include "engine/rendering/material.h"
#include "engine/rendering/mesh.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Camera;

/// Draws a mesh at its object: the component of the kit's `Mesh`. Disabling it hides the mesh but not the children.
/// Its materials are those of the "look" field; ones authored as QML `materials` can only be changed through `Block`.
class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    /// A new object that draws a mesh.
    static Ref<Renderer> Create(std::shared_ptr<const Mesh> mesh, MaterialList materials, Ref<SceneObject> parent);

    void Bind(Fields& fields) override;
    void OnAwake() override;

    /// Null when it has none. One that it does not keep is read again from its file when code first asks for it,
    /// and kept from then on.
    const std::shared_ptr<const Mesh>& GetMesh() const;
    void SetMesh(std::shared_ptr<const Mesh> mesh);
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

    /// One for each part of the mesh; the last one also serves any further parts.
    const MaterialList& SharedMaterials() const { return _materials; }
    void SetMaterials(MaterialList materials);
    /// The materials, replaced on first use by copies that only this renderer has.
    const MaterialList& OwnMaterials();
    /// Values that override those of one material, for this renderer alone.
    ShaderParameters& Block(size_t materialIndex);

    void SetShadows(bool casts, bool receives);

    /// Brings the visual up to date for a frame that this camera shows from `eye`, its pose in the world. For the
    /// pipeline only.
    void Prepare(const Camera& camera, const Pose& eye);

    /// Set by a level-of-detail group.
    bool culledByDetail = false;
    /// Where its baked light would be; the kit's materials take baked light from vertex colours.
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    /// For renderers that make their mesh for each frame, as seen from the camera's pose in the world.
    virtual void BuildMesh(const Pose& /*eye*/) {}

private:
    bool IsSeenBy(const Camera& camera) const;
    void PublishMaterials();

    mutable std::shared_ptr<const Mesh> _mesh;
    /// The file of a mesh that it does not keep, which only the toolkit's copy draws from: a level of detail, say,
    /// which would otherwise be held twice for as long as the track is loaded.
    std::string _unkeptSource;
    mutable std::optional<Bounds> _bounds;
    MaterialList _materials;
    std::map<size_t, ShaderParameters> _blocks;
    /// Of each slot, as last published.
    std::vector<std::optional<uint64_t>> _revisions;
    bool _ownsMaterials = false;
    bool _materialsReplaced = false;
    bool _meshReplaced = false;
    bool _drawn = true;
    /// Whether it has been drawn in any frame yet.
    bool _shown = false;
};

/// Shows the first of its levels whose distance the camera is within, and nothing beyond the last.
class LodGroup : public Component {
public:
    struct Level {
        void Bind(Fields& fields);

        /// From the camera to the bounds of the first level's first renderer.
        float distance = 0;
        std::vector<Ref<Renderer>> renderers;
    };

    void Bind(Fields& fields) override { fields.Required("levels", levels); }
    void OnAwake() override;
    void Select(Vec3 cameraPosition);

    std::vector<Level> levels;
};

} // namespace Engine
