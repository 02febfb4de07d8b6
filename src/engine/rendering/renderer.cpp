/*
 * Decides for each camera whether a mesh is drawn and passes its mesh and materials on to the
 * element's properties. Setters and `OwnMaterials` only change local state; `Prepare` publishes it
 * later, and only in a frame where the renderer is seen. Two flags and the `_revisions` list
 * record what is still to be sent. `LodGroup::Select` writes `culledByDetail`, which `IsSeenBy`
 * reads, so a choice of level takes effect at the next `Prepare`.
 */
#include "engine/rendering/renderer.h"

#include "engine/cameras/camera.h"
#include "engine/core/services.h"
#include "engine/data/resources.h"
#include "engine/rendering/pipeline.h"

#include <fmt/core.h>

namespace Engine {

REGISTER_COMPONENT(Renderer);
REGISTER_COMPONENT(LodGroup);

Ref<Renderer> Renderer::Create(std::shared_ptr<const Mesh> mesh, MaterialList materials, Ref<SceneObject> parent) {
    const Ref<SceneObject> object = FindService<Host>()
                                        ? Instantiate(Resources::Load<Template>("ui/Kit3D/Mesh"), parent)
                                        : SceneObject::Create("Mesh", parent);
    const Ref<Renderer> renderer = object->GetOrAddComponent<Renderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetMaterials(std::move(materials));
    return renderer;
}

void Renderer::Bind(Fields& fields) {
    std::string source;
    // The mesh is assigned inside the condition, so an absent or empty field leaves it null
    // without an error. `_meshReplaced` stays false here, so an authored mesh is not published as
    // a made one.
    if (fields.Optional("mesh", source) && !source.empty() && !(_mesh = Meshes::Find(source)))
        throw LoadError(fmt::format("there is no mesh \"{}\"", source));
    if (bool kept = true; fields.Optional("meshKept", kept) && !kept && _mesh) {
        // The bounds must be taken before the mesh is dropped: from a null mesh, `LocalBounds`
        // would cache empty ones, and culling by distance would measure to those.
        _bounds = _mesh->GetBounds();
        _mesh = nullptr;
        _unkeptSource = std::move(source);
    }
    if (MaterialList materials; fields.Optional("look", materials) && !materials.empty())
        SetMaterials(std::move(materials));
}

void Renderer::OnAwake() {
    Global<Pipeline>().renderers.emplace_back(this);
}

const std::shared_ptr<const Mesh>& Renderer::GetMesh() const {
    if (!_mesh && !_unkeptSource.empty())
        _mesh = Meshes::Find(_unkeptSource);
    return _mesh;
}

void Renderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
    _mesh = std::move(mesh);
    // Without this, setting a null mesh would not last, as `GetMesh` would look up the old source
    // again.
    _unkeptSource.clear();
    _bounds.reset();
    _meshReplaced = true;
}

Bounds Renderer::LocalBounds() const {
    if (!_bounds)
        _bounds = _mesh ? _mesh->GetBounds() : Bounds{};
    return *_bounds;
}

Bounds Renderer::WorldBounds() const {
    const Pose pose = GetObject().WorldPose();
    return LocalBounds().Transformed(Math::Transform(pose.position, pose.rotation, pose.scale));
}

void Renderer::SetMaterials(MaterialList materials) {
    // Later code dereferences the materials unchecked. Removing a null moves those behind it down
    // a slot: {A, null, B} becomes {A, B}, with B in slot 1.
    std::erase(materials, nullptr);
    _materials = std::move(materials);
    _ownsMaterials = false;
    _materialsReplaced = true;
}

const Renderer::MaterialList& Renderer::OwnMaterials() {
    if (!std::exchange(_ownsMaterials, true)) {
        for (auto& material : _materials)
            material = material->Copy();
    }
    return _materials;
}

ShaderParameters& Renderer::Block(size_t materialIndex) {
    // Creates the block on first use. The index may lie beyond the materials, and the reference
    // survives later insertions, since a `std::map` does not move its entries.
    return _blocks[materialIndex];
}

void Renderer::SetShadows(bool casts, bool receives) {
    if (GetElement()) {
        GetObject().GetPeer()->Set("castsShadows", casts);
        GetObject().GetPeer()->Set("receivesShadows", receives);
    }
}

bool Renderer::IsSeenBy(const Camera& camera) const {
    const int layer = GetObject().Layer();
    if (!Enabled() || culledByDetail || !(camera.cullingMask >> layer & 1))
        return false;
    const float limit = camera.layerCullDistances[static_cast<size_t>(layer)];
    if (limit <= 0)
        return true;
    const Vec3 eye = camera.GetObject().Position();
    // Measured to the nearest point of the bounds, not to the object's origin: with a limit of
    // 100, a mesh that reaches from 90 to 200 away is still seen.
    return glm::distance(eye, WorldBounds().ClosestPoint(eye)) <= limit;
}

void Renderer::Prepare(const Camera& camera, const Pose& eye) {
    if (const bool drawn = IsSeenBy(camera); std::exchange(_drawn, drawn) != drawn)
        Publish("drawn", drawn);
    if (!_drawn)
        return;
    if (!std::exchange(_shown, true))
        Publish("shown", true);
    // Runs before the flag is tested, so a mesh that an override passes to `SetMesh` is published
    // in the same frame.
    BuildMesh(eye);
    if (std::exchange(_meshReplaced, false)) {
        const std::string source = _mesh ? fmt::format("made:{}", Global<Pipeline>().NextMeshNumber()) : "";
        Meshes::Share(source, _mesh);
        Publish("madeMesh", source);
    }
    PublishMaterials();
}

void Renderer::PublishMaterials() {
    if (std::exchange(_materialsReplaced, false)) {
        Value::List shaders;
        for (const auto& material : _materials)
            shaders.emplace_back(material->Shader());
        Publish("shaders", std::move(shaders));
        // Emptied entries equal no revision, so every slot is sent again for the new shaders.
        _revisions.clear();
    }

    // The map is sorted, so its last key is the highest: two materials and a block at 4 give five
    // slots.
    _revisions.resize(std::max(_materials.size(), _blocks.empty() ? 0 : _blocks.rbegin()->first + 1));
    for (size_t slot = 0; slot < _revisions.size(); ++slot) {
        const Material* material = slot < _materials.size() ? _materials[slot].get() : nullptr;
        const ShaderParameters* block = _blocks.contains(slot) ? &_blocks[slot] : nullptr;
        // One sum stands for both: revisions 3 and 2 give 5, and a block that moves on to 3 makes
        // it 6, so the slot is sent.
        const uint64_t revision = (material ? material->Revision() : 0) + (block ? block->Revision() : 0);
        if (std::exchange(_revisions[slot], revision) == revision)
            continue;
        Value::Record own;
        Value::Record overrides;
        if (material)
            material->AppendTo(own);
        if (block)
            block->AppendTo(overrides);
        Publish("change", Value::Record{{"slot", slot}, {"own", std::move(own)}, {"overrides", std::move(overrides)}});
    }
}

void LodGroup::Level::Bind(Fields& fields) {
    fields.Required("distance", distance);
    fields.Required("renderers", renderers);
}

void LodGroup::OnAwake() {
    Global<Pipeline>().lodGroups.emplace_back(this);
}

void LodGroup::Select(Vec3 cameraPosition) {
    if (levels.empty() || levels[0].renderers.empty() || !levels[0].renderers[0])
        return;
    const float distance =
        glm::distance(cameraPosition, levels[0].renderers[0]->WorldBounds().ClosestPoint(cameraPosition));
    // The first match wins, so levels belong in order of rising distance. With 10 and 30, a
    // distance of 20 chooses the second; 40 chooses `end()`, which equals no level, and all are
    // culled.
    const auto chosen = std::ranges::find_if(levels, [&](const Level& level) { return distance <= level.distance; });
    for (auto level = levels.begin(); level != levels.end(); ++level) {
        for (const Ref<Renderer>& renderer : level->renderers) {
            if (renderer)
                renderer->culledByDetail = level != chosen;
        }
    }
}

} // namespace Engine
